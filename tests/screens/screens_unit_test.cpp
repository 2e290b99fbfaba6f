// The wheel's segment rule and the upgrade lists' agreement with the profile's upgrade tables.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <utility>
#include <vector>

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

// Seafood, sports bar and second seafood: every item that changes a shift is offered, opens exactly
// when its kitchen shows what it improves, device items cost gems, and an item that also shortens a
// kitchen time says so.
TEST(UpgradeLists, SeafoodSportsAndSecondSeafoodOpenWithTheirKitchen) {
  struct Row {
    const char* codename;
    int locked;
    bool device;  // costs gems
    bool faster;  // shortens a kitchen time
    bool price;   // raises a dish price
  };
  const std::vector<std::pair<int, std::vector<Row>>> expected{
      {5,
       {{"salmon", 0, false, true, true},
        {"fryer", 0, true, true, false},
        {"tea", 0, false, false, true},
        {"tables", 0, false, false, false},
        {"rice", 3, false, false, true},
        {"salad", 7, false, false, true},
        {"soup", 14, false, false, true}}},
      {6,
       {{"corndog", 0, false, false, true},
        {"water", 0, false, false, true},
        {"tables", 0, false, false, false},
        {"brocolli", 3, false, false, true},
        {"donutbatter", 7, false, true, true},
        {"donutfryer", 7, true, true, false},
        {"donutglaze", 9, false, false, true},
        {"mustard", 14, false, false, true},
        {"chipsfryer", 20, true, true, false}}},
      {7,
       {{"rice", 0, false, true, true},
        {"tuna", 0, false, false, true},
        {"cooker", 0, true, true, false},
        {"water", 0, false, false, true},
        {"tables", 0, false, false, false},
        {"salmon", 3, false, false, true},
        {"sauce", 7, false, false, true},
        {"soda", 11, false, false, true}}},
  };
  for (const auto& [resto, rows] : expected) {
    const auto& list = game::upgradeList(resto);
    ASSERT_EQ(list.size(), rows.size()) << resto;
    for (size_t n = 0; n < rows.size(); ++n) {
      const auto& item = list[n];
      const Row& want = rows[n];
      SCOPED_TRACE(std::to_string(resto) + " " + want.codename);
      EXPECT_EQ(item.codename, want.codename);
      EXPECT_EQ(item.locked, want.locked);
      EXPECT_EQ(item.costgems > 0, want.device);
      EXPECT_EQ(item.desc1.find("Faster") != std::string::npos, want.faster) << item.desc1;
      EXPECT_EQ(item.desc1.find("price") != std::string::npos, want.price) << item.desc1;
      if (std::string(want.codename) == "tables") {
        EXPECT_NE(item.desc1.find("tips"), std::string::npos) << item.desc1;
      }
    }
  }
}

}  // namespace
