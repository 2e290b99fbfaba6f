// The italian restaurant's menu, recipes and level tables, and the device timings of its upgrades.
#include "restaurants/italian/italian_data.h"

namespace game {

namespace {

// Dish numbers: 1 pizza_dtc, 2 pizza_dth, 3 pizza_dtv, 4 pizza_dthc, 5 pizza_dthv (never ordered),
// 6 pizza_dtvc, 7 pizza_dthvc, 8 spaghetti, 9 coffee. In a two-dish row the first is the balloon's
// upper icon.
// clang-format off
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
    /* 10 */ {350, {{9, 7}, {8}, {1}, {2}, {7}, {8}, {3}, {9, 4}, {6}, {9, 8}}},
    /* 11 */ {360, {{3}, {7}, {9, 1}, {2}, {7}, {8}, {3}, {9, 4}, {6}, {9, 8}}},
    /* 12 */ {380, {{1}, {8}, {4}, {2}, {9, 1}, {7}, {3}, {4}, {6}, {7}}},
    /* 13 */ {400, {{9, 4}, {7}, {1}, {8}, {9, 7}, {6}, {3}, {9, 4}, {6}, {6}}},
    /* 14 */ {420, {{9, 7}, {8}, {3}, {2}, {7}, {8}, {9, 2}, {4}, {3}, {8}}},
    /* 15 */ {450, {{1}, {9, 3}, {4}, {8}, {6, 8}, {7}, {2}, {4}, {3}, {2}}},
    /* 16 */ {450, {{4}, {6}, {3, 8}, {2}, {8}, {9}, {1, 9}, {7}, {6}, {4}}},
    /* 17 */ {450, {{9}, {2}, {2}, {1, 9}, {3}, {8}, {3}, {2}, {8}, {1}}},
    /* 18 */ {450, {{4}, {9, 8}, {6}, {9}, {8}, {6}, {4, 9}, {4}, {8}, {6}}},
    /* 19 */ {450, {{6}, {1}, {2, 9}, {4}, {3, 8}, {2}, {4}, {8}, {4}, {1}}},
    /* 20 */ {450, {{9}, {4}, {6, 8}, {8}, {8}, {9, 9}, {4}, {9}, {8}, {6}}},
    /* 21 */ {450, {{4}, {6}, {7, 8}, {1}, {9}, {8}, {2}, {3, 9}, {6}, {4}}},
    /* 22 */ {450, {{1}, {8, 9}, {2}, {3}, {8}, {3}, {1}, {2, 8}, {2}, {9}}},
    /* 23 */ {450, {{6}, {8}, {4, 9}, {4}, {6}, {8}, {9}, {6, 8}, {9}, {4}}},
    /* 24 */ {450, {{1}, {4}, {8}, {4}, {2}, {3, 9}, {4}, {2}, {1, 8}, {6}}},
    /* 25 */ {450, {{6}, {8}, {9, 8}, {4, 9}, {9}, {8}, {8}, {6}, {4}, {9}}},
    /* 26 */ {500, {{4}, {8}, {3}, {9}, {6}, {1, 8}, {2, 9}, {3}, {8}, {6}, {8}, {9}, {4}, {4}, {6}}},
    /* 27 */ {500, {{3}, {2}, {9, 8}, {8}, {6}, {4}, {8}, {9, 8}, {3}, {1}, {3}, {1}, {8, 9}, {2}, {9}}},
    /* 28 */ {500, {{1}, {4}, {3}, {8, 9}, {2}, {6}, {6, 8}, {9}, {3}, {1}, {2}, {9}, {7, 9}, {8}, {7}}},
    /* 29 */ {500, {{8}, {6}, {9, 8}, {1}, {8}, {4}, {9}, {2, 9}, {6}, {3}, {6}, {8}, {3}, {6}, {4}}},
    /* 30 */ {500, {{9}, {2}, {4, 9}, {3}, {8, 8}, {4}, {9}, {1}, {8}, {3}, {3, 8}, {7}, {8}, {9}, {6}}},
};
// clang-format on

// Arrival rows (seconds; entry 1 is never read). Levels 1 to 25 wait as the burger restaurant does;
// levels 26 to 30 have fifteen customers and a row of their own.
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


RestaurantData makeItalianData() {
  RestaurantData d;
  d.index = 2;
  d.key = "italian";
  d.upgradeKey = "resto2";
  d.startDelayMs = 3000;
  // The spawn loop keeps its own timer, apart from the shift timers.
  d.spawnTimerKey = "";
  d.upgrades = &italianUpgrades();
  // Icons are "art/italian_" + file + ".png": the baked pizzas, the sauced spaghetti, the cup.
  d.menu = {{"pizza_dtc", 10, "pizza_c_tomatocheese"},
            {"pizza_dth", 20, "pizza_c_tomatoham"},
            {"pizza_dtv", 15, "pizza_c_tomatoveggies"},
            {"pizza_dthc", 25, "pizza_c_tomatohamcheese"},
            {"pizza_dthv", 25, "pizza_c_tomatohamveggies"},
            {"pizza_dtvc", 25, "pizza_c_tomatocheeseveggies"},
            {"pizza_dthvc", 30, "pizza_c_everything"},
            {"spaghetti", 20, "spaghetti2"},
            {"coffee", 15, "coffee"}};
  // pizza_dt is priced like the others but sold by nobody: no menu item, no order, no oven key.
  d.recipes = {
      {"pizza_dt", {10, {"dough", "tomato"}}},
      {"pizza_dtc", {10, {"dough", "tomato", "cheese"}}},
      {"pizza_dth", {20, {"dough", "tomato", "ham"}}},
      {"pizza_dtv", {15, {"dough", "tomato", "veggies"}}},
      {"pizza_dthc", {25, {"dough", "tomato", "ham", "cheese"}}},
      {"pizza_dthv", {25, {"dough", "tomato", "ham", "veggies"}}},
      {"pizza_dtvc", {25, {"dough", "tomato", "veggies", "cheese"}}},
      {"pizza_dthvc", {30, {"dough", "tomato", "ham", "veggies", "cheese"}}},
      {"spaghetti", {20, {"meatsauce", "pasta"}}},
      {"coffee", {15, {"coffee"}}},
  };
  d.levels = levelTables(kLevels, kSpawnRows);
  // The shared shift objects stand where the burger restaurant has them, on the middle line.
  d.layout = lineLayout(LineBase::Middle, 0.5f * 320 - 80, {0.5f * 480 - 90, 0.5f * 480 + 25, 0.75f * 480 + 80},
                        0.5f * 320 - 8, 1);
  return d;
}

}  // namespace

const RestaurantData &italianData() {
  static const RestaurantData data = makeItalianData();
  return data;
}

namespace italian {

std::int64_t bakeTimeMs(int dough, int oven) {
  std::int64_t ms = 5000;
  if (dough == 2 || dough == 3) ms -= 500;
  if (oven == 2 || oven == 3) ms -= 500;
  return ms;
}

CoffeeDispensers coffeeDispensers(int level) {
  constexpr float mid = 0.5f * 480;
  if (level == 1) return {1, {mid - 181, 0, 0}, 5000};
  if (level == 2) return {2, {mid - 202, mid - 160, 0}, 4500};
  return {3, {mid - 223, mid - 181, mid - 139}, 4000};
}

}  // namespace italian

}  // namespace game
