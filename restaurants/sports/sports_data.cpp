// The sports bar's menu, recipes and level tables: corndog trays, donuts, chips and bottled water.
#include "restaurants/sports/sports_data.h"

namespace game {

namespace {

// Each row pairs a number with the level's orders, and each inner list is one order of dish
// numbers. A dish number is a position in the menu below, counted from 1, so {13, 5} asks for a
// water and a plain double corndog, and {12, 12} for two portions of chips. A dish first appears
// one level after the threshold of its newest shop ingredient or device: brocolli opens at 3 and
// dish 2 starts in level 4, mustard at 14 and dish 3 in level 15, the chips fryer at 20 and dish
// 12 in level 21.
const std::vector<LevelRow> kLevels = {
    /*  1 */ {90, {{1}, {13}, {1}, {1}, {13}}},
    /*  2 */ {150, {{5}, {13}, {1}, {1, 13}, {1}, {1}, {13, 1}}},
    /*  3 */ {200, {{13}, {1}, {13, 5}, {1, 13}, {1}, {13, 5}, {1}, {13, 1}, {5}}},
    /*  4 */ {210, {{1}, {2}, {13, 5}, {6}, {13, 2}, {1, 13}, {2, 13}, {6}, {1}, {5}}},
    /*  5 */ {220, {{5}, {6, 13}, {1}, {13, 6}, {13, 1}, {6}, {13}, {2}, {13, 1}, {5}}},
    /*  6 */ {230, {{13, 1}, {5}, {2}, {1}, {13}, {6}, {5}, {13, 2}, {13}, {5, 1}}},
    /*  7 */ {250, {{13, 5}, {2}, {6}, {1}, {13}, {6}, {2}, {13, 5}, {13}, {13, 1}}},
    /*  8 */ {300, {{13, 5}, {2}, {9}, {2}, {6}, {2}, {1}, {13, 2}, {9}, {13, 2}}},
    /*  9 */ {300, {{2}, {9}, {13, 13}, {5}, {6}, {13, 9}, {13}, {13, 2}, {5}, {2}}},
    /* 10 */ {350, {{13, 1}, {5}, {1}, {2}, {1}, {2}, {6}, {13, 9}, {13}, {13, 10}}},
    /* 11 */ {360, {{5}, {2}, {13, 1}, {2}, {1}, {10}, {5}, {13, 9}, {13}, {13, 6}}},
    /* 12 */ {380, {{1}, {2}, {9}, {2}, {13, 1}, {2}, {6}, {10}, {13}, {5}}},
    /* 13 */ {400, {{13, 10}, {1}, {1}, {5}, {13, 1}, {13}, {6}, {13, 9}, {13}, {13}}},
    /* 14 */ {420, {{13, 1}, {9}, {5}, {2}, {1}, {1}, {13, 2}, {10}, {6}, {2}}},
    /* 15 */ {450, {{9}, {13, 3}, {4}, {7}, {1, 5}, {8}, {2}, {4}, {3}, {2}}},
    /* 16 */ {450, {{4}, {9}, {3, 5}, {2}, {6}, {13}, {10, 13}, {7}, {3}, {4}}},
    /* 17 */ {450, {{13}, {2}, {6}, {1, 13}, {3}, {9}, {3}, {2}, {8}, {10}}},
    /* 18 */ {450, {{4}, {13, 7}, {2}, {13}, {9}, {13}, {6, 13}, {10}, {2}, {8}}},
    /* 19 */ {450, {{7}, {1}, {2, 13}, {6}, {3, 8}, {2}, {9}, {3}, {4}, {5}}},
    /* 20 */ {450, {{13}, {10}, {13, 6}, {2}, {5}, {13, 13}, {4}, {13}, {6}, {8}}},
    /* 21 */ {450, {{4}, {12}, {7, 13}, {1}, {8}, {4}, {2}, {3, 13}, {12}, {4}}},
    /* 22 */ {450, {{1}, {12, 13}, {2}, {3}, {4}, {3}, {6}, {2, 3}, {2}, {13}}},
    /* 23 */ {450, {{13}, {6}, {4, 13}, {4}, {12}, {3}, {13}, {5, 12}, {13}, {4}}},
    /* 24 */ {450, {{6}, {4}, {12}, {4}, {2}, {3, 13}, {4}, {2}, {9, 12}, {13}}},
    /* 25 */ {450, {{5}, {2}, {13, 4}, {4, 9}, {5}, {7}, {3}, {12}, {4}, {9}}},
    /* 26 */ {500, {{4}, {3}, {3}, {8}, {7}, {6, 12}, {2, 13}, {3}, {4}, {8}, {3}, {13}, {4}, {4}, {12}}},
    /* 27 */ {500, {{3}, {2}, {9, 4}, {9}, {12, 7}, {4}, {2}, {13, 7}, {3}, {10}, {3}, {6}, {4, 8}, {2}, {13}}},
    /* 28 */ {500, {{1}, {4}, {3}, {12, 13}, {2}, {12}, {7, 4}, {8}, {3}, {5}, {2}, {9}, {12, 13}, {8}, {2}}},
    /* 29 */ {500, {{7}, {12, 12}, {1, 4}, {6}, {2}, {4}, {13}, {2, 13}, {12}, {3}, {12}, {7}, {3}, {12}, {4}}},
    /* 30 */ {500, {{13}, {2}, {4, 13}, {3}, {9, 12}, {4}, {5}, {8}, {4}, {3}, {3, 2}, {12}, {9}, {8}, {12}}},
};

// Arrival delays in seconds (entry 1 is never read), shared by runs of levels.
const std::vector<SpawnRange> kSpawnRows = {
    {1, 1, {5, 4, 5, 5, 4}},
    {2, 2, {5, 2, 4, 4, 5, 3, 4, 5, 2, 4}},
    {3, 3, {5, 5, 5, 4, 5, 5, 5, 4, 5, 5}},
    {4, 4, {5, 4, 5, 5, 5, 4, 5, 5, 5, 5}},
    {5, 5, {5, 4, 5, 4, 3, 5, 5, 4, 4, 5}},
    {6, 6, {4, 5, 5, 3, 5, 5, 3, 5, 3, 5}},
    {7, 7, {4, 5, 4, 4, 4, 5, 3, 5, 3, 5}},
    {8, 9, {4, 5, 3, 5, 4, 5, 4, 5, 3, 5}},
    {10, 14, {4, 2, 2, 5, 2, 3, 5, 1, 3, 5}},
    {15, 25, {2, 3, 1, 3, 5, 4, 5, 5, 1, 2}},
    {26, 30, {2, 3, 1, 3, 5, 4, 5, 5, 1, 2, 3, 4, 3, 4, 1}},
};


// The tables are joined by plain strings and positions, so a renamed entry has to change
// everywhere at once. A menu entry's first name is also its recipe's key, and the names inside a
// recipe are codenames from the upgrade list. The kitchen hard-codes menu positions for its
// pictures and drops (9 plain donut, 12 chips, 13 water), so a new dish belongs at the end.
// Sprinkles have no shop item, which is why the recipe of donut_everything lists just batter and
// glaze.
RestaurantData makeSportsData() {
  RestaurantData d;
  d.index = 6;
  d.key = "sports";
  // Not derived from the index 6: the kitchen passes this string to upgradeLevel to read the
  // bought levels, so changing it to match the index would look them up under another key.
  d.upgradeKey = "resto5";
  // Milliseconds, unlike the arrival delays above, which are in seconds: 3000 is 3 s.
  d.startDelayMs = 3000;
  d.spawnTimerKey = "checkSpace";
  // Points at a function-local static, which lives until the program ends, so nothing here owns or
  // frees it.
  d.upgrades = &sportsUpgrades();
  // The water's menu price (8) is not what it pays: its recipe's is.
  d.menu = {
      {"single_corndog", 20, "single_corndog"},
      {"single_corndog_brocolli", 25, "single_corndog_brocolli"},
      {"single_corndog_mustard", 25, "single_corndog_mustard"},
      {"single_everything", 30, "single_everything"},
      {"double_corndog", 25, "double_corndog"},
      {"double_corndog_brocolli", 30, "double_corndog_brocolli"},
      {"double_corndog_mustard", 30, "double_corndog_mustard"},
      {"double_everything", 35, "double_everything"},
      {"donut_plain", 20, "donut_plain"},
      {"donut_glazed", 25, "donut_glazed"},
      {"donut_everything", 30, "donut_everything"},
      {"chips", 15, "fries"},
      {"water", 8, "bottledwater"},
  };
  // A double corndog names "corndog" once, so the corndog upgrade adds its level once.
  d.recipes = {
      {"single_corndog", {20, {"corndog"}}},
      {"single_corndog_brocolli", {25, {"corndog", "brocolli"}}},
      {"single_corndog_mustard", {25, {"corndog", "mustard"}}},
      {"single_everything", {30, {"corndog", "brocolli", "mustard"}}},
      {"double_corndog", {25, {"corndog"}}},
      {"double_corndog_brocolli", {30, {"corndog", "brocolli"}}},
      {"double_corndog_mustard", {30, {"corndog", "mustard"}}},
      {"double_everything", {35, {"corndog", "brocolli", "mustard"}}},
      {"donut_plain", {20, {"donutbatter"}}},
      {"donut_glazed", {25, {"donutbatter", "donutglaze"}}},
      {"donut_everything", {30, {"donutbatter", "donutglaze"}}},
      {"chips", {15, {}}},
      {"water", {15, {"water"}}},
  };
  // The spawn ranges cover levels 1 to 30 without gap or overlap; level 12, for instance, falls in
  // the row for 10 to 14. Each spawn row has at least as many delays as its levels have orders: 10
  // for the 10 orders of level 15, 15 for the 15 of level 26. A longer or added level needs its
  // delays extended too.
  d.levels = levelTables(kLevels, kSpawnRows);
  // Customers, balloons, zones and cash payments stand on lines measured up from the visible bottom edge.
  d.layout = lineLayout(LineBase::Bottom, -230, {0.5f * 480 - 120, 0.5f * 480 + 5, 0.75f * 480 + 40}, -170, 0.8f);
  return d;
}

}  // namespace

// Must not be called from another file's static initialiser, because the level and spawn vectors
// it reads may not be constructed by then.
const RestaurantData& sportsData() {
  // Built on the first call and shared by every later one, so references to it stay valid between
  // shifts.
  static const RestaurantData data = makeSportsData();
  return data;
}

}  // namespace game
