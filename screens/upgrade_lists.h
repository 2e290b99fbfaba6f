#pragma once
// The upgrade shop's lists: per restaurant the items offered, in display order. Each restaurant
// states its list once, in its own folder (restaurants/upgrade_table.h); the shop reads it here.

#include <vector>

#include "restaurants/upgrade_table.h"

namespace game {

// The list of restaurant index 1, 2, 4..7; empty for any other index.
const std::vector<UpgradeItem>& upgradeList(int restoIndex);

}  // namespace game
