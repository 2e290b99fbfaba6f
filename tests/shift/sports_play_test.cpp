// Shifts of the sports bar played through the real program headless by its level bot; the results
// are read from the saved profile and the console.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <string>

#include "shift_runner.h"
#include "sports_bot.h"

namespace shifttest {
namespace {

using nlohmann::json;

constexpr int kSports = 6;

const std::map<std::string, int> kNewProfile{{"corndog", 1}, {"water", 1}, {"tables", 1}};

TEST(SportsPlay, LevelOnePlayedPerfectlyEarnsItsNinetyFiveCoins) {
  const std::string dir = freshDir("save");
  Profile p;
  p.restaurant = kSports;
  seedProfile(dir, p);
  RunResult r = play(dir, sports::levelBot(1, kNewProfile), 1, 1, kSports);
  ASSERT_EQ(r.status, 0);
  EXPECT_TRUE(r.has("TIMEND\t75000"));
  EXPECT_EQ(r.count("ISORDERCORRECT"), 5);
  EXPECT_EQ(r.count("checkEndLevel"), 1);
  const json save = dumpSave(dir);
  // Three single corndogs at 21 and two bottles of water at 16.
  expectLevelOnePlayedPerfectly(save, kSports, 95, 3);
}

// Every level from the progress that opens it with nothing bought, and the levels of each new
// device with everything bought (the fryers at their fastest).
TEST(SportsPlay, TheLevelBotEarnsAStarOnEveryLevel) {
  const std::map<std::string, int> maxed = [] {
    std::map<std::string, int> m;
    for (const char* item : {"corndog", "brocolli", "donutbatter", "donutfryer", "donutglaze", "chipsfryer", "mustard",
                             "donutsprinkles", "water", "tables"})
      m[item] = 3;
    return m;
  }();
  for (const auto* upgrades : {&kNewProfile, &maxed}) {
    for (int level = 1; level <= 30; ++level) {
      if (upgrades == &maxed && level != 4 && level != 8 && level != 10 && level != 15 && level != 21) continue;
      SCOPED_TRACE("level " + std::to_string(level) + (upgrades == &maxed ? " with every upgrade" : ""));
      const std::string dir = freshDir("level" + std::to_string(level));
      Profile p;
      p.restaurant = kSports;
      p.maxLevelReached = level - 1;
      p.upgrades = json(*upgrades);
      seedProfile(dir, p);
      RunResult r = play(dir, sports::levelBot(level, *upgrades), level, static_cast<unsigned>(level), kSports);
      ASSERT_EQ(r.status, 0);
      const json rec = restaurantRecord(dumpSave(dir), kSports);
      EXPECT_GE(starsOf(rec, level), 1);
      EXPECT_EQ(num(rec, "totalLostCust"), 0);
      EXPECT_EQ(num(rec, "maxLevelReached"), level);
    }
  }
}

TEST(SportsPlay, TheMapEntersTheSportsBarOnceTheSeafoodRestaurantIsFinished) {
  const std::string dir = freshDir("save");
  Profile p;
  p.restaurant = 5;
  p.maxLevelReached = 30;
  seedProfile(dir, p);
  // Area 6, its card's Play button, level 1 of the chooser.
  Script s;
  s.wait(1000).tap({396, 172}).wait(600).tap({240, 275}).wait(1000).tap({80, 105}).wait(1000);
  const std::string path = dir + "/../map_script.txt";
  std::ofstream(path) << s.text();
  RunResult r =
      runPantovia("--headless --script '" + path + "' --save-dir '" + dir + "' --start-time 2027-01-03T10:00:00");
  ASSERT_EQ(r.status, 0);
  EXPECT_EQ(r.count("start game"), 1);
  EXPECT_TRUE(r.has("TIMEND\t75000"));
}

}  // namespace
}  // namespace shifttest
