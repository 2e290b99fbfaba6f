// The seafood restaurant's upgrade list: what its upgrade shop sells, in display order, and the
// maxLevelReached from which each item opens, which is also where its kitchen opens what the item
// improves.
#include "restaurants/upgrade_table.h"

namespace game {

const UpgradeList& seafoodUpgrades() {
  static const UpgradeList kList{
      {"Salmon", "Faster cooking & increased price!", 200, 0, "salmon", 0},
      {"Frying Pans", "Faster cooking time.", 500, 3, "fryer", 0},
      {"Tea", "Increase item price!", 200, 0, "tea", 0},
      {"Tables", "Get more tips!", 400, 0, "tables", 0},
      {"Rice", "Increase item price.", 200, 0, "rice", 3},
      {"Salad", "Increase item price.", 200, 0, "salad", 7},
      {"Soup", "Increase item price.", 200, 0, "soup", 14},
  };
  return kList;
}

}  // namespace game
