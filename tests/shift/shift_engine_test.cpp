// The shift engine driven in-process, for what no level table of the burger restaurant reaches: a
// shift that ends at its deadline with an order completed in its last second, and the moments
// between the start of the end and the overlay. Also the engine's rules of stars and prices.
#include "restaurants/shift_engine.h"

#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "burger_places.h"
#include "core/globals.h"
#include "core/profile.h"
#include "core/scene_interface.h"
#include "core/settings.h"
#include "kitchen_fixture.h"
#include "platform/log.h"
#include "platform/runtime.h"
#include "restaurants/burger/burger_data.h"
#include "restaurants/burger/burger_kitchen.h"
#include "restaurants/restaurants.h"
#include "shift_runner.h"

namespace shifttest {
namespace {

using nlohmann::json;

struct Captured {
  int shown = 0;
  pv::Params params;
};
Captured& captured() {
  static Captured c;
  return c;
}

// Stands in for the end-of-shift overlay and keeps what it was given.
class CaptureOverlay : public game::Overlay {
 public:
  void create(const pv::Params& p) override {
    ++captured().shown;
    captured().params = p;
  }
};

class EmptyScene : public game::GameScene {};

// Burger menu and kitchen with one level layout for all 30 levels: two customers, the second
// arriving 15 s after the first, so it still waits at the 36 s deadline (3 rows x 12 s).
game::RestaurantData lateArrivals(std::vector<std::vector<int>> orders) {
  game::RestaurantData d = game::burgerData();
  d.levels.assign(30, game::LevelTable{90, std::move(orders), {1, 15}});
  return d;
}

// The kitchen fixture with its own game and end overlay, which keep what the engine hands them.
class ShiftEngineTest : public KitchenFixture {
 protected:
  void SetUp() override {
    KitchenFixture::SetUp();
    captured() = {};
    pv::rt().scenes.registerScene("game", [] { return std::make_unique<EmptyScene>(); });
    pv::rt().scenes.registerScene("ov_end_level", [] { return std::make_unique<CaptureOverlay>(); });
  }

  // Enters the restaurant and returns the virtual time at which its shift started.
  std::int64_t start(const game::RestaurantData& data) { return KitchenFixture::start(data, &game::makeBurgerKitchen); }
  void release(Point p) {
    move(p);
    lift(p);
  }
  // Carries an item to each serving zone in turn.
  void offer(Point item) {
    for (const Point& z : kZone) {
      press(item);
      release(z);
    }
  }
  int count(const std::string& text, std::int64_t from = 0) const {
    int n = 0;
    for (const auto& [t, l] : lines_)
      if (l == text && t >= from) ++n;
    return n;
  }
  std::int64_t timeOf(const std::string& text) const {
    for (const auto& [t, l] : lines_)
      if (l == text) return t;
    return -1;
  }
};

TEST_F(ShiftEngineTest, DeadlineBooksAnOrderCompletedInItsLastSecond) {
  const std::int64_t before = game::player.totalcash;
  const std::int64_t t0 = start(lateArrivals({{9}, {9}}));
  advanceTo(t0 + 30000);
  tap(kTap[1]);
  // The second customer ordered about 16-17 s after the start delay; its patience lasts to ~36 s.
  advanceTo(t0 + 39500);
  offer(kCup[1]);
  ASSERT_EQ(count("ISORDERCORRECT"), 1);
  advanceTo(t0 + 40600);
  EXPECT_EQ(count("GAME OVER"), 1);
  EXPECT_EQ(count("checkEndLevel"), 1);
  ASSERT_EQ(captured().shown, 1);
  const pv::Params& p = captured().params;
  EXPECT_EQ(p.get("earnings"), 16);
  EXPECT_EQ(p.get("cust_served"), 1);
  EXPECT_EQ(p.get("cust_lost"), 1);
  EXPECT_EQ(p.get("total_earnings"), p.get("earnings") + p.get("tips"));
  EXPECT_EQ(p.get("cur_balance"), 16);
  EXPECT_EQ(game::restoNumber(1, "totalCash"), 16);
  EXPECT_EQ(game::player.totalcash, before + static_cast<std::int64_t>(p.get("total_earnings")));
  // Nothing of the shift runs on after the end: no reaction, no second collection.
  advanceTo(t0 + 50000);
  EXPECT_EQ(count("customerWalkOut pos = \t1", t0 + 40000) + count("customerWalkOut pos = \t2", t0 + 40000) +
                count("customerWalkOut pos = \t3", t0 + 40000),
            0);
  EXPECT_EQ(count("checkCash"), 1);
}

TEST_F(ShiftEngineTest, AfterTheEndBeganDishesAreRefusedAndTheBackButtonIsHarmless) {
  (*game::player.upgrades)["resto1"]["cdispenser"] = 3;
  const std::int64_t before = game::player.totalcash;
  const std::int64_t t0 = start(lateArrivals({{9}, {9, 9}}));
  advanceTo(t0 + 30000);
  tap(kTap[0]);
  tap(kTap[1]);
  advanceTo(t0 + 39000);
  offer(kCup[1]);
  ASSERT_EQ(count("ISORDERCORRECT"), 1);
  // A second cup is held while the deadline passes, and released on every customer afterwards.
  press(kCup[0]);
  advanceTo(t0 + 40030);
  const std::int64_t end = timeOf("checkEndLevel");
  ASSERT_GT(end, 0);
  release(kZone[0]);
  for (const Point& z : {kZone[1], kZone[2]}) {
    press(kCup[0]);
    release(z);
  }
  EXPECT_EQ(count("ISORDERCORRECT", end), 0);
  // Back inside the 100 ms before the overlay: the shift is stopped once, the map slides in, and a
  // transition that is not the shift's runs on.
  auto other = pv::newRect(0, 0, 10, 10);
  pv::Tween tw;
  tw.x = 100;
  tw.time = 2000;
  const pv::TransitionId othersTween = pv::rt().transitions.to(other, tw, pv::kProgramOwner);
  tap(kBack);
  EXPECT_TRUE(pv::rt().transitions.isActive(othersTween));
  advanceTo(t0 + 40600);
  EXPECT_EQ(count("clearVariables"), 1);
  ASSERT_EQ(captured().shown, 1);
  EXPECT_EQ(captured().params.get("earnings"), 0);
  EXPECT_EQ(captured().params.get("cust_served"), 0);
  EXPECT_EQ(game::player.totalcash, before + static_cast<std::int64_t>(captured().params.get("total_earnings")));
  const json* saved = game::settings().get("player.totalcash");
  ASSERT_NE(saved, nullptr);
  EXPECT_EQ(saved->get<std::int64_t>(), game::player.totalcash);
  EXPECT_EQ(pv::rt().scenes.getSceneName("current"), "game");
  EXPECT_FALSE(pv::rt().scenes.inTransition());
}

// The first customer is served at once and walks out while the second one is still walking in: the
// shift waits for the second customer instead of ending before that customer orders.
TEST_F(ShiftEngineTest, TheEndWaitsForACustomerWalkingIn) {
  for (int gap : {3, 4, 5, 6}) {
    SCOPED_TRACE("second customer after " + std::to_string(gap) + " s");
    TearDown();
    SetUp();
    game::LevelTable level{90, {{9}, {9}}, {1, gap}};
    game::RestaurantData d = game::burgerData();
    d.levels.assign(30, level);
    const std::int64_t t0 = start(d);
    tap(kTap[1]);  // the cup is ready at 5 s, before the first customer has ordered
    advanceTo(t0 + 6500);
    offer(kCup[1]);
    ASSERT_EQ(count("ISORDERCORRECT"), 1);
    advanceTo(t0 + 60000);
    EXPECT_EQ(count("doOrderRoutine1") + count("doOrderRoutine2") + count("doOrderRoutine3"), 2);
    ASSERT_EQ(captured().shown, 1);
    EXPECT_EQ(captured().params.get("cust_served") + captured().params.get("cust_lost"), 2);
  }
}

// The display object of that name under `group`, or nullptr.
pv::DisplayObject* findNamed(const pv::Group& group, const std::string& name) {
  for (const auto& child : group.children()) {
    if (child->name == name) return child.get();
    if (auto* g = dynamic_cast<const pv::Group*>(child.get()))
      if (auto* found = findNamed(*g, name)) return found;
  }
  return nullptr;
}

// Carried cups and fries portions are drawn over every other device while held.
TEST_F(ShiftEngineTest, ACarriedCupOrPortionPassesOverTheOtherDevices) {
  game::setRestoNumber(1, "maxLevelReached", 14);
  const std::int64_t t0 = start(lateArrivals({{9}, {9}}));
  tap(kTap[1]);
  tap(kFryer);
  advanceTo(t0 + 5500);
  pv::Scene* scene = pv::rt().scenes.getScene("game_station_1");
  ASSERT_NE(scene, nullptr);
  for (const auto& [name, at] : {std::pair<std::string, Point>{"cola2", kCup[1]}, {"fries1", kFries1}}) {
    SCOPED_TRACE(name);
    pv::DisplayObject* item = findNamed(scene->view(), name);
    ASSERT_NE(item, nullptr);
    ASSERT_TRUE(item->isVisible);
    press(at);
    const pv::Group* layer = item->parent();
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->children().back().get(), item);
    release(at);
  }
}

TEST(ShiftRules, StarsAreCountedInWholeNumbers) {
  struct Case {
    int earnings, target, stars;
  };
  const Case cases[] = {{44, 90, 0},   {45, 90, 1},   {62, 90, 1},   {63, 90, 2},  {87, 90, 2},   {88, 90, 3},
                        {50, 100, 1},  {70, 100, 2},  {96, 100, 2},  {97, 100, 3}, {300, 150, 3}, {0, 90, 0},
                        {225, 450, 1}, {315, 450, 2}, {435, 450, 2}, {436, 450, 3}};
  for (const Case& c : cases)
    EXPECT_EQ(game::starsForEarnings(c.earnings, c.target), c.stars) << c.earnings << " of " << c.target;
}

TEST(ShiftRules, PricesFollowTheUpgradesTheirRecipesName) {
  game::player.upgrades = std::make_shared<json>(game::defaultUpgrades());
  const game::RestaurantData& d = game::burgerData();
  auto pricesInMenuOrder = [&] {
    auto prices = game::recipePrices(d);
    std::vector<int> out;
    for (const auto& m : d.menu) out.push_back(prices[m.name]);
    return out;
  };
  EXPECT_EQ(pricesInMenuOrder(), (std::vector<int>{22, 27, 32, 27, 11, 20, 10, 30, 16, 20}));
  for (auto& [item, level] : (*game::player.upgrades)["resto1"].items()) level = 3;
  EXPECT_EQ(pricesInMenuOrder(), (std::vector<int>{26, 34, 42, 34, 19, 26, 16, 39, 18, 23}));
}

}  // namespace
}  // namespace shifttest
