#pragma once
// The upgrade shop's lists: per restaurant the items offered, in display order.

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
  // maxLevelReached of the restaurant from which the item can be bought.
  int locked = 0;
};

// The list of restaurant index 1, 2, 4..7; empty for any other index.
const std::vector<UpgradeItem>& upgradeList(int restoIndex);

}  // namespace game
