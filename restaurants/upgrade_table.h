#pragma once
// Each restaurant's upgrade list, stated once in its own folder: the items the upgrade shop sells,
// in display order, each with the maxLevelReached from which it opens. That threshold is also where
// the restaurant's kitchen opens the device or ingredient the item improves, so the kitchen reads
// its thresholds from here (unlockThreshold) rather than writing them again.

#include <string>
#include <vector>

namespace game {

// One item of a restaurant's upgrade list.
struct UpgradeItem {
  std::string title;
  std::string desc1;
  int costcoins = 0;
  int costgems = 0;
  // Item key in the restaurant's upgrade table; also names the icon file.
  std::string codename;
  // maxLevelReached of the restaurant from which the item can be bought (and its device opens).
  int locked = 0;
};

using UpgradeList = std::vector<UpgradeItem>;

// The threshold (`locked`) of `codename` in `list`. An item that is not in the list is a fault of
// the restaurant's tables: it writes one console line and aborts, so a misspelt key cannot open a
// device at level 0 unnoticed.
int unlockThreshold(const UpgradeList& list, const std::string& codename);

// The lists, one per restaurant, each defined in that restaurant's folder
// (restaurants/<key>/<key>_upgrades.cpp).
const UpgradeList& burgerUpgrades();
const UpgradeList& italianUpgrades();
const UpgradeList& bakeryUpgrades();
const UpgradeList& seafoodUpgrades();
const UpgradeList& sportsUpgrades();
const UpgradeList& seafood2Upgrades();

// The list of restaurant index 1, 2, 4..7; an empty list for any other index.
const UpgradeList& restaurantUpgrades(int restoIndex);

}  // namespace game
