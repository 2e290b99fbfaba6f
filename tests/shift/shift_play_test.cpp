// Shifts of the burger restaurant played through the real program headless; the results are read
// from the saved profile and the console.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>

#include "burger_places.h"
#include "core/settings.h"
#include "shift_runner.h"

namespace shifttest {
namespace {

using nlohmann::json;

// Plays levels that order only burgers and colas: each cycle puts a bun and a patty on, fills a
// cola, then offers the burger and the cup to every customer and trashes a patty left over.
Script burgerAndColaBot(int cycles) {
  Script s;
  s.wait(4000);
  for (int c = 0; c < cycles; ++c) {
    s.tap(kBreadLeft).tap(kMeatLeft).tap(kTap[1]).wait(5200);
    s.drag(kGrill1, kBurgerPlate1).offer(kBurgerPlate1).drag(kGrill1, kTrash);
    s.offer(kCup[1]);
  }
  return s.wait(30000);
}

TEST(ShiftPlay, PerfectLevelsEarnThreeStarsAndOpenTheNext) {
  struct Case {
    int level, customers, dishes;
  };
  for (const Case c : {Case{1, 5, 5}, Case{2, 7, 9}}) {
    SCOPED_TRACE("level " + std::to_string(c.level));
    const std::string dir = freshDir("level" + std::to_string(c.level));
    Profile p;
    p.maxLevelReached = c.level - 1;
    seedProfile(dir, p);
    RunResult r = play(dir, burgerAndColaBot(16), c.level, 3);
    ASSERT_EQ(r.status, 0);
    EXPECT_EQ(r.count("ISORDERCORRECT"), c.dishes);
    EXPECT_TRUE(r.has("star count = \t3"));
    EXPECT_EQ(r.count("checkEndLevel"), 1);
    const json save = dumpSave(dir);
    const json rec = burgerRecord(save);
    EXPECT_EQ(num(rec, "totalHappyCust"), c.customers);
    EXPECT_EQ(num(rec, "totalLostCust"), 0);
    EXPECT_EQ(num(rec, "maxLevelReached"), c.level);
    EXPECT_EQ(starsOf(rec, c.level), 3);
    EXPECT_EQ(num(rec, "totalStars"), 3);
    // The wallet gets earnings and tips; the restaurant total only the earnings.
    EXPECT_EQ(num(save, "player.totalcash"), 500 + num(rec, "totalCash") + num(rec, "totalTips"));
    EXPECT_EQ(num(rec, "totalFemaleCust") + num(rec, "totalMaleCust"), c.customers);
    EXPECT_EQ(save["player.achievements"]["firstSale"]["progress"], 1);
    EXPECT_EQ(save["player.achievements"]["orders_50"]["progress"], c.customers);
  }
}

TEST(ShiftPlay, NobodyServedEndsAtTheLastWalkOffWithNoStars) {
  const std::string dir = freshDir("save");
  seedProfile(dir, Profile{});
  RunResult r = play(dir, Script().wait(90000), 1);
  ASSERT_EQ(r.status, 0);
  EXPECT_EQ(r.count("checkEndLevel"), 1);
  // The last sad walk-off ends level 1 before its 76 s deadline, which then never fires.
  EXPECT_FALSE(r.has("GAME OVER"));
  EXPECT_TRUE(r.has("TIMEND\t76000"));
  EXPECT_EQ(r.count("customerWalkOut pos = \t1") + r.count("customerWalkOut pos = \t2") +
                r.count("customerWalkOut pos = \t3"),
            5);
  const json save = dumpSave(dir);
  const json rec = burgerRecord(save);
  EXPECT_EQ(num(rec, "totalLostCust"), 5);
  EXPECT_EQ(num(rec, "totalHappyCust"), 0);
  EXPECT_EQ(num(rec, "totalMissedTips"), 25);
  EXPECT_EQ(num(rec, "maxLevelReached"), 0);
  EXPECT_EQ(starsOf(rec, 1), 0);
  EXPECT_EQ(num(save, "player.totalcash"), 500);
}

TEST(ShiftPlay, BackButtonLeavesWithoutSavingTheShift) {
  struct Case {
    const char* name;
    Script before;
    bool served;
  };
  const Case cases[] = {{"start delay", Script().wait(1000), false},
                        {"mid-shift",
                         Script()
                             .wait(4000)
                             .tap(kBreadLeft)
                             .tap(kMeatLeft)
                             .tap(kTap[1])
                             .wait(5200)
                             .drag(kGrill1, kBurgerPlate1)
                             .offer(kBurgerPlate1)
                             .offer(kCup[1])
                             .wait(500),
                         true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string dir = freshDir(c.name[0] == 's' ? "delay" : "mid");
    seedProfile(dir, Profile{});
    Script s = c.before;
    s.line("press " + std::to_string(kBack.x) + " " + std::to_string(kBack.y))
        .wait(100)
        .line("release " + std::to_string(kBack.x) + " " + std::to_string(kBack.y))
        .wait(90000);
    RunResult r = play(dir, s, 1);
    ASSERT_EQ(r.status, 0);
    EXPECT_TRUE(r.has("backButtonEvent"));
    EXPECT_EQ(r.count("clearVariables"), 1);
    EXPECT_FALSE(r.has("checkEndLevel"));
    EXPECT_FALSE(r.has("GAME OVER"));
    EXPECT_EQ(r.has("startDay"), c.served);
    const json save = dumpSave(dir);
    const json rec = burgerRecord(save);
    EXPECT_EQ(num(rec, "totalCash"), 0);
    EXPECT_EQ(num(rec, "totalHappyCust"), 0);
    EXPECT_EQ(num(save, "player.totalcash"), 500);
    EXPECT_EQ(num(save, "player.xp"), 0);
    // Achievement steps are saved as orders are served, even in a shift left early.
    EXPECT_EQ(save["player.achievements"]["firstSale"]["progress"], c.served ? 1 : 0);
  }
}

// An app in the background does not play on: a shift sent away with a patty on the grill and
// customers waiting, for longer than any patience or cooking time, goes on at its return exactly as
// if it had never been away. Nobody is lost, nothing burns, and the shift books what the same play
// without the time away books.
TEST(ShiftPlay, AShiftAwayStandsStillAndGoesOnAtItsReturn) {
  auto bot = [](bool away) {
    Script s;
    s.wait(4000);
    for (int c = 0; c < 16; ++c) {
      s.tap(kBreadLeft).tap(kMeatLeft).tap(kTap[1]).wait(2600);
      // Away mid-cook, at the second round (customers at the counter) and again at the last.
      if (away && (c == 1 || c == 15)) s.line("suspend").wait(600000).line("resume");
      s.wait(2600);
      s.drag(kGrill1, kBurgerPlate1).offer(kBurgerPlate1).drag(kGrill1, kTrash);
      s.offer(kCup[1]);
    }
    return s.wait(30000);
  };
  json records[2];
  std::vector<std::string> shiftLines[2];
  for (int away = 0; away < 2; ++away) {
    SCOPED_TRACE(away ? "away" : "never away");
    const std::string dir = freshDir(away ? "away" : "here");
    seedProfile(dir, Profile{});
    RunResult r = play(dir, bot(away), 1, 3);
    ASSERT_EQ(r.status, 0);
    EXPECT_EQ(r.count("ISORDERCORRECT"), 5);
    EXPECT_EQ(r.count("checkEndLevel"), 1);
    records[away] = burgerRecord(dumpSave(dir));
    EXPECT_EQ(num(records[away], "totalLostCust"), 0);
    EXPECT_EQ(num(records[away], "totalHappyCust"), 5);
    // What the shift printed, without the lifecycle's own lines (game network, notifications).
    for (const std::string& l : r.lines)
      if (l.find("customer") != std::string::npos || l.find("TIME") != std::string::npos ||
          l.find("ORDER") != std::string::npos || l.find("star") != std::string::npos)
        shiftLines[away].push_back(l);
  }
  EXPECT_EQ(records[1], records[0]);
  EXPECT_EQ(shiftLines[1], shiftLines[0]);
  EXPECT_FALSE(shiftLines[0].empty());
}

TEST(ShiftPlay, CompletedOrdersRaiseThePlayerLevelOnce) {
  const std::string dir = freshDir("save");
  Profile p;
  p.xp = 95;
  seedProfile(dir, p);
  RunResult r = play(dir, burgerAndColaBot(16), 1, 3);
  ASSERT_EQ(r.status, 0);
  const json save = dumpSave(dir);
  ASSERT_EQ(num(burgerRecord(save), "totalHappyCust"), 5);
  // 95 + 10 leaves level 1 (100) with 5; four more orders give 45 of level 2's 115.
  EXPECT_EQ(num(save, "player.level"), 2);
  EXPECT_EQ(num(save, "player.xp"), 45);
}

TEST(ShiftPlay, ReplayWithFewerStarsKeepsTheBest) {
  const std::string dir = freshDir("save");
  Profile p;
  p.maxLevelReached = 1;
  p.level = 1;
  p.starsOfLevel = 3;
  seedProfile(dir, p);
  RunResult r = play(dir, Script().wait(90000), 1);
  ASSERT_EQ(r.status, 0);
  EXPECT_TRUE(r.has("star count = \t0"));
  const json rec = burgerRecord(dumpSave(dir));
  EXPECT_EQ(starsOf(rec, 1), 3);
  EXPECT_EQ(num(rec, "totalStars"), 0);
  EXPECT_EQ(num(rec, "maxLevelReached"), 1);
}

// Each upgrade's effect on a device time and on the dish price: a first order is served with an
// item taken just after the upgraded time, and cannot be served with one reached for before it.
TEST(ShiftPlay, UpgradesSetDeviceTimesAndPrices) {
  enum Device { Patty, Sausage, Fries, Cola, ColaTap1 };
  struct Case {
    const char* name;
    json upgrades;
    int maxLevel, level;
    Device device;
    long readyMs;
    long price;  // 0: never served
  };
  const Case cases[] = {
      {"patty default", json::object(), 0, 1, Patty, 5000, 22},
      {"patties 2 fryer 2", {{"patties", 2}, {"fryer", 2}}, 0, 1, Patty, 4000, 23},
      {"patties 3 fryer 3", {{"patties", 3}, {"fryer", 3}}, 0, 1, Patty, 3000, 24},
      {"sausage default", json::object(), 4, 5, Sausage, 5500, 20},
      {"sausages 3 fryer 3", {{"sausages", 3}, {"fryer", 3}}, 4, 5, Sausage, 3000, 23},
      // Both portions are served: one completes the fries order, the other goes with the cola.
      {"fries default", json::object(), 14, 15, Fries, 5000, 20 + 20 + 16},
      {"deepfryer 3 fries 2", {{"deepfryer", 3}, {"fries", 2}}, 14, 15, Fries, 3200, 22 + 22 + 16},
      {"cola default", json::object(), 0, 3, Cola, 5000, 16},
      {"cdispenser 2", {{"cdispenser", 2}}, 0, 3, Cola, 4500, 16},
      {"cdispenser 3 cola 3", {{"cdispenser", 3}, {"cola", 3}}, 0, 3, Cola, 4000, 18},
      {"cdispenser 1 left tap", json::object(), 0, 3, ColaTap1, 5000, 0},
      {"cdispenser 0 left tap", {{"cdispenser", 0}}, 0, 3, ColaTap1, 5000, 16},
  };
  for (const Case& c : cases) {
    for (const bool early : {true, false}) {
      SCOPED_TRACE(std::string(c.name) + (early ? " early" : " ready"));
      const std::string dir = freshDir(std::string(c.name) + (early ? "_early" : "_ready"));
      Profile p;
      p.upgrades = c.upgrades;
      p.maxLevelReached = c.maxLevel;
      seedProfile(dir, p);
      // The first customer has ordered by 6.5 s; the device starts then.
      Script s;
      s.wait(6500);
      // Early by more than the offers of the item take together (three drags each, two portions
      // of fries), so none of them finds the item.
      const long take = c.readyMs + (early ? (c.device == Fries ? -800 : -450) : 150);
      switch (c.device) {
        case Patty:
          s.tap(kBreadLeft).tap(kMeatLeft).wait(take).drag(kGrill1, kBurgerPlate1).offer(kBurgerPlate1);
          break;
        case Sausage:
          s.tap(kBreadRight).tap(kMeatRight).wait(take).drag(kSausage1, kHotdogPlate1).offer(kHotdogPlate1);
          break;
        case Fries:
          // Level 15 opens with [cola fries], [blt], [fries]: whichever of the two fries orders
          // stands in the lower zone takes the first portion, the other the second; the cola
          // (5000 ms) then completes the first order.
          s.tap(kTap[1]).tap(kFryer).wait(take).offer(kFries1).offer(kFries2).wait(5200 - take).offer(kCup[1]);
          break;
        case Cola:
          s.tap(kTap[1]).wait(take).offer(kCup[1]);
          break;
        case ColaTap1:
          s.tap(kTap[0]).wait(take).offer(kCup[0]);
          break;
      }
      s.wait(90000);
      RunResult r = play(dir, s, c.level);
      ASSERT_EQ(r.status, 0);
      const long expected = early ? 0 : c.price;
      EXPECT_EQ(num(burgerRecord(dumpSave(dir)), "totalCash"), expected);
    }
  }
}

TEST(ShiftPlay, CustomersComeTheSameWhateverIsSaved) {
  // The same seed and touches, once with every serve saving an achievement step and once with all
  // of them already done, so nothing is saved until the end.
  auto customers = [](bool achievementsDone) {
    const std::string dir = freshDir(achievementsDone ? "done" : "fresh");
    seedProfile(dir, Profile{});
    if (achievementsDone) {
      auto& st = game::settings();
      st.setDirectory(dir);
      st.load();
      auto achievements = st.getTable("player.achievements");
      for (auto& [key, rec] : achievements->items()) rec["progress"] = 1000;
      st.set("player.achievements", achievements);
      st.reset();
    }
    RunResult r = play(dir, burgerAndColaBot(16), 2, 5);
    EXPECT_EQ(r.status, 0);
    std::vector<std::string> placed;
    for (const auto& l : r.lines)
      if (l.rfind("customerWalkIn", 0) == 0 || l.rfind("doOrderRoutine", 0) == 0 || l.rfind("ISORDERCORRECT", 0) == 0)
        placed.push_back(l);
    return placed;
  };
  const auto saving = customers(false);
  EXPECT_GT(std::count(saving.begin(), saving.end(), "ISORDERCORRECT"), 3);
  EXPECT_EQ(customers(true), saving);
}

TEST(ShiftPlay, ADirectStartIsNotCoveredByTheFreeSpinAndBooksTheLevelsItSkipped) {
  const std::string dir = freshDir("save");
  Profile p;
  p.lastRewardDate = "122027";  // yesterday's: a free spin is due
  seedProfile(dir, p);
  // Level 2 straight from a new profile, played to three stars; then to the map and the wheel.
  Script s = burgerAndColaBot(16);
  s.tap({450, 22}).wait(1000);   // end of shift: close, to the level chooser
  s.tap({55, 275}).wait(1500);   // Home: the map, whose free-spin message opens 500 ms in
  s.tap({380, 94}).wait(600);    // the message's close button
  s.tap({267, 180}).wait(600);   // the wheel
  s.tap({420, 292}).wait(40000); // the free spin
  RunResult r = play(dir, s, 2, 3);
  ASSERT_EQ(r.status, 0);
  EXPECT_TRUE(r.has("star count = \t3")) << "every touch of the shift reached the kitchen";
  const json save = dumpSave(dir);
  const json rec = burgerRecord(save);
  EXPECT_EQ(num(rec, "maxLevelReached"), 2);
  EXPECT_EQ(starsOf(rec, 1), 0) << "the skipped level has its entry";
  EXPECT_EQ(starsOf(rec, 2), 3);
  // The spin stayed due for the map after the shift, and cost nothing there.
  EXPECT_EQ(save["player.lastrewarddate"], "132027");
  int segment = 0;
  for (const auto& l : r.lines)
    if (l.rfind("Wheel stopped at segment ", 0) == 0) segment = std::stoi(l.substr(25));
  ASSERT_GE(segment, 1) << "the wheel spun";
  const long coins[9] = {0, 2500, 250, 0, 500, 0, 750, 0, 1500};
  EXPECT_EQ(num(save, "player.totalcash"), 500 + num(rec, "totalCash") + num(rec, "totalTips") + coins[segment]);
}

TEST(ShiftPlay, StartLevelTakesARestaurantAndALevel) {
  struct Case {
    const char* args;
    int status;
    const char* line;  // a console line the run must print, or ""
  };
  const Case cases[] = {
      {"--start-level 3 1", 2, "pantovia: --start-level: restaurant must be 1, 2, 4, 5, 6 or 7, got '3'"},
      {"--start-level 1 31", 2, "pantovia: --start-level: level must be 1 to 30, got '31'"},
      {"--start-level 1", 2, "pantovia: --start-level needs RESTAURANT LEVEL"},
      {"--start-level 1 x", 2, "pantovia: --start-level: level must be 1 to 30, got 'x'"},
      {"--start-level 2 5", 0, "start game"},
      {"--start-level 7 5", 0, "start game"},
      {"--start-level 1 7", 0, "start game"},
  };
  const std::string dir = freshDir("save");
  const std::string script = dir + "/../quit.txt";
  {
    std::FILE* f = std::fopen(script.c_str(), "w");
    std::fputs("wait 100\nquit\n", f);
    std::fclose(f);
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args);
    RunResult r = runPantovia("--headless --script '" + script + "' --save-dir '" + dir + "' " + c.args);
    EXPECT_EQ(r.status, c.status);
    EXPECT_TRUE(r.has(c.line));
  }
}

}  // namespace
}  // namespace shifttest
