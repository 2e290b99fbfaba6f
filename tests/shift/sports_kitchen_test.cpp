// The sports bar's kitchen driven in-process through the stage's touches, with level tables made
// for each test: the dishes of every device served, the donut fryer's batches, the slots that trays
// and donuts share, where a fried donut lands, and cursor drops that no slot takes.
#include "restaurants/sports/sports_kitchen.h"

#include <string>
#include <vector>

#include "kitchen_fixture.h"
#include "restaurants/sports/sports_data.h"
#include "sports_places.h"

namespace shifttest {
namespace {

using namespace sports;

class SportsKitchenTest : public KitchenFixture {
 protected:
  // A shift whose level holds these order rows, one customer a second after the other, with every
  // device of the kitchen open (or those open at `maxLevel`).
  std::int64_t startWith(std::vector<std::vector<int>> orders, int maxLevel = 30) {
    game::setRestoNumber(6, "maxLevelReached", maxLevel);
    game::RestaurantData d = game::sportsData();
    const std::vector<int> spawn(orders.size(), 1);
    d.levels.assign(30, game::LevelTable{90, std::move(orders), spawn});
    return start(d, &game::makeSportsKitchen);
  }
  bool shown(const std::string& name) const {
    const pv::DisplayObject* o = findNamed(*view(), name);
    EXPECT_NE(o, nullptr) << name;
    return o && o->isVisible;
  }
  // The keys of slot `slot`'s pictures of one family that show.
  std::vector<std::string> showing(const std::string& family, int slot) const {
    static const std::vector<std::string> kTrays = {"t", "sc", "scb", "scm", "se", "dc", "dcb", "dcm", "de"};
    static const std::vector<std::string> kDonuts = {"dp", "dg", "de"};
    std::vector<std::string> keys;
    for (const std::string& k : family == "tray" ? kTrays : kDonuts)
      if (shown(family + "_" + k + "_" + std::to_string(slot))) keys.push_back(k);
    return keys;
  }
  int friedDonutsShown() const {
    int n = 0;
    for (int i = 1; i <= 4; ++i) n += shown("fried_donut" + std::to_string(i));
    return n;
  }
  void offer(Point item) {
    for (const Point& z : kZone) drag(item, z);
  }
  static Point at(Point p, float dx, float dy) { return {p.x + dx, p.y + dy}; }
  using Keys = std::vector<std::string>;
};

// Slot centres of the front and back rows (trays, then donuts on their serviettes).
constexpr Point kTrayAt[4] = {{186, 190}, {272, 190}, {188, 168}, {268, 168}};
constexpr Point kDonutAt[4] = {{191, 190}, {277, 190}, {198, 168}, {269, 168}};

TEST_F(SportsKitchenTest, ServesADoubleCorndogWithEverythingAGlazedDonutChipsAndWater) {
  const std::int64_t t0 = startWith({{8, 10}, {12, 13}});
  drag(kBatter, kDonutFryer);
  EXPECT_TRUE(shown("donut_fryer_on"));
  tap(kChipsFryer);
  EXPECT_TRUE(shown("chips_fryer_on"));

  // A tray, two corndogs handed over by the bin, a brocolli floret, the mustard aimed by its
  // nozzle.
  tap(kTrayStack);
  EXPECT_EQ(showing("tray", 1), Keys{"t"});
  drag(kCorndogBand, kTrayAt[0]);
  EXPECT_EQ(showing("tray", 1), Keys{"sc"});
  drag(kCorndogBand, kTrayAt[0]);
  drag(kBrocolliBand, kTrayAt[0]);
  EXPECT_EQ(showing("tray", 1), Keys{"dcb"});
  drag(kMustard, at(kTrayAt[0], -20, -20));
  EXPECT_EQ(showing("tray", 1), Keys{"de"});
  EXPECT_TRUE(shown("mustard_bottle"));

  // The batch of four and both portions are ready after 6000 and 5000 ms; the sizzle sounds once.
  advanceTo(t0 + 6100);
  EXPECT_EQ(friedDonutsShown(), 4);
  EXPECT_TRUE(shown("donut_fryer_off"));
  EXPECT_TRUE(shown("chips_fryer_off"));
  drag(kFriedDonut[0], kDonutDrop[1]);
  EXPECT_EQ(showing("donut", 2), Keys{"dp"});
  drag(kGlaze, at(kDonutAt[1], 20, -10));
  EXPECT_EQ(showing("donut", 2), Keys{"dg"});

  // Both customers stand at the counter by now; each dish goes to whoever ordered it.
  advanceTo(t0 + 7000);
  offer(kTray[0]);
  offer(kDonut[1]);
  offer(kFries[0]);
  for (const Point& z : kZone) drag(kWater, z);
  EXPECT_EQ(count("ISORDERCORRECT"), 4);
  EXPECT_EQ(showing("tray", 1), Keys{});
  EXPECT_EQ(showing("donut", 2), Keys{});
  EXPECT_FALSE(shown("fries_1"));
  EXPECT_TRUE(shown("fries_2"));
  EXPECT_FALSE(shown("bottled_water"));

  advance(12000);
  ASSERT_EQ(count("checkEndLevel"), 1);
  // 36 + 25 + 15 + 16: the water pays its recipe's 15 + 1, not the menu's 8.
  EXPECT_EQ(game::restoNumber(6, "totalCash"), 92);
  EXPECT_EQ(game::restoNumber(6, "totalHappyCust"), 2);
}

TEST_F(SportsKitchenTest, BatterIsRefusedWhileDonutsRemain) {
  const std::int64_t t0 = startWith({{1}});
  // Too near the fryer's top edge: nothing starts.
  drag(kBatter, {kDonutFryer.x, kDonutFryer.y - 40});
  EXPECT_FALSE(shown("donut_fryer_on"));
  drag(kBatter, kDonutFryer);
  ASSERT_TRUE(shown("donut_fryer_on"));
  // A drop while the batch fries changes nothing.
  drag(kBatter, kDonutFryer);
  advanceTo(t0 + 6100);
  ASSERT_EQ(friedDonutsShown(), 4);

  drag(kFriedDonut[0], kDonutDrop[0]);
  drag(kBatter, kDonutFryer);
  EXPECT_FALSE(shown("donut_fryer_on"));
  advance(7000);
  EXPECT_EQ(friedDonutsShown(), 3);

  // Three on slots, the last thrown away: the fryer takes batter again.
  drag(kFriedDonut[1], kDonutDrop[1]);
  drag(kFriedDonut[2], kDonutDrop[0]);
  EXPECT_EQ(showing("donut", 3), Keys{"dp"});
  drag(kFriedDonut[3], kTrash);
  EXPECT_EQ(friedDonutsShown(), 0);
  drag(kBatter, kDonutFryer);
  EXPECT_TRUE(shown("donut_fryer_on"));
}

TEST_F(SportsKitchenTest, ACursorDropThatNoSlotTakesRedrawsNothing) {
  startWith({{1}});
  for (int i = 0; i < 5; ++i) tap(kTrayStack);
  for (int slot = 1; slot <= 4; ++slot) EXPECT_EQ(showing("tray", slot), Keys{"t"}) << slot;
  // Over the bare counter, and a brocolli on a tray without a corndog: every tray keeps its
  // picture.
  drag(kCorndogBand, {330, 230});
  drag(kBrocolliBand, kTrayAt[3]);
  drag(kMustard, {450, 300});
  for (int slot = 1; slot <= 4; ++slot) EXPECT_EQ(showing("tray", slot), Keys{"t"}) << slot;

  // A third corndog on slot 1 is refused there and lies in no other window.
  drag(kCorndogBand, kTrayAt[0]);
  drag(kCorndogBand, kTrayAt[0]);
  drag(kCorndogBand, kTrayAt[0]);
  EXPECT_EQ(showing("tray", 1), Keys{"dc"});
  for (int slot = 2; slot <= 4; ++slot) EXPECT_EQ(showing("tray", slot), Keys{"t"}) << slot;
}

TEST_F(SportsKitchenTest, TraysAndDonutsShareTheSlots) {
  const std::int64_t t0 = startWith({{1}});
  drag(kBatter, kDonutFryer);
  advanceTo(t0 + 6100);
  drag(kFriedDonut[0], kDonutDrop[0]);
  // Slot 1 holds a donut, so the tray goes to slot 2; a corndog dropped on slot 1 sets its tray
  // flags while no tray shows there.
  tap(kTrayStack);
  EXPECT_EQ(showing("tray", 2), Keys{"t"});
  drag(kCorndogBand, kTrayAt[0]);
  EXPECT_EQ(showing("tray", 1), Keys{});
  EXPECT_EQ(showing("donut", 1), Keys{"dp"});
  // Thrown away, the donut frees slot 1 and keeps those tray flags: the next tray shows bare, the
  // next drop shows them all.
  drag(kDonut[0], kTrash);
  EXPECT_EQ(showing("donut", 1), Keys{});
  tap(kTrayStack);
  EXPECT_EQ(showing("tray", 1), Keys{"t"});
  drag(kBrocolliBand, kTrayAt[0]);
  EXPECT_EQ(showing("tray", 1), Keys{"scb"});
}

TEST_F(SportsKitchenTest, SprinklesGoOnlyOnAGlazedDonutAndMakeOneNobodyOrders) {
  const std::int64_t t0 = startWith({{10}, {9}});
  drag(kBatter, kDonutFryer);
  advanceTo(t0 + 6100);
  drag(kFriedDonut[0], kDonutDrop[0]);
  drag(kSprinkles, kDonutAt[0]);
  EXPECT_EQ(showing("donut", 1), Keys{"dp"});
  drag(kGlaze, at(kDonutAt[0], 20, -10));
  drag(kGlaze, at(kDonutAt[0], 20, -10));
  EXPECT_EQ(showing("donut", 1), Keys{"dg"});
  drag(kSprinkles, kDonutAt[0]);
  EXPECT_EQ(showing("donut", 1), Keys{"de"});
  advanceTo(t0 + 7000);
  offer(kDonut[0]);
  EXPECT_EQ(count("ISORDERCORRECT"), 0);
  EXPECT_EQ(showing("donut", 1), Keys{"de"});
}

TEST_F(SportsKitchenTest, AFriedDonutLandsOnTheFirstFreeSlotWhoseRangeHoldsItsX) {
  const std::int64_t t0 = startWith({{1}});
  drag(kBatter, kDonutFryer);
  advanceTo(t0 + 6100);
  // Over the customers' heads: only x counts. W/2 + 20 is in the ranges of slots 2 and 4.
  drag(kFriedDonut[0], {260, 60});
  EXPECT_EQ(showing("donut", 2), Keys{"dp"});
  drag(kFriedDonut[1], {260, 60});
  EXPECT_EQ(showing("donut", 4), Keys{"dp"});
  // W/2 - 2 lies in no range; refused by the middle customer, it goes back into the fryer.
  drag(kFriedDonut[2], {238, 60});
  EXPECT_EQ(friedDonutsShown(), 2);
  EXPECT_EQ(count("ISORDERCORRECT"), 0);
  // Served or thrown away, a donut frees its slot; W/2 + 4 lies only in slot 4's range.
  drag(kDonut[3], kTrash);
  drag(kFriedDonut[2], {244, 300});
  EXPECT_EQ(showing("donut", 4), Keys{"dp"});
  EXPECT_EQ(showing("donut", 1), Keys{});
  EXPECT_EQ(showing("donut", 3), Keys{});
}

// Money left on the counter is taken by a tap on it even where a dish or a device stands behind
// it: the fries portions by cash payment 1, whatever stands on slot 4 by payment 2, the donut
// fryer and its donuts by payment 3. Nothing behind is lifted.
TEST_F(SportsKitchenTest, ATapOnEachCashPaymentTakesTheMoneyWhateverStandsBesideIt) {
  // Inside each payment and inside the picture beside it.
  constexpr Point kCashOverDish[3] = {{110, 165}, {262, 164}, {420, 165}};
  for (const bool donutOnSlot4 : {false, true}) {
    SCOPED_TRACE(donutOnSlot4 ? "a donut on slot 4" : "a tray on slot 4");
    TearDown();
    SetUp();
    const std::int64_t t0 = startWith({{13}, {13}, {13}});
    drag(kBatter, kDonutFryer);
    tap(kChipsFryer);
    for (int i = 0; i < 3; ++i) tap(kTrayStack);
    advanceTo(t0 + 6100);
    if (donutOnSlot4)
      drag(kFriedDonut[0], kDonutDrop[3]);
    else
      tap(kTrayStack);
    const std::string slot4 = donutOnSlot4 ? "donut_dp_4" : "tray_t_4";
    const int fried = friedDonutsShown();
    const char* beside[3] = {"fries_2", slot4.c_str(), "donut_fryer_off"};
    for (int i = 0; i < 3; ++i) {
      ASSERT_TRUE(shown(beside[i]));
      ASSERT_TRUE(findNamed(*view(), beside[i])->contentBounds().contains(kCashOverDish[i].x, kCashOverDish[i].y));
    }

    advanceTo(t0 + 8000);
    for (const Point& z : kZone) drag(kWater, z);
    ASSERT_EQ(count("ISORDERCORRECT"), 3);
    advance(1100);
    for (int i = 0; i < 3; ++i) {
      const std::string cash = "cash" + std::to_string(i + 1);
      ASSERT_TRUE(shown(cash));
      ASSERT_TRUE(findNamed(*view(), cash)->contentBounds().contains(kCashOverDish[i].x, kCashOverDish[i].y));
      tap(kCashOverDish[i]);
      EXPECT_EQ(count("checkTotalEarnings"), i + 1) << cash;
      advance(100);
      EXPECT_FALSE(shown(cash));
    }
    EXPECT_EQ(count("make position available"), 3);
    // What stood beside the money is still where it was.
    EXPECT_TRUE(shown("fries_1"));
    EXPECT_TRUE(shown("fries_2"));
    EXPECT_EQ(showing(donutOnSlot4 ? "donut" : "tray", 4), Keys{donutOnSlot4 ? "dp" : "t"});
    EXPECT_EQ(friedDonutsShown(), fried);
  }
}

}  // namespace
}  // namespace shifttest
