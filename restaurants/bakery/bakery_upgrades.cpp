// The bakery's upgrade list: what its upgrade shop sells, in display order, and the
// maxLevelReached from which each item opens, which is also where its kitchen opens what the item
// improves.
#include "restaurants/upgrade_table.h"

namespace game {

const UpgradeList& bakeryUpgrades() {
  static const UpgradeList kList{
      {"Cake Batter", "Increase item price.", 200, 0, "cakebatter", 0},
      {"Cake Oven", "Faster baking time.", 500, 3, "oven", 0},
      {"Coffee Dispenser", "More dispensers & faster refill!", 200, 3, "coffeedispenser", 0},
      {"Coffee", "Increase item price!", 200, 0, "coffee", 0},
      {"Tables", "Get more tips!", 400, 0, "tables", 0},
      {"Vanilla Icing", "Increase item price.", 200, 0, "icingvanilla", 3},
      {"Cherry Icing", "Increase item price.", 200, 0, "icingcherry", 7},
      {"Iced Latte", "Increase item price!", 200, 0, "icedlatte", 14},
      {"Latte Dispenser", "Faster refill time.", 200, 3, "lattedispenser", 14},
  };
  return kList;
}

}  // namespace game
