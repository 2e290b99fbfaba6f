#pragma once
// What a restaurant hands the shift engine: its identity, menu, recipes, 30 level tables, upgrade
// list and the layout values in which restaurants differ. Each restaurant fills one of these as
// plain tables; the engine reads it and never holds restaurant-specific code.
//
// Nothing here has a usable default: every field starts unset, and registering a restaurant whose
// data leaves a field unset fails at once, naming the fields (missingFields), so a restaurant that
// forgets one cannot book its shifts into another restaurant's record or place its customers on
// another's line.

#include <array>
#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "restaurants/upgrade_table.h"

namespace game {

// The value of a layout field nobody has set.
inline constexpr float kUnsetY = std::numeric_limits<float>::quiet_NaN();

// One dish of a menu list; its position from 1 is the dish number.
struct MenuItem {
  std::string name;
  // Written in the menu but never read: a served dish pays its recipe's price.
  int price = 0;
  // Order-icon stem: the icon is "art/" + restaurant key + "_" + file + ".png".
  std::string file;
};

// A recipe by dish name: basePrice plus the upgrade levels of the items its component names.
struct Recipe {
  int basePrice = 0;
  std::vector<std::string> component;
};

// One level: the cash target, one order row per customer (one or two dish numbers each) and the
// spawn delays in seconds (entry 1 is never read, as in the level tables' own numbering).
struct LevelTable {
  int cashTarget = 0;
  std::vector<std::vector<int>> orders;
  std::vector<int> spawnTime;
  // Rows of the level entry, the target row included: sets the deadline.
  int rows() const { return static_cast<int>(orders.size()) + 1; }
  int customers() const { return static_cast<int>(orders.size()); }
};

// A level as a restaurant's table writes it: the cash target and one order row per customer, in
// the order customers reach the counter (in a two-dish row the first is the balloon's upper icon).
struct LevelRow {
  int cashTarget = 0;
  std::vector<std::vector<int>> orders;
};

// The spawn delays in seconds shared by the levels firstLevel..lastLevel.
struct SpawnRange {
  int firstLevel = 0, lastLevel = 0;
  std::vector<int> spawnTime;
};

// The spawn delays of the range holding `level`; the last range's for a level none holds.
const std::vector<int>& spawnTimeOf(const std::vector<SpawnRange>& ranges, int level);

// One table per row (rows[0] is level 1), each with the spawn delays of its level's range.
std::vector<LevelTable> levelTables(const std::vector<LevelRow>& rows, const std::vector<SpawnRange>& ranges);

// A device time written for upgrade levels 0..3; a level outside them reads level 0's.
std::int64_t msByLevel(const std::array<std::int64_t, 4>& byLevel, int level);

// From where a restaurant measures its customer line.
enum class LineBase {
  Unset,
  // Customer, zone, cash and balloon y are content y.
  Middle,
  // They are offsets from the visible bottom edge (H - oy), usually negative.
  Bottom,
};

// Layout values of the shared shift objects, in content units; balloon and patience-bar y in the
// 0.8-scaled orders layer's units. Every y follows `base`.
struct ShiftLayout {
  LineBase base = LineBase::Unset;
  float customerY = kUnsetY;  // customers stand and walk here
  float balloonY = kUnsetY;   // balloons and patience bars, orders-layer units
  float zoneY = kUnsetY;      // serving zones
  float cashX[3] = {kUnsetY, kUnsetY, kUnsetY};
  float cashY[3] = {kUnsetY, kUnsetY, kUnsetY};
  float iconScale = kUnsetY;
};

// A layout whose customers, balloons and zones share one line at `lineY`, with the three cash
// payments at cashX on one line at `cashY`.
ShiftLayout lineLayout(LineBase base, float lineY, const std::array<float, 3>& cashX, float cashY, float iconScale);

// Everything the engine needs of one restaurant.
struct RestaurantData {
  int index = 0;           // restaurant index (map area, record, scene number)
  std::string key;         // cur_resto and art prefix
  std::string upgradeKey;  // "resto1".."resto6"
  int startDelayMs = -1;
  // Key of the spawn loop's timer among the shift timers; "" keeps the loop's own timer apart.
  std::optional<std::string> spawnTimerKey;
  std::vector<MenuItem> menu;
  std::map<std::string, Recipe> recipes;
  std::vector<LevelTable> levels;  // levels[0] is level 1; 30 of them
  // The restaurant's upgrade list (its unlock thresholds), read by its kitchen and the shop.
  const UpgradeList* upgrades = nullptr;
  ShiftLayout layout;

  // The level's table (1..30); out-of-range levels are clamped so a bad caller cannot index past.
  const LevelTable& level(int n) const;
  // Menu name of a dish number, "" when out of range.
  std::string dishName(int dish) const;
  // Order-icon file of a dish number, "" when out of range.
  std::string iconFile(int dish) const;
  // maxLevelReached from which an upgrade item (and what the kitchen opens with it) is open.
  int unlockAt(const std::string& codename) const { return unlockThreshold(*upgrades, codename); }
};

// The fields `data` leaves unset or empty, by name ("index", "layout.customerY", "menu[3].file"...);
// empty when complete.
std::vector<std::string> missingFields(const RestaurantData& data);

// The price rule: each recipe's basePrice plus the level (when above 0) of every upgrade item of
// the restaurant's upgrade key that its component names. Keyed by dish name.
std::map<std::string, int> recipePrices(const RestaurantData& data);

}  // namespace game
