// Lookups on a restaurant's tables and the price rule, shared by every restaurant.
#include "restaurants/shift_data.h"

#include <cmath>

#include "core/globals.h"

namespace game {

// Needs at least one table in levels. With 30 filled, 0 reads levels[0] and 31 reads levels[29].
const LevelTable& RestaurantData::level(int n) const {
  if (n < 1) n = 1;
  if (n > static_cast<int>(levels.size())) n = static_cast<int>(levels.size());
  return levels[static_cast<size_t>(n - 1)];
}

// The name returned here is also the key into recipes and prices, so menu and recipe spellings
// must match exactly.
std::string RestaurantData::dishName(int dish) const {
  if (dish < 1 || dish > static_cast<int>(menu.size())) return "";
  return menu[static_cast<size_t>(dish - 1)].name;
}

std::string RestaurantData::iconFile(int dish) const {
  if (dish < 1 || dish > static_cast<int>(menu.size())) return "";
  return "art/" + key + "_" + menu[static_cast<size_t>(dish - 1)].file + ".png";
}

std::vector<std::string> missingFields(const RestaurantData& d) {
  std::vector<std::string> missing;
  auto need = [&missing](bool ok, const std::string& name) {
    if (!ok) missing.push_back(name);
  };
  // NaN marks an unset float and compares unequal even to itself, so only isnan can detect it; 0
  // and negative values count as set.
  auto set = [](float v) { return !std::isnan(v); };
  need(d.index >= 1, "index");
  need(!d.key.empty(), "key");
  need(!d.upgradeKey.empty(), "upgradeKey");
  // Unset is -1, so a restaurant may start with no delay at all by writing 0.
  need(d.startDelayMs >= 0, "startDelayMs");
  // Only a missing value is reported; an empty string is a deliberate choice and passes.
  need(d.spawnTimerKey.has_value(), "spawnTimerKey");
  need(!d.menu.empty(), "menu");
  for (size_t i = 0; i < d.menu.size(); ++i) {
    need(!d.menu[i].name.empty(), "menu[" + std::to_string(i + 1) + "].name");
    need(!d.menu[i].file.empty(), "menu[" + std::to_string(i + 1) + "].file");
    // A dish without a recipe would be absent from the price table and be served for 0.
    need(d.recipes.count(d.menu[i].name) > 0, "recipes[" + d.menu[i].name + "]");
  }
  need(d.levels.size() == 30, "levels (30 of them)");
  need(d.upgrades != nullptr && !d.upgrades->empty(), "upgrades");
  const ShiftLayout& l = d.layout;
  need(l.base != LineBase::Unset, "layout.base");
  need(set(l.customerY), "layout.customerY");
  need(set(l.balloonY), "layout.balloonY");
  need(set(l.zoneY), "layout.zoneY");
  for (int i = 0; i < 3; ++i) {
    need(set(l.cashX[i]), "layout.cashX[" + std::to_string(i) + "]");
    need(set(l.cashY[i]), "layout.cashY[" + std::to_string(i) + "]");
  }
  need(set(l.iconScale), "layout.iconScale");
  return missing;
}

// A basePrice of 5 whose component names two items at levels 2 and 0 gives 5 + 2 = 7. Levels are
// read at the time of the call, so a later upgrade needs a new table.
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

// Ranges are tried in list order, so the first match wins where two overlap. The list must not be
// empty, because the fallback takes its last entry.
const std::vector<int>& spawnTimeOf(const std::vector<SpawnRange>& ranges, int level) {
  for (const SpawnRange& r : ranges)
    if (level >= r.firstLevel && level <= r.lastLevel) return r.spawnTime;
  return ranges.back().spawnTime;
}

std::vector<LevelTable> levelTables(const std::vector<LevelRow>& rows, const std::vector<SpawnRange>& ranges) {
  std::vector<LevelTable> tables;
  for (int n = 1; n <= static_cast<int>(rows.size()); ++n) {
    const LevelRow& row = rows[static_cast<size_t>(n - 1)];
    // Level numbers come from row positions, so inserting a row shifts the later levels into other
    // spawn ranges.
    tables.push_back({row.cashTarget, row.orders, spawnTimeOf(ranges, n)});
  }
  return tables;
}

std::int64_t msByLevel(const std::array<std::int64_t, 4>& byLevel, int level) {
  return level >= 1 && level <= 3 ? byLevel[static_cast<size_t>(level)] : byLevel[0];
}

ShiftLayout lineLayout(LineBase base, float lineY, const std::array<float, 3>& cashX, float cashY, float iconScale) {
  ShiftLayout l;
  l.base = base;
  // One value serves all three, though balloonY is read in the scaled orders layer and the others
  // in content units.
  l.customerY = l.balloonY = l.zoneY = lineY;
  for (size_t i = 0; i < 3; ++i) {
    l.cashX[i] = cashX[i];
    l.cashY[i] = cashY;
  }
  l.iconScale = iconScale;
  return l;
}

}  // namespace game
