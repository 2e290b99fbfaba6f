// The second seafood kitchen in a real shift on the virtual clock, pressed and dragged at its own
// places: the rice cooker's batches of three servings, the rice scoop over it, the water and soda
// split of the dispenser, locked cursors that let a touch through, the toppings' rules and the
// sauce's window, trays that serve no order, and the tables picture.
#include "restaurants/seafood2/seafood2_kitchen.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "core/globals.h"
#include "core/profile.h"
#include "kitchen_fixture.h"
#include "restaurants/seafood2/seafood2_data.h"
#include "seafood2_places.h"

namespace shifttest {
namespace {

using namespace seafood2;

class Seafood2Kitchen : public KitchenFixture {
 protected:
  // Starts `level` with the restaurant's record at `maxLevel` and these upgrade levels.
  void startShift(int level = 1, int maxLevel = 0, const std::map<std::string, int>& upgrades = {}) {
    game::setRestoNumber(7, "maxLevelReached", maxLevel);
    for (const auto& [item, value] : upgrades) (*game::player.upgrades)["resto6"][item] = value;
    t0_ = start(game::seafood2Data(), &game::makeSeafood2Kitchen, level);
  }
  void restart() {
    TearDown();
    SetUp();
  }
  pv::DisplayObject& named(const std::string& name) {
    pv::DisplayObject* obj = view() ? findNamed(*view(), name) : nullptr;
    if (!obj) {
      ADD_FAILURE() << "no object " << name;
      static pv::Ref<pv::Group> none = pv::newGroup();
      return *none;
    }
    return *obj;
  }
  bool shown(const std::string& name) { return named(name).isVisible; }
  // The picture slot `n` shows ("" when none): "p", "r", "rt", ...
  std::string dishOn(int n) {
    std::string which;
    for (const char* key : {"p", "r", "rt", "rs", "rg", "rst", "rsg", "rtg", "e"})
      if (shown(std::string("seafood2_dish_") + key + "_" + std::to_string(n))) which += key;
    return which;
  }
  std::string cookerState() {
    std::string s;
    for (const char* state : {"empty", "cooking", "cooked"})
      if (shown(std::string("cooker_") + state)) s += state;
    return s;
  }
  pv::Bounds window(int slot) { return named("seafood2_dish_p_" + std::to_string(slot)).contentBounds(); }
  std::int64_t t0_ = 0;
};

// A batch takes 5000 ms, 500 less from rice 2 and 500 less from any cooker level; it gives three
// servings, and the third empties the cooker, which then waits for a press to start again.
TEST_F(Seafood2Kitchen, RiceCookerCooksBatchesOfThreeServings) {
  struct Case {
    int rice, cooker;
    std::int64_t cookMs;
  };
  for (const Case c : {Case{1, 0, 5000}, Case{2, 0, 4500}, Case{3, 1, 4000}, Case{1, 3, 4500}}) {
    SCOPED_TRACE("rice " + std::to_string(c.rice) + " cooker " + std::to_string(c.cooker));
    restart();
    startShift(1, 0, {{"rice", c.rice}, {"cooker", c.cooker}});
    EXPECT_EQ(cookerState(), "empty");
    for (int i = 0; i < 4; ++i) tap(kPlates);
    tap(kCooker);
    EXPECT_EQ(cookerState(), "cooking");
    advance(c.cookMs - 50);
    EXPECT_EQ(cookerState(), "cooking");
    // A press while it cooks picks nothing up.
    drag(kCooker, kSlot[0]);
    EXPECT_EQ(dishOn(1), "p");
    advance(100);
    EXPECT_EQ(cookerState(), "cooked");
    for (int n = 1; n <= 3; ++n) {
      drag(kCooker, kSlot[n - 1]);
      EXPECT_EQ(dishOn(n), "r");
      EXPECT_EQ(cookerState(), n < 3 ? "cooked" : "empty");
      EXPECT_FALSE(shown("seafood2_cursor_rice"));
    }
    // Empty again: the next press starts a batch rather than handing out rice.
    drag(kCooker, kSlot[3]);
    EXPECT_EQ(dishOn(4), "p");
    EXPECT_EQ(cookerState(), "cooking");
  }
}

// The rice scoop rests over the cooker's lid: a press inside it never starts a batch and, until the
// rice is cooked, picks nothing up. A press on the cooked cooker puts the rice under the finger; rice
// dropped where no tray waits for it goes back and uses no serving.
TEST_F(Seafood2Kitchen, RiceScoopAndCookedCookerHandTheRiceToTheFinger) {
  startShift();
  tap(kPlates);
  press(kRiceScoop);
  EXPECT_FALSE(shown("seafood2_cursor_rice"));
  lift(kSlot[0]);
  EXPECT_EQ(cookerState(), "empty");
  EXPECT_EQ(dishOn(1), "p");
  tap(kCooker);
  advance(5100);
  ASSERT_EQ(cookerState(), "cooked");
  press(kCooker);
  move({300, 200});
  pv::DisplayObject& rice = named("seafood2_cursor_rice");
  EXPECT_TRUE(rice.isVisible);
  EXPECT_NEAR(rice.contentBounds().xMin + 0.5f * (rice.contentBounds().xMax - rice.contentBounds().xMin), 300, 0.5f);
  EXPECT_EQ(cookerState(), "cooked");
  lift({300, 200});
  EXPECT_FALSE(rice.isVisible);
  // Three servings are still there: two from the scoop, the third from the cooker.
  tap(kPlates);
  tap(kPlates);
  drag(kRiceScoop, kSlot[0]);
  drag(kRiceScoop, kSlot[1]);
  EXPECT_EQ(cookerState(), "cooked");
  drag(kCooker, kSlot[2]);
  EXPECT_EQ(dishOn(1) + dishOn(2) + dishOn(3), "rrr");
  EXPECT_EQ(cookerState(), "empty");
}

// Below the soda's threshold every press on the dispenser gives water; from it, the lowest 30 % of
// the dispenser gives soda and the rest water, the line itself water. A drink lives only while held.
TEST_F(Seafood2Kitchen, DispenserGivesWaterAboveItsSodaTapAndSodaOnIt) {
  struct Case {
    int maxLevel;
    float y;
    const char* drink;
  };
  // The dispenser stands from y 180 to 320; its soda tap is the lowest 42.
  const Case cases[] = {{10, 200, "water"}, {10, 300, "water"}, {11, 200, "water"},
                        {11, 278, "water"}, {11, 279, "soda"},  {11, 315, "soda"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.maxLevel) + " at y " + std::to_string(c.y));
    restart();
    startShift(c.maxLevel + 1, c.maxLevel);
    EXPECT_TRUE(shown("seafood2_ingredient_water"));
    EXPECT_EQ(shown("seafood2_ingredient_sodawater"), c.maxLevel >= 11);
    EXPECT_FALSE(shown("seafood2_cursor_water") || shown("seafood2_cursor_soda"));
    press({kWater.x, c.y});
    move({300, 120});
    EXPECT_TRUE(shown(std::string("seafood2_cursor_") + c.drink));
    EXPECT_FALSE(shown(std::string("seafood2_cursor_") + (c.drink[0] == 'w' ? "soda" : "water")));
    // Held over the trash, the bin opens; let go anywhere, the drink is gone.
    move(kTrash);
    EXPECT_TRUE(shown("seafood2_bin_open"));
    lift(kTrash);
    EXPECT_FALSE(shown("seafood2_bin_open"));
    EXPECT_TRUE(shown("trash_bin_close"));
    EXPECT_FALSE(shown("seafood2_cursor_water") || shown("seafood2_cursor_soda"));
  }
}

// Salmon opens at 3 and the sauce at 7. Below, the fish and the bottle are not there, and a press
// where their cursors rest goes on to whatever lies beneath; from there, the cursor takes it.
TEST_F(Seafood2Kitchen, LockedToppingCursorsLetTheTouchPass) {
  struct Case {
    const char* topping;
    Point at;
    int maxLevel;
    bool open;
  };
  const Case cases[] = {{"salmon", kSalmon, 2, false},
                        {"salmon", kSalmon, 3, true},
                        {"sauce", kSauce, 6, false},
                        {"sauce", kSauce, 7, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.topping) + " at " + std::to_string(c.maxLevel));
    restart();
    startShift(c.maxLevel + 1, c.maxLevel);
    EXPECT_EQ(shown(std::string("seafood2_ingredient_") + c.topping), c.open);
    // Something that takes touches, under every layer of the kitchen.
    int beneath = 0;
    auto probe = pv::newRect(c.at.x, c.at.y, 20, 20);
    probe->isVisible = false;
    probe->isHitTestable = true;
    probe->addTouchListener([&beneath](pv::TouchEvent& e) {
      if (e.phase == pv::TouchPhase::Began) ++beneath;
      return true;
    });
    view()->insert(0, probe);
    press(c.at);
    EXPECT_EQ(beneath, c.open ? 0 : 1);
    EXPECT_EQ(shown(std::string("seafood2_cursor_") + c.topping), c.open);
    lift(c.at);
  }
}

// Toppings go on rice only, each once, in any order; the sauce pours beside where the bottle is held,
// and rice dropped where a front and a back tray overlap goes to the lower-numbered tray still
// waiting for rice.
TEST_F(Seafood2Kitchen, ToppingsGoOnRiceOnceInAnyOrder) {
  startShift(8, 7);
  for (int i = 0; i < 4; ++i) tap(kPlates);
  drag(kTuna, kSlot[0]);
  EXPECT_EQ(dishOn(1), "p");
  tap(kCooker);
  advance(5100);
  drag(kCooker, kSlot[0]);
  drag(kTuna, kSlot[0]);
  EXPECT_EQ(dishOn(1), "rt");
  drag(kTuna, kSlot[0]);
  EXPECT_EQ(dishOn(1), "rt");
  drag(kSauce, kSauceOn[0]);
  EXPECT_EQ(dishOn(1), "rtg");
  // Sauce first, then tuna, on slot 2.
  drag(kCooker, kSlot[1]);
  drag(kSauce, kSauceOn[1]);
  EXPECT_EQ(dishOn(2), "rg");
  drag(kTuna, kSlot[1]);
  EXPECT_EQ(dishOn(2), "rtg");
  // Where trays 1 and 3 overlap, tray 1 already has rice: the rice goes to tray 3.
  const pv::Bounds w1 = window(1), w3 = window(3);
  ASSERT_LT(w1.yMin, w3.yMax);
  drag(kCooker, {0.5f * (w3.xMin + w3.xMax), 0.5f * (w1.yMin + w3.yMax)});
  EXPECT_EQ(dishOn(3), "r");
  EXPECT_EQ(dishOn(1), "rtg");
  // The sauce's window: 10 right of and 20 above the tray. It lands 5 right of the tray's right
  // edge and 10 above its top, and misses 5 inside its left edge.
  const pv::Bounds w4 = window(4);
  tap(kCooker);
  advance(5100);
  drag(kCooker, kSlot[3]);
  ASSERT_EQ(dishOn(4), "r");
  drag(kSauce, {w4.xMin + 5, 0.5f * (w4.yMin + w4.yMax) - 20});
  EXPECT_EQ(dishOn(4), "r");
  drag(kSauce, {w4.xMax + 5, w4.yMin - 10});
  EXPECT_EQ(dishOn(4), "rg");
}

// An empty tray (-1) and plain rice (0) serve no order: offered to the customer they come back, and
// thrown away they free their slot, which the plate stack fills first again. A plate the customer
// did not order comes back too; the ordered one is taken.
TEST_F(Seafood2Kitchen, TraysThatServeNoOrderComeBackAndTheTrashFreesTheirSlot) {
  startShift(1, 0);
  // Level 1's first customer orders rice with tuna; by 6 s it stands at the counter.
  advanceTo(t0_ + 6000);
  tap(kCooker);
  for (int i = 0; i < 4; ++i) tap(kPlates);
  for (const Point& z : kZone) drag(kSlot[0], z);
  EXPECT_EQ(dishOn(1), "p");
  advance(5100);
  drag(kCooker, kSlot[0]);
  for (const Point& z : kZone) drag(kSlot[0], z);
  EXPECT_EQ(dishOn(1), "r");
  // Thrown away, slot 1 is the next to get a tray; slots 2 to 4 keep theirs.
  drag(kSlot[0], kTrash);
  EXPECT_EQ(dishOn(1), "");
  EXPECT_EQ(count("foodType\tfish"), 1);
  tap(kPlates);
  EXPECT_EQ(dishOn(1), "p");
  EXPECT_EQ(dishOn(2) + dishOn(3) + dishOn(4), "ppp");
  // Salmon is locked at this level; rice with tuna is what the customer wants.
  drag(kCooker, kSlot[1]);
  drag(kTuna, kSlot[1]);
  EXPECT_EQ(count("ISORDERCORRECT"), 0);
  for (const Point& z : kZone) drag(kSlot[1], z);
  EXPECT_EQ(count("ISORDERCORRECT"), 1);
  EXPECT_EQ(dishOn(2), "");
  EXPECT_EQ(count("foodType\tfish"), 2);
}

// The upgraded tables (level 3) replace the first tables picture; levels 1 and 2 keep it.
TEST_F(Seafood2Kitchen, TablesThreeShowsTheSecondTablesPicture) {
  for (int tables : {1, 2, 3}) {
    SCOPED_TRACE("tables " + std::to_string(tables));
    restart();
    startShift(1, 0, {{"tables", tables}});
    EXPECT_EQ(shown("seafood2_tables1"), tables != 3);
    EXPECT_EQ(shown("seafood2_tables2"), tables == 3);
  }
}

}  // namespace
}  // namespace shifttest
