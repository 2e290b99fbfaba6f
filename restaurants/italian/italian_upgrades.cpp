// The italian restaurant's upgrade list: what its upgrade shop sells, in display order, and the
// maxLevelReached from which each item opens, which is also where its kitchen opens what the item
// improves.
#include "restaurants/upgrade_table.h"

namespace game {

const UpgradeList& italianUpgrades() {
  static const UpgradeList kList{
      {"Pizza Dough", "Faster baking & increased price!", 200, 0, "dough", 0},
      {"Cheese", "Increase item price.", 200, 0, "cheese", 0},
      {"Pizza Oven", "Faster baking time.", 500, 3, "oven", 0},
      {"Coffee Dispenser", "More dispensers & faster refill!", 200, 3, "coffeedispenser", 0},
      {"Coffee", "Increase item price!", 200, 0, "coffee", 0},
      {"Tables", "Get more tips!", 400, 0, "tables", 0},
      {"Ham", "Increase item price.", 200, 0, "ham", 3},
      {"Veggies", "Increase item price.", 200, 0, "veggies", 7},
      {"Meat Sauce", "Increase item price.", 200, 0, "meatsauce", 9},
  };
  return kList;
}

}  // namespace game
