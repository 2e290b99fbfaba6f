// The italian kitchen in-process, where a play cannot see the result: what each threshold and
// upgrade shows, where the spaghetti sauce lands, and the oven door under a carried pizza.
#include "restaurants/italian/italian_kitchen.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "core/globals.h"
#include "core/profile.h"
#include "italian_places.h"
#include "kitchen_fixture.h"
#include "restaurants/italian/italian_data.h"

namespace shifttest::italian {
namespace {

class ItalianKitchen : public KitchenFixture {
 protected:
  // Starts level `level` of the italian restaurant with that record and resto2 items.
  void startItalian(int maxLevelReached, const std::map<std::string, int>& upgrades = {}, int level = 1) {
    game::setRestoNumber(2, "maxLevelReached", maxLevelReached);
    for (const auto& [item, lvl] : upgrades) (*game::player.upgrades)["resto2"][item] = lvl;
    start(game::italianData(), &game::makeItalianKitchen, level);
  }
  // The shift's object of that name; a failure and nullptr when there is none.
  pv::DisplayObject* named(const std::string& name) {
    pv::DisplayObject* o = view() ? findNamed(*view(), name) : nullptr;
    if (!o) ADD_FAILURE() << "no object named " << name;
    return o;
  }
  bool shown(const std::string& name) {
    pv::DisplayObject* o = named(name);
    return o && o->isVisible;
  }
};

TEST_F(ItalianKitchen, ThresholdsOpenHamVeggiesAndPasta) {
  struct Case {
    int maxLevelReached;
    bool ham, veggies, pasta;
  };
  for (const Case c : {Case{0, false, false, false}, Case{2, false, false, false}, Case{3, true, false, false},
                       Case{7, true, true, false}, Case{8, true, true, false}, Case{9, true, true, true},
                       Case{30, true, true, true}}) {
    SCOPED_TRACE("maxLevelReached " + std::to_string(c.maxLevelReached));
    TearDown();
    SetUp();
    startItalian(c.maxLevelReached);
    EXPECT_EQ(shown("ham_picture"), c.ham);
    EXPECT_EQ(shown("veggies_picture"), c.veggies);
    EXPECT_EQ(shown("base_bin_pasta"), c.pasta);
    EXPECT_EQ(shown("spaghetti_saucebin"), c.pasta);
    // Below the threshold the pasta half gives nothing.
    tap(kPasta);
    EXPECT_EQ(shown("spaghetti_s1_1"), c.pasta);
  }
}

TEST_F(ItalianKitchen, DispensersAndTablesFollowTheUpgrades) {
  struct Case {
    int coffeedispenser, tables;
    std::vector<float> xs;
    bool secondTables;
  };
  const Case cases[] = {{1, 1, {240 - 181}, false},
                        {2, 2, {240 - 202, 240 - 160}, false},
                        {3, 3, {240 - 223, 240 - 181, 240 - 139}, true},
                        {0, 0, {240 - 223, 240 - 181, 240 - 139}, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE("coffeedispenser " + std::to_string(c.coffeedispenser));
    TearDown();
    SetUp();
    startItalian(0, {{"coffeedispenser", c.coffeedispenser}, {"tables", c.tables}});
    for (size_t i = 0; i < 3; ++i) {
      pv::DisplayObject* d = named("coffee_dispenser" + std::to_string(i + 1));
      ASSERT_NE(d, nullptr);
      EXPECT_EQ(d->isVisible, i < c.xs.size()) << "dispenser " << i + 1;
      if (i < c.xs.size()) {
        EXPECT_FLOAT_EQ(d->x, c.xs[i]) << "dispenser " << i + 1;
      }
    }
    EXPECT_EQ(shown("tables2"), c.secondTables);
    EXPECT_NE(shown("tables1"), c.secondTables);
  }
}

// The sauce lands on the first plate of plain pasta within 20 px of it sideways; a plate already
// sauced lets it through to the other.
TEST_F(ItalianKitchen, SpaghettiSauceReachesBesideThePlainPasta) {
  startItalian(9);
  tap(kPasta);
  tap(kPasta);
  ASSERT_TRUE(shown("spaghetti_s1_1"));
  ASSERT_TRUE(shown("spaghetti_s1_2"));
  ASSERT_NE(named("spaghetti_s1_1"), nullptr);
  const pv::Bounds front = named("spaghetti_s1_1")->contentBounds();
  const float lowY = front.yMax - 5;  // low on the front plate, below the back plate's window
  // The cursor's pouring corner lies 20 right of and 20 below the finger.
  auto pourAt = [&](float x, float y) { drag(kSpaghettiSauce, {x - 20, y - 20}); };
  pourAt(front.xMin - 25, lowY);
  EXPECT_TRUE(shown("spaghetti_s1_1"));
  pourAt(front.xMin - 15, lowY);
  EXPECT_FALSE(shown("spaghetti_s1_1"));
  EXPECT_TRUE(shown("spaghetti_s2_1"));
  pourAt(170, 200);  // inside both plates' windows
  EXPECT_TRUE(shown("spaghetti_s2_1"));
  EXPECT_FALSE(shown("spaghetti_s1_2"));
  EXPECT_TRUE(shown("spaghetti_s2_2"));
}

// A carried raw pizza opens the door of the idle, empty oven and a baking oven's door stays shut;
// bare dough opens it too but is not baked.
TEST_F(ItalianKitchen, TheOvenDoorOpensUnderACarriedPizzaOnlyWhenIdle) {
  startItalian(0);
  ASSERT_NE(named("oven"), nullptr);
  // The oven's members end with its closed and its open door.
  auto doorOpen = [this] { return static_cast<pv::Group*>(named("oven"))->children().back()->isVisible; };
  tap(kDough);
  press(kPizza1);
  move(kOven);
  EXPECT_TRUE(doorOpen());
  move({300, 100});
  EXPECT_FALSE(doorOpen());
  move(kOven);
  lift(kOven);
  EXPECT_FALSE(doorOpen());
  EXPECT_TRUE(shown("pizza_d_1")) << "bare dough stays on its plate";
  drag(kSauce, kPizza1);
  drag(kCheese, kPizza1);
  EXPECT_TRUE(shown("pizza_dtc_1"));
  drag(kPizza1, kOven);
  EXPECT_TRUE(shown("oven_raw_dtc"));
  tap(kDough);
  drag(kSauce, kPizza1);
  drag(kCheese, kPizza1);
  press(kPizza1);
  move(kOven);
  EXPECT_FALSE(doorOpen()) << "a baking oven keeps its door shut";
  lift(kOven);
  EXPECT_TRUE(shown("pizza_dtc_1")) << "and refuses the second pizza";
}

TEST_F(ItalianKitchen, PricesAtANewProfileAndWithEveryItemAtThree) {
  const game::RestaurantData& d = game::italianData();
  auto prices = game::recipePrices(d);
  EXPECT_EQ(prices["pizza_dtc"], 12);
  EXPECT_EQ(prices["coffee"], 16);
  EXPECT_EQ(prices["pizza_dt"], 11) << "priced though nobody orders it";
  for (const auto& item : *d.upgrades) (*game::player.upgrades)["resto2"][item.codename] = 3;
  prices = game::recipePrices(d);
  EXPECT_EQ(prices["pizza_dthvc"], 42);
  EXPECT_EQ(prices["spaghetti"], 23);
  EXPECT_EQ(prices["coffee"], 18);
}

}  // namespace
}  // namespace shifttest::italian
