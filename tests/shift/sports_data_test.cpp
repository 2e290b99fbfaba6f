// The sports bar's tables: prices by its upgrades, and levels that order each dish only once the
// kitchen has opened everything it needs.
#include "restaurants/sports/sports_data.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "core/globals.h"
#include "core/profile.h"

namespace shifttest {
namespace {

using nlohmann::json;

TEST(SportsData, PricesFollowTheUpgradesTheirRecipesName) {
  const game::RestaurantData& d = game::sportsData();
  struct Case {
    std::map<std::string, int> upgrades;  // on top of a new profile's
    std::vector<int> prices;              // dishes 1 to 13
  };
  const Case cases[] = {
      // A new profile: a single corndog pays 21 and a water 16, though the menu reads 20 and 8.
      {{}, {21, 26, 26, 31, 26, 31, 31, 36, 20, 25, 30, 15, 16}},
      // The double corndog names "corndog" once.
      {{{"corndog", 3}}, {23, 28, 28, 33, 28, 33, 33, 38, 20, 25, 30, 15, 16}},
      // Devices and tables change no price; chips never change.
      {{{"chipsfryer", 3}, {"donutfryer", 3}, {"donutsprinkles", 3}, {"tables", 3}},
       {21, 26, 26, 31, 26, 31, 31, 36, 20, 25, 30, 15, 16}},
      {{{"corndog", 3}, {"brocolli", 3}, {"mustard", 3}, {"donutbatter", 3}, {"donutglaze", 3}, {"water", 3}},
       {23, 31, 31, 39, 28, 36, 36, 44, 23, 31, 36, 15, 18}},
  };
  for (const Case& c : cases) {
    game::player.upgrades = std::make_shared<json>(game::defaultUpgrades());
    for (const auto& [item, level] : c.upgrades) (*game::player.upgrades)["resto5"][item] = level;
    const auto prices = game::recipePrices(d);
    std::vector<int> inMenuOrder;
    for (const auto& m : d.menu) inMenuOrder.push_back(prices.at(m.name));
    EXPECT_EQ(inMenuOrder, c.prices) << json(c.upgrades).dump();
  }
}

TEST(SportsData, EachLevelOrdersOnlyWhatTheLevelsBeforeItOpened) {
  const game::RestaurantData& d = game::sportsData();
  // The threshold each dish waits for (the highest of its parts).
  const int brocolli = d.unlockAt("brocolli"), mustard = d.unlockAt("mustard"), batter = d.unlockAt("donutbatter"),
            glaze = d.unlockAt("donutglaze"), chips = d.unlockAt("chipsfryer");
  const std::map<int, int> opensAt = {{1, 0},      {2, brocolli}, {3, mustard}, {4, std::max(brocolli, mustard)},
                                      {5, 0},      {6, brocolli}, {7, mustard}, {8, std::max(brocolli, mustard)},
                                      {9, batter}, {10, glaze},   {12, chips},  {13, 0}};
  ASSERT_EQ(d.levels.size(), 30u);
  for (int level = 1; level <= 30; ++level) {
    const game::LevelTable& t = d.level(level);
    const int customers = level == 1 ? 5 : level == 2 ? 7 : level == 3 ? 9 : level <= 25 ? 10 : 15;
    EXPECT_EQ(t.customers(), customers) << level;
    // One arrival delay per customer; levels 2 and 3 have more, which place nobody.
    EXPECT_EQ(static_cast<int>(t.spawnTime.size()), level == 2 || level == 3 ? 10 : customers) << level;
    for (const auto& row : t.orders) {
      ASSERT_TRUE(row.size() == 1 || row.size() == 2) << level;
      for (int dish : row) {
        // Dish 11, a donut with sprinkles, is never ordered.
        ASSERT_TRUE(opensAt.count(dish)) << "level " << level << " orders dish " << dish;
        EXPECT_LE(opensAt.at(dish), level - 1) << "level " << level << " orders dish " << dish;
      }
    }
  }
}

}  // namespace
}  // namespace shifttest
