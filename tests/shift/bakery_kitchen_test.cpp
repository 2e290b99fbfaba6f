// The bakery's kitchen in a real shift on the virtual clock, touched where a player touches it: the
// cake pile and icing, the oven's bake and burn (the burn waiting while the cake is held), where a
// cake from the oven lands by its x, the iced-drink runs of two cups, the coffee dispensers, the
// cancelled touches on the cupcake pile and the dispensers, and what the end of a shift leaves.
#include "restaurants/bakery/bakery_kitchen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "bakery_places.h"
#include "core/globals.h"
#include "core/profile.h"
#include "kitchen_fixture.h"
#include "restaurants/bakery/bakery_data.h"

namespace shifttest {
namespace {

using namespace shifttest::bakery;

class BakeryKitchen : public KitchenFixture {
 protected:
  // Starts a bakery shift of level 1 whose only customer orders `order` and comes only when
  // `withCustomer` (else the kitchen stays quiet), at the given progress and upgrades.
  void startBakery(int maxLevel, const std::map<std::string, int>& upgrades = {}, std::vector<int> order = {1},
                   bool withCustomer = false) {
    game::setRestoNumber(4, "maxLevelReached", maxLevel);
    for (const auto& [item, level] : upgrades) (*game::player.upgrades)["resto3"][item] = level;
    game::RestaurantData d = game::bakeryData();
    d.levels.assign(30, game::LevelTable{90, {order}, {1}});
    if (!withCustomer) d.startDelayMs = 60000;
    t0_ = start(d, &game::makeBakeryKitchen);
  }
  pv::DisplayObject& obj(const std::string& name) {
    pv::DisplayObject* o = view() ? findNamed(*view(), name) : nullptr;
    if (!o) {
      ADD_FAILURE() << "no " << name;
      static pv::Ref<pv::Group> none = pv::newGroup();
      return *none;
    }
    return *o;
  }
  bool shown(const std::string& name) { return obj(name).isVisible; }
  // The cake key shown on a slot ("cr", "cv_served", ...), "" when the slot shows none.
  std::string slotShows(int slot) {
    for (const char* key : {"cr", "cv", "cc", "cr_served", "cv_served", "cc_served"})
      if (shown(std::string("cake_") + key + "_" + std::to_string(slot))) return key;
    return "";
  }
  // Whether the oven shows its door open (else closed).
  bool doorOpen() {
    for (const auto& child : static_cast<pv::Group&>(obj("oven")).children())
      if (child->kind() == pv::ObjectKind::Image &&
          static_cast<const pv::Image&>(*child).file() == "art/italian_oven_door_open.png")
        return child->isVisible;
    ADD_FAILURE() << "no oven door";
    return false;
  }
  std::string ovenShows() {
    for (const char* key : {"cr", "cv", "cc"}) {
      if (shown(std::string("oven_raw_") + key)) return std::string("raw ") + key;
      if (shown(std::string("oven_baked_") + key)) return std::string("baked ") + key;
    }
    return shown("oven_ruined") ? "ruined" : "";
  }
  // A plain cake from the pile onto slot 1, iced as asked, into the oven; the time the bake began.
  std::int64_t bake(const char* icing = nullptr) {
    tap(kCakePile);
    if (icing) drag(std::string(icing) == "vanilla" ? kVanilla : kCherry, kSlotCentre[0]);
    drag(kSlot[0], kOven);
    return pv::rt().clock.nowMs();
  }
  // Waits for the customer to stand at the counter (start delay, the walk, the order).
  void waitForCustomer() { advanceTo(t0_ + 3000 + 2600); }
  // Carries the item at `from` to each zone in turn, as a player tries every customer.
  void offer(Point from) {
    for (const Point& z : kOvenZone) drag(from, z);
  }
  std::int64_t t0_ = 0;
};

// The pile fills the first free slot, the back row drawn behind; icing goes to the first slot whose
// plain unbaked cake holds the drop; an unbaked cake goes into the idle oven or the trash and else
// back to its slot; a baked cake on a slot never goes back into the oven.
TEST_F(BakeryKitchen, CakePileIcingAndTheWayOfAnUnbakedCake) {
  startBakery(7);
  tap(kCakePile);
  tap(kCakePile);
  tap(kCakePile);
  EXPECT_EQ(slotShows(1), "cr");
  EXPECT_EQ(slotShows(2), "cr");
  EXPECT_EQ(slotShows(3), "cr");
  // Slot 3 lies behind the front row.
  pv::Group& plates = *obj("cake_cr_3").parent();
  EXPECT_LT(plates.indexOf(&obj("cake_cr_3")), plates.indexOf(&obj("cake_cr_1")));
  drag(kSlot[0], kTrash);
  EXPECT_EQ(slotShows(1), "");
  tap(kCakePile);
  EXPECT_EQ(slotShows(1), "cr");  // the freed slot 1 comes first again

  // Where slots 1 and 3 overlap the drop goes to slot 1 while it holds a plain cake, else to 3.
  const pv::Bounds b1 = obj("cake_cr_1").contentBounds(), b3 = obj("cake_cr_3").contentBounds();
  ASSERT_LT(b1.yMin, b3.yMax);
  const Point overlap{206, 0.5f * (b1.yMin + b3.yMax)};
  drag(kVanilla, overlap);
  EXPECT_EQ(slotShows(1), "cv");
  EXPECT_EQ(slotShows(3), "cr");
  drag(kCherry, overlap);
  EXPECT_EQ(slotShows(1), "cv");  // a second icing passes slot 1 over
  EXPECT_EQ(slotShows(3), "cc");
  drag(kVanilla, kSlotCentre[2]);
  EXPECT_EQ(slotShows(3), "cc");  // already iced: nothing changes
  EXPECT_FALSE(shown("cursor_vanilla"));

  // Into the oven, whose door opens while the cake hovers over it; the next unbaked cake finds
  // it busy, its door shut, and goes back to its slot.
  press(kSlot[0]);
  move(kOven);
  EXPECT_TRUE(doorOpen());
  lift(kOven);
  EXPECT_FALSE(doorOpen());
  EXPECT_EQ(slotShows(1), "");
  EXPECT_EQ(ovenShows(), "raw cv");
  press(kSlot[1]);
  move(kOven);
  EXPECT_FALSE(doorOpen());
  lift(kOven);
  EXPECT_EQ(slotShows(2), "cr");
  EXPECT_EQ(ovenShows(), "raw cv");
  // Baked, it lands on free slot 1 by its x; dropped on the oven from there it comes back.
  advance(5000);
  drag(kOven, {kOnlySlotX[0], kSlotDropY});
  EXPECT_EQ(slotShows(1), "cv_served");
  EXPECT_EQ(ovenShows(), "");
  drag(kSlot[0], kOven);
  EXPECT_EQ(slotShows(1), "cv_served");
  EXPECT_EQ(ovenShows(), "");
  drag(kSlot[0], kTrash);
  EXPECT_EQ(slotShows(1), "");
}

// A disabled icing swallows its touch and shows nothing; the pots open at their thresholds.
TEST_F(BakeryKitchen, IcingOpensAtItsThreshold) {
  startBakery(2);
  tap(kCakePile);
  EXPECT_FALSE(shown("cursor_vanilla"));
  drag(kVanilla, kSlotCentre[0]);
  EXPECT_EQ(slotShows(1), "cr");
  TearDown();
  SetUp();
  startBakery(3);
  tap(kCakePile);
  drag(kCherry, kSlotCentre[0]);
  EXPECT_EQ(slotShows(1), "cr");  // cherry opens at 7
  drag(kVanilla, kSlotCentre[0]);
  EXPECT_EQ(slotShows(1), "cv");
}

// The bake takes the time the upgrades give; the baked cake is ruined 5000 ms later, and the burn
// waits while the cake is held. A ruined cake is good only for the trash.
struct BakeCase {
  int cakebatter, oven;
  std::int64_t bakeMs;
};
class BakeryOven : public BakeryKitchen, public ::testing::WithParamInterface<BakeCase> {};

TEST_P(BakeryOven, BakesThenBurnsAndTheBurnWaitsWhileTheCakeIsHeld) {
  const BakeCase c = GetParam();
  startBakery(7, {{"cakebatter", c.cakebatter}, {"oven", c.oven}}, {4}, true);
  const std::int64_t started = bake("cherry");
  advanceTo(started + c.bakeMs - 50);
  EXPECT_EQ(ovenShows(), "raw cc");
  advanceTo(started + c.bakeMs + 50);
  EXPECT_EQ(ovenShows(), "baked cc");
  // Picked up 2000 ms into the burn and held for 4000 ms: 3000 ms are left when it goes back.
  advanceTo(started + c.bakeMs + 2000);
  press(kOven);
  EXPECT_NE(obj("oven_baked_cc").parent(), &obj("oven"));  // lifted out under the finger
  EXPECT_TRUE(doorOpen());
  // Put back where no slot's x range, customer or bin is.
  move({330, 260});
  advance(4000);
  lift({330, 260});
  const std::int64_t back = pv::rt().clock.nowMs();
  EXPECT_EQ(ovenShows(), "baked cc");
  EXPECT_FALSE(doorOpen());
  advanceTo(back + 2900);
  EXPECT_EQ(ovenShows(), "baked cc");
  advanceTo(back + 3100);
  EXPECT_EQ(ovenShows(), "ruined");
  // The customer wants a cupcake: the ruined cake is refused and goes back in; an unbaked cake
  // finds the oven taken.
  waitForCustomer();
  offer(kOven);
  EXPECT_EQ(ovenShows(), "ruined");
  EXPECT_EQ(count("ISORDERCORRECT"), 0);
  tap(kCakePile);
  drag(kSlot[0], kOven);
  EXPECT_EQ(slotShows(1), "cr");
  drag(kOven, kTrash);
  EXPECT_EQ(ovenShows(), "");
  drag(kSlot[0], kOven);
  EXPECT_EQ(ovenShows(), "raw cr");
}

INSTANTIATE_TEST_SUITE_P(Upgrades, BakeryOven,
                         ::testing::Values(BakeCase{1, 1, 5000}, BakeCase{3, 1, 4500}, BakeCase{2, 3, 4000}));

// A cake from the oven is tried against the slots by its x alone (the first free slot whose drop
// rect's x range holds it), then against the customers, then the trash; else it goes back in.
struct DropCase {
  const char* name;
  float x;
  std::vector<int> taken;  // slots holding a cake before the drop
  int landsOn;             // 0: no slot takes it
  bool offered;            // the middle or a side customer is asked
};
class BakeryOvenDrop : public BakeryKitchen, public ::testing::WithParamInterface<DropCase> {};

TEST_P(BakeryOvenDrop, LandsOnTheFirstFreeSlotWhoseRangeHoldsItsX) {
  const DropCase c = GetParam();
  startBakery(0);
  const std::int64_t started = bake();
  // Fill the slots the case wants taken: the pile fills 1, 2, 3, 4 in turn, the rest are trashed.
  int highest = 0;
  for (int s : c.taken) highest = std::max(highest, s);
  for (int s = 1; s <= highest; ++s) tap(kCakePile);
  for (int s = highest; s >= 1; --s)
    if (std::find(c.taken.begin(), c.taken.end(), s) == c.taken.end()) drag(kSlot[s - 1], kTrash);
  advanceTo(started + 5100);
  const int asked = count("CHECKORDER");
  drag(kOven, {c.x, 80});
  for (int s = 1; s <= 4; ++s) {
    SCOPED_TRACE("slot " + std::to_string(s));
    const bool taken = std::find(c.taken.begin(), c.taken.end(), s) != c.taken.end();
    EXPECT_EQ(slotShows(s), s == c.landsOn ? "cr_served" : taken ? "cr" : "");
  }
  EXPECT_EQ(ovenShows(), c.landsOn ? "" : "baked cr");
  EXPECT_EQ(count("CHECKORDER") > asked, c.offered);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BakeryOvenDrop,
    ::testing::Values(DropCase{"slot1", 200, {}, 1, false}, DropCase{"slot3_behind_taken_1", 200, {1}, 3, false},
                      DropCase{"both_taken_middle_customer", 200, {1, 3}, 0, true},
                      DropCase{"right_of_slot1", 241, {}, 3, false}, DropCase{"between_ranges", 243, {}, 0, true},
                      DropCase{"left_of_slot2", 246, {}, 4, false}, DropCase{"left_of_every_range", 171, {}, 0, true},
                      DropCase{"slot2_before_4", 300, {}, 2, false},
                      DropCase{"slot2_taken_nowhere_else", 314, {2}, 0, false},
                      DropCase{"left_customer", 75, {}, 0, true}),
    [](const ::testing::TestParamInfo<DropCase>& i) { return std::string(i.param.name); });

// A run of the iced-drink dispenser stands two cups; a customer who ordered two iced drinks takes
// both of one run; a run while both stand still leaves two; a held cup served while a run ends is
// gone.
struct IcedCase {
  int lattedispenser;
  std::int64_t runMs;
};
class BakeryIced : public BakeryKitchen, public ::testing::WithParamInterface<IcedCase> {};

TEST_P(BakeryIced, ARunGivesTwoCups) {
  const IcedCase c = GetParam();
  startBakery(14, {{"lattedispenser", c.lattedispenser}}, {5, 5}, true);
  EXPECT_TRUE(shown("dispenser_iceddrink_off"));
  tap(kIcedDispenser);
  const std::int64_t ran = pv::rt().clock.nowMs();
  EXPECT_TRUE(shown("dispenser_iceddrink_on"));
  EXPECT_FALSE(shown("dispenser_iceddrink_off"));
  advanceTo(ran + c.runMs - 50);
  EXPECT_FALSE(shown("iceddrink1") || shown("iceddrink2"));
  advanceTo(ran + c.runMs + 50);
  EXPECT_TRUE(shown("iceddrink1") && shown("iceddrink2"));
  EXPECT_TRUE(shown("dispenser_iceddrink_off"));
  // A new run while both stand: still the two cups at its end.
  tap(kIcedDispenser);
  const std::int64_t again = pv::rt().clock.nowMs();
  waitForCustomer();
  offer(kIcedCup[0]);
  EXPECT_FALSE(shown("iceddrink1"));
  EXPECT_TRUE(shown("iceddrink2"));
  // Cup 2 is held while the run ends: both places fill, and the held cup, served, is gone.
  press(kIcedCup[1]);
  advanceTo(again + c.runMs + 50);
  EXPECT_TRUE(shown("iceddrink1"));
  move(kZone[0]);
  lift(kZone[0]);
  if (shown("iceddrink2")) offer(kIcedCup[1]);
  EXPECT_EQ(count("ISORDERCORRECT"), 2);
  EXPECT_FALSE(shown("iceddrink2"));
  EXPECT_TRUE(shown("iceddrink1"));
  // A cup no place takes stands again at its place.
  drag(kIcedCup[0], {300, 250});
  EXPECT_TRUE(shown("iceddrink1"));
  EXPECT_FLOAT_EQ(obj("iceddrink1").x, kIcedCup[0].x);
}

INSTANTIATE_TEST_SUITE_P(Upgrades, BakeryIced, ::testing::Values(IcedCase{0, 5000}, IcedCase{3, 3200}));

// One to three coffee dispensers by `coffeedispenser`, at their places.
TEST_F(BakeryKitchen, CoffeeDispensersStandByTheirUpgrade) {
  struct Case {
    int level;
    std::vector<float> xs;
  };
  const Case cases[] = {{0, {}}, {1, {64}}, {2, {43, 85}}, {3, {22, 64, 106}}};
  for (const Case& c : cases) {
    SCOPED_TRACE("coffeedispenser " + std::to_string(c.level));
    TearDown();
    SetUp();
    startBakery(0, {{"coffeedispenser", c.level}});
    for (size_t i = 0; i < 3; ++i) {
      pv::DisplayObject& d = obj("coffee_dispenser" + std::to_string(i + 1));
      EXPECT_EQ(d.isVisible, i < c.xs.size());
      if (i < c.xs.size()) {
        EXPECT_FLOAT_EQ(d.x, c.xs[i]);
      }
    }
  }
}

// A tap on an empty dispenser brews from the release (also when the system cancels the touch);
// a ready coffee nobody takes goes back in, ready; a served one leaves the dispenser empty.
TEST_F(BakeryKitchen, CoffeeBrewsFromTheReleaseAndComesBackReady) {
  startBakery(0, {{"coffeedispenser", 2}}, {6}, true);
  const Point first{kCoffeeX2[0], kCoffeeY}, second{kCoffeeX2[1], kCoffeeY};
  auto state = [&](int i) {
    const std::string g = "coffee_dispenser" + std::to_string(i);
    pv::Group& group = static_cast<pv::Group&>(obj(g));
    for (size_t k = 0; k < 3; ++k)
      if (group.children()[k]->isVisible) return std::string(k == 0 ? "blank" : k == 1 ? "refill" : "finish");
    return std::string("none");
  };
  press(first);
  EXPECT_EQ(state(1), "blank");
  lift(first);
  const std::int64_t brewed = pv::rt().clock.nowMs();
  EXPECT_EQ(state(1), "refill");
  press(second);
  cancel(second);
  EXPECT_EQ(state(2), "refill");  // the cancelled tap counts as lifted
  advanceTo(brewed + 4450);
  EXPECT_EQ(state(1), "refill");
  advanceTo(brewed + 4550);
  EXPECT_EQ(state(1), "finish");
  // Picked up it leaves the dispenser blank and opens the bin's lid over it; dropped nowhere it
  // goes back in, ready at once.
  press(first);
  EXPECT_EQ(state(1), "blank");
  EXPECT_TRUE(shown("coffee1"));
  move(kTrash);
  EXPECT_FALSE(shown("trash_bin_close"));
  move({300, 250});
  EXPECT_TRUE(shown("trash_bin_close"));
  lift({300, 250});
  EXPECT_EQ(state(1), "finish");
  EXPECT_FALSE(shown("coffee1"));
  // A cancelled carry is a release too: the coffee goes back in.
  press(first);
  cancel({300, 250});
  EXPECT_EQ(state(1), "finish");
  waitForCustomer();
  for (const Point& z : kZone)
    if (state(1) == "finish") drag(first, z);
  EXPECT_EQ(count("ISORDERCORRECT"), 1);
  EXPECT_EQ(state(1), "blank");
}

// A touch the system cancels while a cupcake is carried is its release: the cupcake is served or
// vanishes, and the pile hands out the next one as before. A hidden pile hands out nothing.
TEST_F(BakeryKitchen, ACancelledCupcakeIsReleased) {
  startBakery(8, {}, {4}, true);
  press(kCupcakePile);
  EXPECT_FALSE(shown("cupcake"));
  lift(kCupcakePile);
  TearDown();
  SetUp();
  startBakery(9, {}, {4}, true);
  press(kCupcakePile);
  EXPECT_TRUE(shown("cupcake"));
  move(kTrash);
  EXPECT_FALSE(shown("trash_bin_close"));
  move({300, 250});
  cancel({300, 250});
  EXPECT_FALSE(shown("cupcake"));
  const float restX = obj("cupcake").x, restY = obj("cupcake").y;
  // The touch was let go: a later move carries nothing.
  move({200, 100});
  EXPECT_FLOAT_EQ(obj("cupcake").x, restX);
  EXPECT_FLOAT_EQ(obj("cupcake").y, restY);
  waitForCustomer();
  for (const Point& z : kZone) {
    press(kCupcakePile);
    move(z);
    cancel(z);
  }
  EXPECT_EQ(count("ISORDERCORRECT"), 1);
  EXPECT_FALSE(shown("cupcake"));
}

// The end of a shift hides both iced-drink cups; a ready coffee and a cake in the oven stay as they
// were, and no timer completes the bake.
TEST_F(BakeryKitchen, TheEndOfAShiftHidesOnlyTheIcedDrinks) {
  startBakery(14);
  tap(kIcedDispenser);
  tap({kCoffeeX1[0], kCoffeeY});
  advance(5100);
  ASSERT_TRUE(shown("iceddrink1") && shown("iceddrink2"));
  bake();
  press(kBack);
  lift(kBack);
  EXPECT_EQ(count("clearVariables"), 1);
  EXPECT_FALSE(shown("iceddrink1") || shown("iceddrink2"));
  pv::Group& coffee = static_cast<pv::Group&>(obj("coffee_dispenser1"));
  EXPECT_TRUE(coffee.children()[2]->isVisible);
  EXPECT_EQ(ovenShows(), "raw cr");
  advance(6000);
  EXPECT_EQ(ovenShows(), "raw cr");
}

}  // namespace
}  // namespace shifttest
