/*
 * Hands the shop's list lookup on to the restaurants' table.
 */
#include "screens/upgrade_lists.h"

namespace game {

// The index passes through unchecked.
const std::vector<UpgradeItem>& upgradeList(int restoIndex) { return restaurantUpgrades(restoIndex); }

}  // namespace game
