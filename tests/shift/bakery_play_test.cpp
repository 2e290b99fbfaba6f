// Bakery shifts played through the real program headless: each dish served through the touch path,
// level 1 played perfectly, the four levels whose target every order could not reach, and the
// level bot on all 30 levels; results read from the saved record and the console.
#include <gtest/gtest.h>

#include <string>

#include "bakery_bot.h"
#include "bakery_places.h"
#include "shift_runner.h"

namespace shifttest {
namespace {

using namespace shifttest::bakery;
using nlohmann::json;

constexpr int kBakery = 4;

// Plays `script` on `level` with the devices of that level open and the given upgrades.
RunResult playBakery(const std::string& dir, const Script& script, int level, const Upgrades& upgrades = {},
                     unsigned seed = 1) {
  Profile p;
  p.restaurant = kBakery;
  p.maxLevelReached = level - 1;
  for (const auto& [item, lv] : upgrades) p.upgrades[item] = lv;
  seedProfile(dir, p);
  return play(dir, script, level, seed, kBakery);
}

const Upgrades kEveryItemAtThree = {{"cakebatter", 3},  {"coffee", 3},    {"coffeedispenser", 3},
                                    {"oven", 3},        {"tables", 3},    {"icingvanilla", 3},
                                    {"icingcherry", 3}, {"icedlatte", 3}, {"lattedispenser", 3}};

// Each dish made and carried the way a player does it, to the level's first customer, who orders
// only that dish; a new profile's prices.
TEST(BakeryPlay, EachDishIsServedThroughTheTouchPath) {
  auto cake = [](const char* icing, bool viaSlot) {
    Script s;
    s.wait(200).tap(kCakePile);
    if (icing) s.drag(std::string(icing) == "vanilla" ? kVanilla : kCherry, kSlotCentre[0]);
    s.drag(kSlot[0], kOven).wait(5800);
    if (viaSlot) {
      // Put down on slot 3 first (x 241 lies in its range alone), then carried from there.
      s.drag(kOven, {kOnlySlotX[2], kSlotDropY}).offer(kSlot[2]);
    } else {
      for (const Point& z : kOvenZone) s.drag(kOven, z);
    }
    return s;
  };
  struct Case {
    const char* dish;
    int level;  // whose first customer orders only this dish
    Script script;
    long price;
  };
  const Case cases[] = {
      {"plain cake from the oven", 1, cake(nullptr, false), 21},
      {"vanilla cake from a slot", 5, cake("vanilla", true), 26},
      {"cherry cake from the oven", 11, cake("cherry", false), 26},
      {"cupcake", 16, Script().wait(6000).offer(kCupcakePile), 10},
      {"iced drink", 19, Script().wait(200).tap(kIcedDispenser).wait(5800).offer(kIcedCup[0]), 15},
      {"coffee", 3, Script().wait(200).tap({kCoffeeX1[0], kCoffeeY}).wait(5800).offer({kCoffeeX1[0], kCoffeeY}), 16},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dish);
    const std::string dir = freshDir("level" + std::to_string(c.level));
    RunResult r = playBakery(dir, Script(c.script).wait(200000), c.level);
    ASSERT_EQ(r.status, 0);
    EXPECT_EQ(r.count("ISORDERCORRECT"), 1);
    const json rec = restaurantRecord(dumpSave(dir), kBakery);
    EXPECT_EQ(num(rec, "totalCash"), c.price);
    EXPECT_EQ(num(rec, "totalHappyCust"), 1);
  }
}

// Level 1 with a new profile: three plain cakes and two coffees, worth 95 coins against a target of
// 90, fill the goals bar; the shift ends at the last customer's walk-off.
TEST(BakeryPlay, LevelOnePlayedPerfectlyEarnsNinetyFiveCoinsAndThreeStars) {
  const std::string dir = freshDir("level1");
  RunResult r = playBakery(dir, bakeryBot(1, {}), 1);
  ASSERT_EQ(r.status, 0);
  EXPECT_TRUE(r.has("TIMEND\t75000"));
  EXPECT_TRUE(r.has("star count = \t3"));
  EXPECT_EQ(r.count("checkEndLevel"), 1);
  EXPECT_FALSE(r.has("GAME OVER"));
  const json save = dumpSave(dir);
  expectLevelOnePlayedPerfectly(save, kBakery, 95, 3);
}

// Levels 18, 21, 23 and 25 could never give a star against a target of 450: every order served at
// the highest upgrades earns 202, 223, 210 and 223. At 400 each gives one star and opens the next.
TEST(BakeryPlay, FullyServedHardLevelsGiveOneStarAtTheHighestUpgrades) {
  struct Case {
    int level;
    long earnings;
  };
  for (const Case c : {Case{18, 202}, Case{21, 223}, Case{23, 210}, Case{25, 223}}) {
    SCOPED_TRACE("level " + std::to_string(c.level));
    const std::string dir = freshDir("level" + std::to_string(c.level));
    RunResult r = playBakery(dir, bakeryBot(c.level, kEveryItemAtThree), c.level, kEveryItemAtThree);
    ASSERT_EQ(r.status, 0);
    EXPECT_TRUE(r.has("star count = \t1"));
    const json rec = restaurantRecord(dumpSave(dir), kBakery);
    EXPECT_EQ(num(rec, "totalCash"), c.earnings);
    EXPECT_EQ(num(rec, "totalLostCust"), 0);
    EXPECT_EQ(starsOf(rec, c.level), 1);
    EXPECT_EQ(num(rec, "maxLevelReached"), c.level);
  }
}

// The level bot finishes the bakery: at least one star on every level at the upgrades a player has
// bought by then, so every level opens the next and level 30 finishes the restaurant.
TEST(BakeryPlay, TheLevelBotEarnsAStarOnEveryLevel) {
  for (int level = 1; level <= 30; ++level) {
    SCOPED_TRACE("level " + std::to_string(level));
    const std::string dir = freshDir("level" + std::to_string(level));
    const Upgrades bought = upgradesBoughtBy(level);
    RunResult r = playBakery(dir, bakeryBot(level, bought), level, bought);
    ASSERT_EQ(r.status, 0);
    const json rec = restaurantRecord(dumpSave(dir), kBakery);
    EXPECT_GE(starsOf(rec, level), 1);
    EXPECT_EQ(num(rec, "maxLevelReached"), level);
  }
}

}  // namespace
}  // namespace shifttest
