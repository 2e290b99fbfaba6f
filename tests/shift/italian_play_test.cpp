// Shifts of the italian restaurant played through the real program headless; the results are read
// from the saved profile and the console.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "italian_bot.h"
#include "italian_places.h"
#include "shift_runner.h"

namespace shifttest::italian {
namespace {

using nlohmann::json;

constexpr int kItalian = 2;

// A fresh profile for the italian restaurant with `maxLevelReached` and resto2 upgrades.
std::string freshProfile(const std::string& name, int maxLevelReached, const Upgrades& upgrades = {}) {
  const std::string dir = freshDir(name);
  Profile p;
  p.restaurant = kItalian;
  p.maxLevelReached = maxLevelReached;
  for (const auto& [item, lvl] : upgrades) p.upgrades[item] = lvl;
  seedProfile(dir, p);
  return dir;
}

RunResult playItalian(const std::string& dir, const Script& s, int level, unsigned seed = 1) {
  return play(dir, s, level, seed, kItalian);
}

// What one shift booked: dishes taken, customers served and earnings.
struct Booked {
  int dishes = 0;
  long happy = 0, lost = 0, earnings = 0, tips = 0;
};

Booked playAndBook(const std::string& dir, const Script& s, int level, unsigned seed = 1) {
  RunResult r = playItalian(dir, s, level, seed);
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.count("checkEndLevel"), 1);
  const json rec = restaurantRecord(dumpSave(dir), kItalian);
  return {r.count("ISORDERCORRECT"), num(rec, "totalHappyCust"), num(rec, "totalLostCust"), num(rec, "totalCash"),
          num(rec, "totalTips")};
}

// Dough, sauce and the toppings of a cheese pizza on the front plate.
Script& cheesePizza(Script& s, Point plate = kPizza1) { return s.drag(kSauce, plate).drag(kCheese, plate); }

// Long enough for any level to end at its deadline, the overlay up.
constexpr long kToTheEnd = 200000;

TEST(ItalianPlay, LevelOnePlayedPerfectlyEarnsItsSixtyEightCoinsAndTwoStars) {
  const std::string dir = freshProfile("save", 0);
  RunResult r = playItalian(dir, levelBot(1), 1);
  ASSERT_EQ(r.status, 0);
  EXPECT_EQ(r.count("ISORDERCORRECT"), 5);
  EXPECT_EQ(r.count("checkEndLevel"), 1);
  const json save = dumpSave(dir);
  const json rec = restaurantRecord(save, kItalian);
  // Three cheese pizzas at 12 and two coffees at 16: short of the 88 of three stars.
  expectLevelOnePlayedPerfectly(save, kItalian, 68, 2);
  EXPECT_EQ(num(rec, "totalBurgersSold"), 0);
  EXPECT_EQ(num(rec, "totalHotdogsSold"), 0);
  EXPECT_EQ(num(burgerRecord(save), "totalHappyCust"), 0);
  EXPECT_EQ(save["player.achievements"]["firstSale"]["progress"], 1);
  EXPECT_EQ(save["player.achievements"]["colas_5"]["progress"], 0);
}

// Level 10 orders every pizza that is ever ordered (cheese, ham, veggies, ham and cheese, veggies
// and cheese, everything), spaghetti and coffee: all ten customers served at exactly their prices.
TEST(ItalianPlay, EveryToppingSetSpaghettiAndCoffeeAreServed) {
  const std::string dir = freshProfile("save", 9);
  const Booked b = playAndBook(dir, levelBot(10), 10);
  EXPECT_EQ(b.dishes, 13);
  EXPECT_EQ(b.happy, 10);
  EXPECT_EQ(b.lost, 0);
  // 3 coffees at 16, 2 everything at 32, 3 spaghetti at 20, and 12, 21, 16, 27, 27.
  EXPECT_EQ(b.earnings, 3 * 16 + 2 * 32 + 3 * 20 + 12 + 21 + 16 + 27 + 27);
}

// The first customer comes 3 s after the start, and each level's deadline is 12 s per row of its
// table plus those 3 s.
TEST(ItalianPlay, StartDelayAndDeadlines) {
  struct Case {
    int level;
    long deadlineMs;
  };
  for (const Case c : {Case{1, 75000}, Case{2, 99000}, Case{3, 123000}, Case{4, 135000}, Case{25, 135000},
                       Case{26, 195000}, Case{30, 195000}}) {
    const std::string dir = freshProfile("save", 0);
    RunResult early = playItalian(dir, Script().wait(2900), c.level);
    EXPECT_TRUE(early.has("TIMEND\t" + std::to_string(c.deadlineMs))) << "level " << c.level;
    EXPECT_FALSE(early.has("startDay")) << "level " << c.level;
    EXPECT_TRUE(playItalian(dir, Script().wait(3100), c.level).has("startDay")) << "level " << c.level;
  }
}

// Leaving by the back button while a pizza bakes and a coffee brews: the shift stops there, its
// oven and refill timers with it, and nothing of it is booked.
TEST(ItalianPlay, TheBackButtonDuringABakeAndARefillBooksNothing) {
  const std::string dir = freshProfile("save", 0);
  Script s;
  s.wait(100).tap({kDispensers1[0], kDispenserY}).tap(kDough);
  cheesePizza(s).drag(kPizza1, kOven).wait(1500).tap(kBack).wait(12000);
  RunResult r = playItalian(dir, s, 1);
  ASSERT_EQ(r.status, 0);
  EXPECT_EQ(r.count("clearVariables"), 1);
  EXPECT_EQ(r.count("checkEndLevel"), 0);
  const json save = dumpSave(dir);
  EXPECT_EQ(num(save, "player.totalcash"), 500);
  EXPECT_FALSE(restaurantRecord(save, kItalian)["level"].contains("1"));
}

// Level 1 orders [1] [9] [1] [1] [9]; the first customer has ordered 5.3 s into the shift and the
// third 14.3 s, and each waits 20 s.
struct Scenario {
  const char* name;
  int level, maxLevelReached;
  std::function<void(Script&)> play;
  int dishes;
  long earnings;
};

void PrintTo(const Scenario& s, std::ostream* os) { *os << s.name; }

class ItalianScenario : public ::testing::TestWithParam<Scenario> {};

TEST_P(ItalianScenario, TakesAndRefusesAsTheKitchenSays) {
  const Scenario& c = GetParam();
  const std::string dir = freshProfile("save", c.maxLevelReached);
  Script s;
  s.wait(100);
  c.play(s);
  s.wait(kToTheEnd);
  const Booked b = playAndBook(dir, s, c.level);
  EXPECT_EQ(b.dishes, c.dishes);
  EXPECT_EQ(b.earnings, c.earnings);
}

const Scenario kScenarios[] = {
    {"OvenRefusals", 1, 0,
     [](Script& s) {
       s.tap(kDough).drag(kPizza1, kOven);  // bare dough is not baked: it stays on its plate
       cheesePizza(s);
       s.tap(kDough);  // the front plate is still taken: the back plate gets it
       cheesePizza(s, kPizza2);
       s.drag(kPizza1, kOven).drag(kPizza2, kOven);  // the oven bakes one at a time
       s.wait(5200).drag(kPizza2, kOven);            // and holds its baked pizza
       s.wait(1000).offer(kOvenPizza).drag(kPizza2, kOven).wait(9200).offer(kOvenPizza);
     },
     2, 24},
    {"ParkingOnATakenPlate", 1, 0,
     [](Script& s) {
       s.tap(kDough).tap(kDough);
       cheesePizza(s, kPizza2).drag(kPizza2, kOven).wait(5200);
       s.drag(kOvenPizza, kPark1);           // the front plate holds dough: the pizza stays in the oven
       s.drag(kOvenPizza, kPark2);           // parked on the free back plate
       cheesePizza(s).drag(kPizza1, kOven);  // the oven is empty again
       s.wait(1000).offer(kPizza2).wait(8200).offer(kOvenPizza);
     },
     2, 24},
    {"AParkedPizzaNeverGoesBackIntoTheOven", 1, 0,
     [](Script& s) {
       s.tap(kDough);
       cheesePizza(s).drag(kPizza1, kOven).wait(5200).drag(kOvenPizza, kPark1);
       s.tap(kDough);  // the back plate gets the dough: the front one holds the parked pizza
       cheesePizza(s, kPizza2).drag(kPizza1, kOven).drag(kPizza2, kOven);
       s.wait(1000).offer(kPizza1).wait(8200).offer(kOvenPizza);
     },
     2, 24},
    {"SauceOnAFreePlateCountsOnceDoughArrives", 1, 0,
     [](Script& s) {
       s.drag(kSauce, kPizza1).tap(kDough).drag(kCheese, kPizza1).drag(kPizza1, kOven).wait(6200).offer(kOvenPizza);
     },
     1, 12},
    {"ABakedPizzaNeverBurns", 1, 0,
     [](Script& s) { cheesePizza(s.tap(kDough)).drag(kPizza1, kOven).wait(16000).offer(kOvenPizza); }, 1, 12},
    {"TheHamCursorDoesNothingBeforeItsThreshold", 3, 2,
     [](Script& s) {
       // Level 3 orders [9] [1] ...: ham on the pizza would make it one nobody ordered.
       s.tap(kDough).drag(kSauce, kPizza1).drag(kHam, kPizza1).drag(kCheese, kPizza1).drag(kPizza1, kOven);
       s.wait(12000).offer(kOvenPizza);
     },
     1, 12},
    {"AHamAndVeggiesPizzaIsTakenByNobody", 3, 9,
     [](Script& s) {
       s.tap(kDough).drag(kSauce, kPizza1).drag(kHam, kPizza1).drag(kVeggies, kPizza1).drag(kPizza1, kOven);
       s.wait(12000).offer(kOvenPizza).drag(kOvenPizza, kPark2).offer(kPizza2).drag(kPizza2, kTrash);
       cheesePizza(s.tap(kDough)).drag(kPizza1, kOven).wait(5200).offer(kOvenPizza);
     },
     1, 12},
    {"PlainPastaIsServedAsSpaghetti", 10, 9,
     [](Script& s) {
       // Level 10's second customer orders spaghetti; plain pasta pays the sauced price.
       s.tap(kPasta).wait(7500).offer(kSpaghetti1);
     },
     1, 20},
    {"ADraggedCursorStaysInFront", 8, 7,
     [](Script& s) {
       // Level 8's first customer orders coffee and a veggies pizza. Where the sauce and veggies
       // cursors overlap, the sauce cursor is in front at the start and the veggies cursor once it
       // has been dragged.
       const Point overlap{338, 196};
       s.tap({kDispensers1[0], kDispenserY}).tap(kDough);
       s.drag(overlap, kPizza1).drag(kVeggies, {300, 120}).drag(overlap, kPizza1).drag(kPizza1, kOven);
       s.wait(6000).offer(kOvenPizza).offer({kDispensers1[0], kDispenserY});
     },
     2, 32},
};

INSTANTIATE_TEST_SUITE_P(Kitchen, ItalianScenario, ::testing::ValuesIn(kScenarios),
                         [](const ::testing::TestParamInfo<Scenario>& i) { return std::string(i.param.name); });

// Prices follow the item levels read at the shift's start.
TEST(ItalianUpgrades, PricesOfTheNextShiftFollowTheItemLevels) {
  struct Case {
    int level;
    Upgrades upgrades;
    long earnings;
  };
  const Case cases[] = {
      {1, {}, 68},
      {1, {{"dough", 3}}, 3 * 14 + 2 * 16},
      {1, {{"cheese", 3}}, 3 * 14 + 2 * 16},
      {1, {{"coffee", 3}}, 3 * 12 + 2 * 18},
      // Level 10: ham is on 4 of its pizzas, veggies on 4; three spaghetti.
      {10, {{"ham", 3}}, 275 + 4 * 3},
      {10, {{"veggies", 3}}, 275 + 4 * 3},
      {10, {{"meatsauce", 3}}, 275 + 3 * 3},
  };
  for (const Case& c : cases) {
    const std::string dir = freshProfile("save", c.level - 1, c.upgrades);
    const Booked b = playAndBook(dir, levelBot(c.level, c.upgrades), c.level);
    EXPECT_EQ(b.lost, 0);
    EXPECT_EQ(b.earnings, c.earnings) << "level " << c.level << ", " << c.upgrades.begin()->first;
  }
}

// A pizza put in at 6 s is served by an offer just after its bake time and not just before.
TEST(ItalianUpgrades, DoughAndOvenSetTheBakeTime) {
  struct Case {
    int dough, oven;
    long bakeMs;
  };
  for (const Case c : {Case{1, 1, 5000}, Case{2, 1, 4500}, Case{1, 2, 4500}, Case{3, 3, 4000}}) {
    for (long offerAt : {c.bakeMs - 150, c.bakeMs + 150}) {
      SCOPED_TRACE("dough " + std::to_string(c.dough) + " oven " + std::to_string(c.oven) + " offer at " +
                   std::to_string(offerAt));
      const std::string dir = freshProfile("save", 0, {{"dough", c.dough}, {"oven", c.oven}});
      Script s;
      cheesePizza(s.wait(6000).tap(kDough)).drag(kPizza1, kOven).wait(offerAt).offer(kOvenPizza).wait(kToTheEnd);
      EXPECT_EQ(playAndBook(dir, s, 1).dishes, offerAt > c.bakeMs ? 1 : 0);
    }
  }
}

// The coffee dispensers shown and their refill time: level 3's first customer orders a coffee.
TEST(ItalianUpgrades, CoffeeDispenserSetsHowManyBrewAndHowFast) {
  struct Case {
    int level;
    float x;
    long refillMs;  // 0: no dispenser stands there
  };
  const Case cases[] = {{1, 59, 5000}, {1, 38, 0},     {2, 38, 4500}, {2, 80, 4500},
                        {3, 17, 4000}, {3, 101, 4000}, {3, 80, 0}};
  for (const Case& c : cases) {
    for (long offerAt : c.refillMs ? std::vector<long>{c.refillMs - 150, c.refillMs + 150} : std::vector<long>{6000}) {
      SCOPED_TRACE("coffeedispenser " + std::to_string(c.level) + " at x " + std::to_string(c.x) + ", offer at " +
                   std::to_string(offerAt));
      const std::string dir = freshProfile("save", 2, {{"coffeedispenser", c.level}});
      const Point dispenser{c.x, kDispenserY};
      Script s;
      s.wait(6000).tap(dispenser).wait(offerAt).offer(dispenser).wait(kToTheEnd);
      EXPECT_EQ(playAndBook(dir, s, 3).dishes, c.refillMs && offerAt > c.refillMs ? 1 : 0);
    }
  }
}

// Tables raise the tip base: the same shift tips one more per customer at level 2, two at 3.
TEST(ItalianUpgrades, TablesRaiseEveryTip) {
  long tips[4] = {};
  for (int tables : {1, 2, 3}) {
    const std::string dir = freshProfile("save", 0, {{"tables", tables}});
    const Booked b = playAndBook(dir, levelBot(1), 1);
    ASSERT_EQ(b.happy, 5);
    tips[tables] = b.tips;
  }
  EXPECT_EQ(tips[2] - tips[1], 5);
  EXPECT_EQ(tips[3] - tips[1], 10);
}

}  // namespace
}  // namespace shifttest::italian

namespace shifttest::italian {
namespace {

// The bot on every level at the upgrades it assumes: every customer served and a star on each.
// It prints the stars per level.
TEST(ItalianBot, EveryLevelEarnsAStar) {
  for (int level = 1; level <= 30; ++level) {
    const std::string dir = freshProfile("level" + std::to_string(level), level - 1, botUpgrades(level));
    RunResult r = playItalian(dir, levelBot(level, botUpgrades(level)), level, static_cast<unsigned>(level));
    ASSERT_EQ(r.status, 0);
    const json rec = restaurantRecord(dumpSave(dir), kItalian);
    std::printf("level %2d: %d stars, %ld of %ld customers, earnings %ld\n", level, starsOf(rec, level),
                num(rec, "totalHappyCust"), num(rec, "totalHappyCust") + num(rec, "totalLostCust"),
                num(rec, "totalCash"));
    EXPECT_GE(starsOf(rec, level), 1) << "level " << level;
    EXPECT_EQ(num(rec, "totalLostCust"), 0) << "level " << level;
  }
}

}  // namespace
}  // namespace shifttest::italian
