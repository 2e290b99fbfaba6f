// Lookups on a restaurant's tables and the price rule, shared by every restaurant.
#include "restaurants/shift_data.h"

#include "core/globals.h"

namespace game {

const LevelTable& RestaurantData::level(int n) const {
  if (n < 1) n = 1;
  if (n > static_cast<int>(levels.size())) n = static_cast<int>(levels.size());
  return levels[static_cast<size_t>(n - 1)];
}

std::string RestaurantData::dishName(int dish) const {
  if (dish < 1 || dish > static_cast<int>(menu.size())) return "";
  return menu[static_cast<size_t>(dish - 1)].name;
}

std::string RestaurantData::iconFile(int dish) const {
  if (dish < 1 || dish > static_cast<int>(menu.size())) return "";
  const MenuItem& m = menu[static_cast<size_t>(dish - 1)];
  if (m.file.empty()) return "art/" + key + "_dish_" + m.name + ".png";
  return "art/" + key + "_" + m.file + ".png";
}

std::map<std::string, int> recipePrices(const RestaurantData& data) {
  std::map<std::string, int> prices;
  for (const auto& [name, recipe] : data.recipes) {
    int price = recipe.basePrice;
    for (const std::string& item : recipe.component) {
      int lvl = upgradeLevel(data.upgradeKey, item);
      if (lvl > 0) price += lvl;
    }
    prices[name] = price;
  }
  return prices;
}

}  // namespace game
