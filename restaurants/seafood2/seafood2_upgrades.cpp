// The second seafood restaurant's upgrade list: what its upgrade shop sells, in display order, and the
// maxLevelReached from which each item opens, which is also where its kitchen opens what the item
// improves.
#include "restaurants/upgrade_table.h"

namespace game {

const UpgradeList& seafood2Upgrades() {
  static const UpgradeList kList{
      {"Rice", "Faster cooking & increased price!", 200, 0, "rice", 0},
      {"Tuna", "Increase item price.", 200, 0, "tuna", 0},
      {"Rice Cooker", "Faster cooking time.", 500, 3, "cooker", 0},
      {"Water", "Increase item price!", 200, 0, "water", 0},
      {"Tables", "Get more tips!", 400, 0, "tables", 0},
      {"Salmon", "Increase item price.", 200, 0, "salmon", 3},
      {"Sauce", "Increase item price.", 200, 0, "sauce", 7},
      {"Soda", "Increase item price!", 200, 0, "soda", 11},
  };
  return kList;
}

}  // namespace game
