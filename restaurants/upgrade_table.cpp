// Lookups on the restaurants' upgrade lists. Across every list: ingredients cost 200 coins and
// raise a price, devices 500 coins and 3 gems (drink machines 200 and 3) and make the kitchen
// faster, tables 400 coins for better tips; items that change nothing in a shift stay in the
// profile but are not sold.
#include "restaurants/upgrade_table.h"

#include <cstdlib>

#include "platform/log.h"

namespace game {

int unlockThreshold(const UpgradeList& list, const std::string& codename) {
  for (const UpgradeItem& item : list)
    if (item.codename == codename) return item.locked;
  pv::print("Upgrade list has no item '" + codename + "'");
  std::abort();
}

const UpgradeList& restaurantUpgrades(int restoIndex) {
  static const UpgradeList kNone;
  switch (restoIndex) {
    case 1:
      return burgerUpgrades();
    case 2:
      return italianUpgrades();
    case 4:
      return bakeryUpgrades();
    case 5:
      return seafoodUpgrades();
    case 6:
      return sportsUpgrades();
    case 7:
      return seafood2Upgrades();
    default:
      return kNone;
  }
}

}  // namespace game
