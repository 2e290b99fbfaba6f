#pragma once
// What a restaurant hands the shift engine: its identity, menu, recipes, 30 level tables and the
// layout values in which restaurants differ. Each restaurant fills one of these as plain tables;
// the engine reads it and never holds restaurant-specific code.

#include <map>
#include <string>
#include <vector>

namespace game {

// One dish of a menu list; its position from 1 is the dish number.
struct MenuItem {
  std::string name;
  // Written in the menu but never read: a served dish pays its recipe's price.
  int price = 0;
  // Order-icon stem ("art/" + key + "_" + file + ".png"); empty: the burger rule "_dish_" + name.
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

// Layout values of the shared shift objects, in content units (y of the balloons and bars in the
// 0.8-scaled orders layer's units). A bottom-based restaurant gives its customer, zone and cash y
// as offsets from the visible bottom edge (H - oy), a middle-based one as content y.
struct ShiftLayout {
  bool bottomBased = false;
  float customerY = 80;  // customers stand and walk here
  float balloonY = 80;   // balloons and patience bars, orders-layer units
  float zoneY = 80;      // serving zones
  float cashY[3] = {152, 152, 152};
  float cashX[3] = {150, 265, 440};
  float iconScale = 1;
};

// Everything the engine needs of one restaurant.
struct RestaurantData {
  int index = 1;               // restaurant index (map area, record, scene number)
  std::string key = "burger";  // cur_resto and art prefix
  std::string upgradeKey = "resto1";
  int startDelayMs = 4000;
  // Key of the spawn loop's timer among the shift timers; empty: the loop keeps its own timer.
  std::string spawnTimerKey;
  std::vector<MenuItem> menu;
  std::map<std::string, Recipe> recipes;
  std::vector<LevelTable> levels;  // levels[0] is level 1
  ShiftLayout layout;

  // The level's table (1..30); out-of-range levels are clamped so a bad caller cannot index past.
  const LevelTable& level(int n) const;
  // Menu name of a dish number, "" when out of range.
  std::string dishName(int dish) const;
  // Order-icon file of a dish number.
  std::string iconFile(int dish) const;
};

// The price rule: each recipe's basePrice plus the level (when above 0) of every upgrade item of
// the restaurant's upgrade key that its component names. Keyed by dish name.
std::map<std::string, int> recipePrices(const RestaurantData& data);

// The burger restaurant's tables.
const RestaurantData& burgerData();

}  // namespace game
