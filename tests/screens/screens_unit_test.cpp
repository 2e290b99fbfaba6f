// The wheel's segment rule and the upgrade lists' agreement with the profile's upgrade tables.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <set>

#include "core/profile.h"
#include "screens/screens.h"
#include "screens/upgrade_lists.h"

namespace {

TEST(WheelSegment, ByRotation) {
  struct Case {
    double rotation;
    int segment;
  };
  for (Case c : {Case{0, 2}, Case{44.9, 2}, Case{45, 3}, Case{134, 4}, Case{179.9, 5}, Case{180, 6}, Case{269, 7},
                 Case{300, 8}, Case{315, 1}, Case{320, 1}, Case{359.99, 1}, Case{370, 2}, Case{600, 7}, Case{-1, 1},
                 Case{-46, 8}, Case{7200.5, 2}})
    EXPECT_EQ(game::wheelSegment(c.rotation), c.segment) << c.rotation;
}

TEST(UpgradeLists, OfferOnlyItemsOfTheRestaurantsOwnTableOnce) {
  const nlohmann::json& defaults = game::defaultUpgrades();
  for (int resto : {1, 2, 4, 5, 6, 7}) {
    const std::string key = game::upgradeKeyForResto(resto);
    const auto& list = game::upgradeList(resto);
    ASSERT_FALSE(list.empty()) << resto;
    std::set<std::string> seen;
    for (const auto& item : list) {
      EXPECT_TRUE(defaults[key].contains(item.codename)) << key << " " << item.codename;
      EXPECT_TRUE(seen.insert(item.codename).second) << "twice: " << item.codename;
      EXPECT_GE(item.locked, 0);
      EXPECT_LT(item.locked, 30);
      EXPECT_GT(item.costcoins, 0);
    }
  }
  // Items no shift reads are kept in the profile but not sold.
  for (const auto& item : game::upgradeList(5)) EXPECT_NE(item.codename, "soupppot");
  for (const auto& item : game::upgradeList(6)) EXPECT_NE(item.codename, "donutsprinkles");
  EXPECT_EQ(game::upgradeList(1).size(), 13u);
  EXPECT_TRUE(game::upgradeList(3).empty());
}

}  // namespace
