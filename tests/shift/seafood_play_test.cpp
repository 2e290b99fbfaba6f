// Shifts of the seafood restaurant played through the real program headless: level 1 played
// perfectly, each dish made and served by touch, and the level bot on every level (run by hand).
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "restaurants/seafood/seafood_data.h"
#include "seafood_bot.h"
#include "seafood_places.h"
#include "shift_runner.h"

namespace shifttest {
namespace {

using nlohmann::json;
using namespace seafood;

constexpr int kSeafood = 5;

TEST(SeafoodPlay, LevelOnePlayedPerfectlyEarnsItsNinetyThreeCoins) {
  const std::string dir = freshDir("save");
  Profile p;
  p.restaurant = kSeafood;
  seedProfile(dir, p);
  RunResult r = play(dir, levelBot(1), 1, 1, kSeafood);
  ASSERT_EQ(r.status, 0);
  EXPECT_EQ(r.count("ISORDERCORRECT"), 5);
  EXPECT_TRUE(r.has("TIMEND\t75000"));
  EXPECT_TRUE(r.has("star count = \t3"));
  const json save = dumpSave(dir);
  // Three salmon plates at 21 and two teas at 15.
  expectLevelOnePlayedPerfectly(save, kSeafood, 93, 3);
  EXPECT_EQ(save["player.achievements"]["orders_50"]["progress"], 5);
}

// Each dish made from its devices and carried to the first customer of a level whose first order is
// that dish alone, before the second customer comes: the one payment is the dish's price.
TEST(SeafoodPlay, EachDishIsMadeAndServedByTouch) {
  // A plate on slot 1 and a salmon on it once it is cooked; then rice and salad as the dish asks.
  auto salmonPlate = [](bool rice, bool salad) {
    return [rice, salad](Script& s) {
      s.tap(kPlateStack).tap(kSalmonBin).wait(5500).drag(kPan[0], kSlot[0]);
      if (salad) s.drag(kSalad, kSlot[0]);
      if (rice) s.drag(kRice, kRiceAim[0]);
    };
  };
  struct Case {
    const char* dish;
    int level, price;
    std::function<void(Script&)> make;
    Point serve;
  };
  const Case cases[] = {
      {"salmon_only", 1, 21, salmonPlate(false, false), kSlot[0]},
      {"salmon_rice", 5, 26, salmonPlate(true, false), kSlot[0]},
      {"salmon_salad", 11, 26, salmonPlate(false, true), kSlot[0]},
      {"salmon_everything", 16, 31, salmonPlate(true, true), kSlot[0]},
      {"soup", 19, 15, [](Script& s) { s.tap(kSoupPot).wait(5500); }, kBowl1},
      {"tea", 3, 15, [](Script& s) { s.drag(kTeapot, kPour[0]).wait(5500); }, kCup[0]},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dish);
    ASSERT_EQ(game::seafoodData().dishName(game::seafoodData().level(c.level).orders[0][0]), c.dish);
    const std::string dir = freshDir(c.dish);
    Profile p;
    p.restaurant = kSeafood;
    p.maxLevelReached = c.level - 1;
    seedProfile(dir, p);
    Script s(kZone);
    c.make(s);
    s.offer(c.serve).wait(200000);
    RunResult r = play(dir, s, c.level, 1, kSeafood);
    ASSERT_EQ(r.status, 0);
    EXPECT_EQ(r.count("ISORDERCORRECT"), 1);
    const json rec = restaurantRecord(dumpSave(dir), kSeafood);
    EXPECT_EQ(num(rec, "totalCash"), c.price);
    EXPECT_EQ(num(rec, "totalHappyCust"), 1);
  }
}

// The level bot on all 30 levels in turn, as one player would play them: each level after the one
// before, buying price upgrades with the coins earned so far.
TEST(SeafoodBot, EveryLevelEarnsAStarWithTheUpgradesBoughtOnTheWay) {
  json upgrades = {{"salmon", 1}, {"fryer", 1}, {"rice", 0}, {"salad", 0}, {"soup", 0}, {"tea", 0}, {"tables", 1}};
  long coins = 500;
  std::string report;
  for (int level = 1; level <= 30; ++level) {
    const std::string dir = freshDir("level" + std::to_string(level));
    Profile p;
    p.restaurant = kSeafood;
    p.maxLevelReached = level - 1;
    p.upgrades = upgrades;
    seedProfile(dir, p);
    RunResult r = play(dir, levelBot(level, upgrades), level, static_cast<unsigned>(level), kSeafood);
    ASSERT_EQ(r.status, 0);
    const json rec = restaurantRecord(dumpSave(dir), kSeafood);
    const int stars = starsOf(rec, level);
    EXPECT_GE(stars, 1) << "level " << level;
    coins += num(rec, "totalCash") + num(rec, "totalTips");
    report += " " + std::to_string(level) + ":" + std::to_string(stars);
    // The shop's price items as they open, 200 coins a level, then better tables at 400.
    for (const auto& [item, opens, cost] :
         {std::tuple{"salmon", 0, 200}, std::tuple{"tea", 0, 200}, std::tuple{"rice", 3, 200},
          std::tuple{"salad", 7, 200}, std::tuple{"soup", 14, 200}, std::tuple{"tables", 0, 400}})
      while (level >= opens && upgrades[item].get<int>() < 3 && coins >= cost) {
        upgrades[item] = upgrades[item].get<int>() + 1;
        coins -= cost;
      }
  }
  std::printf("seafood bot stars by level:%s\nupgrades at the end: %s\n", report.c_str(), upgrades.dump().c_str());
}

}  // namespace
}  // namespace shifttest
