// The second seafood restaurant's menu, recipes and level tables, written as tables.
#include "restaurants/seafood2/seafood2_data.h"

namespace game {

namespace {

// Dish numbers: 1 rice_tuna, 2 rice_salmon, 3 rice_sauce, 4 rice_salmon_tuna, 5 rice_salmon_sauce,
// 6 rice_tuna_sauce, 7 everything, 8 soda, 9 water. A row of two dishes shows the first on top.
const std::vector<LevelRow> kLevels = {
    /*  1 */ {90, {{1}, {9}, {1}, {1}, {9}}},
    /*  2 */ {150, {{1}, {9}, {1}, {1, 9}, {1}, {1}, {9, 1}}},
    /*  3 */ {200, {{9}, {1}, {9, 1}, {1, 9}, {1}, {9, 1}, {1}, {9, 1}, {1}}},
    /*  4 */ {210, {{1}, {2}, {9, 4}, {1}, {9, 2}, {1, 9}, {4, 9}, {1}, {1}, {2}}},
    /*  5 */ {220, {{4}, {1, 9}, {1}, {9, 1}, {9, 1}, {1}, {9}, {4}, {9, 1}, {1}}},
    /*  6 */ {230, {{9, 1}, {2}, {4}, {1}, {9}, {1}, {2}, {9, 2}, {9}, {9, 1}}},
    /*  7 */ {250, {{9, 1}, {4}, {2}, {1}, {9}, {1}, {2}, {9, 4}, {9}, {9, 1}}},
    /*  8 */ {300, {{9, 3}, {2}, {3}, {2}, {4}, {2}, {1}, {9, 4}, {3}, {9, 4}}},
    /*  9 */ {300, {{2}, {4}, {9, 6}, {2}, {3}, {9, 3}, {6}, {9, 4}, {4}, {2}}},
    /* 10 */ {350, {{9, 7}, {5}, {1}, {2}, {7}, {5}, {3}, {9, 4}, {6}, {9, 5}}},
    /* 11 */ {360, {{3}, {7}, {9, 1}, {2}, {7}, {5}, {3}, {9, 4}, {6}, {9, 5}}},
    /* 12 */ {380, {{1}, {8}, {4}, {2}, {9, 1}, {7}, {3}, {4}, {6}, {7}}},
    /* 13 */ {400, {{9, 4}, {7}, {1}, {8}, {9, 7}, {6}, {3}, {9, 4}, {6}, {6}}},
    /* 14 */ {420, {{9, 7}, {8}, {3}, {2}, {7}, {8}, {9, 2}, {4}, {3}, {8}}},
    /* 15 */ {450, {{1}, {9, 3}, {4}, {8}, {6, 8}, {7}, {2}, {4}, {3}, {2}}},
    /* 16 */ {450, {{4}, {6}, {3, 8}, {2}, {7}, {9}, {1, 9}, {7}, {6}, {4}}},
    /* 17 */ {450, {{9}, {2}, {5}, {1, 9}, {3}, {8}, {3}, {2}, {8}, {1}}},
    /* 18 */ {450, {{4}, {9, 8}, {6}, {9}, {8}, {6}, {4, 9}, {5}, {7}, {6}}},
    /* 19 */ {450, {{6}, {1}, {2, 9}, {4}, {3, 8}, {2}, {5}, {8}, {4}, {1}}},
    /* 20 */ {450, {{9}, {4}, {6, 8}, {8}, {8}, {9, 9}, {4}, {9}, {8}, {6}}},
    /* 21 */ {450, {{4}, {6}, {7, 8}, {1}, {9}, {8}, {2}, {3, 9}, {6}, {4}}},
    /* 22 */ {450, {{1}, {7, 9}, {2}, {3}, {8}, {3}, {1}, {2, 8}, {2}, {9}}},
    /* 23 */ {450, {{6}, {8}, {4, 9}, {5}, {6}, {7}, {9}, {6, 8}, {9}, {4}}},
    /* 24 */ {450, {{1}, {4}, {8}, {4}, {2}, {3, 9}, {4}, {2}, {1, 8}, {6}}},
    /* 25 */ {450, {{6}, {8}, {9, 8}, {4, 9}, {9}, {8}, {8}, {6}, {4}, {9}}},
    /* 26 */ {500, {{4}, {7}, {3}, {9}, {6}, {1, 8}, {2, 9}, {3}, {8}, {6}, {8}, {9}, {4}, {4}, {6}}},
    /* 27 */ {500, {{5}, {2}, {9, 8}, {7}, {6}, {4}, {8}, {9, 8}, {3}, {1}, {3}, {1}, {8, 9}, {2}, {9}}},
    /* 28 */ {500, {{1}, {4}, {3}, {8, 9}, {2}, {5}, {6, 8}, {9}, {3}, {1}, {2}, {9}, {7, 9}, {8}, {7}}},
    /* 29 */ {500, {{8}, {6}, {9, 8}, {1}, {8}, {4}, {9}, {2, 9}, {6}, {3}, {6}, {8}, {3}, {5}, {4}}},
    /* 30 */ {500, {{9}, {2}, {4, 9}, {3}, {8, 8}, {4}, {9}, {1}, {8}, {5}, {3, 8}, {7}, {8}, {9}, {6}}},
};

// Arrival delays in seconds, by the range of levels that shares them; entry k is waited before
// customer k is placed (entry 1 never is).
const std::vector<SpawnRange> kSpawnTimes = {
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

RestaurantData makeSeafood2Data() {
  RestaurantData d;
  d.index = 7;
  d.key = "seafood2";
  d.upgradeKey = "resto6";
  d.startDelayMs = 3000;
  d.spawnTimerKey = "checkSpace";
  d.upgrades = &seafood2Upgrades();
  // Rice plates use their plate pictures as order icons, the drinks their carried cups.
  d.menu = {{"rice_tuna", 20, "dish_rice_tuna"},
            {"rice_salmon", 20, "dish_rice_salmon"},
            {"rice_sauce", 15, "dish_rice_sauce"},
            {"rice_salmon_tuna", 30, "dish_rice_salmon_tuna"},
            {"rice_salmon_sauce", 25, "dish_rice_salmon_sauce"},
            {"rice_tuna_sauce", 25, "dish_rice_tuna_sauce"},
            {"everything", 35, "dish_everything"},
            {"soda", 12, "cursor_soda"},
            {"water", 8, "cursor_water"}};
  // The menu says 12 for soda; what a soda pays is its recipe's 15.
  d.recipes = {
      {"rice_tuna", {20, {"rice", "tuna"}}},
      {"rice_salmon", {20, {"rice", "salmon"}}},
      {"rice_sauce", {15, {"rice", "sauce"}}},
      {"rice_salmon_tuna", {30, {"rice", "salmon", "tuna"}}},
      {"rice_salmon_sauce", {25, {"rice", "salmon", "sauce"}}},
      {"rice_tuna_sauce", {25, {"rice", "tuna", "sauce"}}},
      {"everything", {35, {"rice", "tuna", "salmon", "sauce"}}},
      {"soda", {15, {"soda"}}},
      {"water", {8, {"water"}}},
  };
  d.levels = levelTables(kLevels, kSpawnTimes);
  // Customers, balloons, zones and cash payments stand on a line measured up from the visible
  // bottom edge, so a taller screen shows more wall above them, not a gap under the counter.
  d.layout = lineLayout(LineBase::Bottom, -230, {0.5f * 480 - 130, 0.5f * 480, 0.75f * 480 + 15}, -170, 0.8f);
  return d;
}

}  // namespace

const RestaurantData& seafood2Data() {
  static const RestaurantData data = makeSeafood2Data();
  return data;
}

}  // namespace game
