// Shifts of the second seafood restaurant played through the real program headless by its level
// bot; the results are read from the saved profile and the console.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "restaurants/seafood2/seafood2_data.h"
#include "seafood2_bot.h"
#include "seafood2_places.h"
#include "shift_runner.h"

namespace shifttest {
namespace {

using nlohmann::json;

constexpr int kRestaurant = 7;

// What dishes 1 to 9 pay with a new profile's upgrades (rice, tuna and water at 1).
constexpr int kStartPrices[10] = {0, 22, 21, 16, 32, 26, 27, 37, 15, 9};

// The coins a level's orders are worth with a new profile's upgrades.
int worthOfLevel(int level) {
  int sum = 0;
  for (const auto& row : game::seafood2Data().level(level).orders)
    for (int d : row) sum += kStartPrices[d];
  return sum;
}

struct Played {
  RunResult run;
  json save, record;
};

Played playLevel(const std::string& name, int level, int maxLevelReached, unsigned seed = 1) {
  const std::string dir = freshDir(name);
  Profile p;
  p.restaurant = kRestaurant;
  p.maxLevelReached = maxLevelReached;
  seedProfile(dir, p);
  Played out;
  out.run = play(dir, seafood2::levelBot(level), level, seed, kRestaurant);
  out.save = dumpSave(dir);
  out.record = restaurantRecord(out.save, kRestaurant);
  return out;
}

// Level 1 with a new profile: five orders worth 84 coins against a target of 90, which stops short of
// the third star.
TEST(Seafood2Play, LevelOnePlayedPerfectlyEarnsItsEightyFourCoinsAndTwoStars) {
  ASSERT_EQ(worthOfLevel(1), 84);
  for (unsigned seed : {1u, 2u, 3u}) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    Played p = playLevel("seed" + std::to_string(seed), 1, 0, seed);
    ASSERT_EQ(p.run.status, 0);
    EXPECT_EQ(p.run.count("ISORDERCORRECT"), 5);
    EXPECT_EQ(p.run.count("checkEndLevel"), 1);
    EXPECT_TRUE(p.run.has("star count = \t2"));
    EXPECT_TRUE(p.run.has("TIMEND\t75000"));
    expectLevelOnePlayedPerfectly(p.save, kRestaurant, 84, 2);
    // No dish of this restaurant is a burger, a hotdog or a cola.
    EXPECT_EQ(num(p.record, "totalBurgersSold"), 0);
    EXPECT_EQ(num(p.record, "totalHotdogsSold"), 0);
    EXPECT_EQ(p.save["player.achievements"]["colas_5"]["progress"], 0);
    EXPECT_EQ(p.save["player.achievements"]["orders_50"]["progress"], 5);
  }
}

// Level 10 orders every rice plate and water, level 12 soda too: each is made from the plate stack,
// the cooker, the fish tray and the sauce bottle, or drawn at the dispenser, and served as the dish
// it is, so the shift earns exactly what its orders are worth.
TEST(Seafood2Play, EveryDishIsMadeAtTheCounterAndServedAsItself) {
  struct Case {
    int level;
    std::vector<int> dishes;
  };
  for (const Case& c : {Case{10, {1, 2, 3, 4, 5, 6, 7, 9}}, Case{12, {1, 2, 3, 4, 6, 7, 8, 9}}}) {
    SCOPED_TRACE("level " + std::to_string(c.level));
    int orders = 0;
    std::vector<int> seen(10, 0);
    for (const auto& row : game::seafood2Data().level(c.level).orders)
      for (int d : row) ++orders, seen[static_cast<size_t>(d)] = 1;
    for (int d : c.dishes) EXPECT_EQ(seen[static_cast<size_t>(d)], 1) << "dish " << d;
    Played p = playLevel("level" + std::to_string(c.level), c.level, c.level - 1);
    ASSERT_EQ(p.run.status, 0);
    EXPECT_EQ(p.run.count("ISORDERCORRECT"), orders);
    EXPECT_EQ(num(p.record, "totalHappyCust"), 10);
    EXPECT_EQ(num(p.record, "totalLostCust"), 0);
    EXPECT_EQ(num(p.record, "totalCash"), worthOfLevel(c.level));
    EXPECT_EQ(num(p.record, "maxLevelReached"), c.level);
  }
}

// Level 17 is worth 192 coins at a new profile's prices against a target of 450: served in full it
// still earns no star. With the price items a player buys on the way it is worth 238, one star.
TEST(Seafood2Play, TheLeanestLevelEarnsItsStarOnlyWithThePriceItemsRaised) {
  struct Case {
    const char* name;
    seafood2::Upgrades upgrades;
    long coins;
    int stars;
  };
  const Case cases[] = {{"new profile", {}, 192, 0}, {"bought", seafood2::upgradesBoughtBy(17), 238, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string dir = freshDir(c.name);
    Profile p;
    p.restaurant = kRestaurant;
    p.maxLevelReached = 16;
    for (const auto& [key, value] : c.upgrades) p.upgrades[key] = value;
    seedProfile(dir, p);
    RunResult r = play(dir, seafood2::levelBot(17, c.upgrades), 17, 17, kRestaurant);
    ASSERT_EQ(r.status, 0);
    const json record = restaurantRecord(dumpSave(dir), kRestaurant);
    EXPECT_EQ(num(record, "totalHappyCust"), 10);
    EXPECT_EQ(num(record, "totalCash"), c.coins);
    EXPECT_EQ(starsOf(record, 17), c.stars);
    EXPECT_EQ(num(record, "maxLevelReached"), c.stars > 0 ? 17 : 16);
  }
}

// The bot on every level in turn, as a player would go: each level once the one before it is
// finished, with the price upgrades bought as the coins of the levels played so far allow (from a new
// profile's 500, 200 a level, rice first, each item once it opens). Every customer is served and
// every level earns a star; the stars of each level are printed.
TEST(Seafood2Play, TheLevelBotServesEveryoneAndEarnsAStarOnEveryLevel) {
  struct Item {
    const char* key;
    int opensAt;
  };
  const Item kBuyOrder[] = {{"rice", 0}, {"water", 0}, {"tuna", 0}, {"salmon", 3}, {"sauce", 7}, {"soda", 11}};
  seafood2::Upgrades upgrades{{"rice", 1}, {"tuna", 1}, {"water", 1}};
  long coins = 500;
  for (int level = 1; level <= 30; ++level) {
    for (const Item& item : kBuyOrder)
      while (upgrades[item.key] < 3 && level - 1 >= item.opensAt && coins >= 200) {
        ++upgrades[item.key];
        coins -= 200;
      }
    const std::string dir = freshDir("level" + std::to_string(level));
    Profile p;
    p.restaurant = kRestaurant;
    p.maxLevelReached = level - 1;
    for (const auto& [key, value] : upgrades) p.upgrades[key] = value;
    seedProfile(dir, p);
    RunResult r = play(dir, seafood2::levelBot(level, upgrades), level, static_cast<unsigned>(level), kRestaurant);
    ASSERT_EQ(r.status, 0);
    const json save = dumpSave(dir);
    const json record = restaurantRecord(save, kRestaurant);
    coins += num(save, "player.totalcash") - 500;
    const int stars = starsOf(record, level);
    std::string bought;
    for (const auto& [key, value] : upgrades) bought += " " + key + " " + std::to_string(value);
    std::printf("level %2d: %d stars, %ld of %d coins, %ld served, %ld lost;%s\n", level, stars,
                num(record, "totalCash"), game::seafood2Data().level(level).cashTarget, num(record, "totalHappyCust"),
                num(record, "totalLostCust"), bought.c_str());
    EXPECT_GE(stars, 1) << "level " << level;
    EXPECT_EQ(num(record, "totalLostCust"), 0) << "level " << level;
  }
}

}  // namespace
}  // namespace shifttest
