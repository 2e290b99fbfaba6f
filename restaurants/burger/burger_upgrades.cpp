// The burger restaurant's upgrade list: what its upgrade shop sells, in display order, and the
// maxLevelReached from which each item opens, which is also where its kitchen opens what the item
// improves.
#include "restaurants/upgrade_table.h"

namespace game {

const UpgradeList& burgerUpgrades() {
  static const UpgradeList kList{
      {"Burger Patties", "Less prep time & increased price!", 200, 0, "patties", 0},
      {"Burger Buns", "Increase item price.", 200, 0, "bbuns", 0},
      {"Frying Table", "Faster cooking time.", 500, 3, "fryer", 0},
      {"Cola Dispenser", "Faster refill time.", 200, 3, "cdispenser", 0},
      {"Cola", "Increase item price!", 200, 0, "cola", 0},
      {"Tables", "Get more tips!", 400, 0, "tables", 0},
      {"Sausages", "Less prep time & increased price!", 200, 0, "sausages", 3},
      {"Sausage Buns", "Increase item price.", 200, 0, "sbuns", 3},
      {"Lettuce", "Increase item price.", 200, 0, "lettuce", 7},
      {"Tomatoes", "Increase item price.", 200, 0, "tomatoes", 7},
      {"Ketchup", "Increase item price.", 200, 0, "ketchup", 9},
      {"Deep Fryer", "Faster cooking time.", 500, 3, "deepfryer", 14},
      {"French Fries", "Increase item price.", 200, 0, "fries", 14},
  };
  return kList;
}

}  // namespace game
