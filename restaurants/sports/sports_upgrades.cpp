// The sports bar's upgrade list: what its upgrade shop sells, in display order, and the
// maxLevelReached from which each item opens, which is also where its kitchen opens what the item
// improves.
#include "restaurants/upgrade_table.h"

namespace game {

const UpgradeList& sportsUpgrades() {
  static const UpgradeList kList{
      {"Corndogs", "Increase item price.", 200, 0, "corndog", 0},
      {"Water", "Increase item price!", 200, 0, "water", 0},
      {"Tables", "Get more tips!", 400, 0, "tables", 0},
      {"Broccoli", "Increase item price.", 200, 0, "brocolli", 3},
      {"Donut Batter", "Faster frying & increased price!", 200, 0, "donutbatter", 7},
      {"Donut Fryer", "Faster frying time.", 500, 3, "donutfryer", 7},
      {"Donut Glaze", "Increase item price.", 200, 0, "donutglaze", 9},
      {"Mustard", "Increase item price.", 200, 0, "mustard", 14},
      {"Chips Fryer", "Faster frying time.", 500, 3, "chipsfryer", 20},
  };
  return kList;
}

}  // namespace game
