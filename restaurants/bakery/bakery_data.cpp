// The bakery's menu, recipes, level tables, layout values and device times.
#include "restaurants/bakery/bakery_data.h"

namespace game {

namespace {

// Dishes: 1 plain cake, 2 vanilla cake, 3 cherry cake, 4 cupcake, 5 iced drink, 6 coffee.
//
// Levels 18, 21, 23 and 25 ask 400 where their neighbours ask 450: with every price item at level 3
// their orders are worth only 202, 223, 210 and 223 coins, so at 450 they could never give the one
// star that opens the next level, and the bakery could never be finished.
const std::vector<LevelRow> kLevels = {
    /*  1 */ {90, {{1}, {6}, {1}, {1}, {6}}},
    /*  2 */ {150, {{1}, {6}, {1}, {1, 6}, {1}, {1}, {6, 1}}},
    /*  3 */ {200, {{6}, {1}, {6, 1}, {1, 6}, {1}, {6, 1}, {1}, {6, 1}, {1}}},
    /*  4 */ {210, {{1}, {2}, {6, 2}, {1}, {6, 2}, {1, 6}, {2, 6}, {1}, {1}, {2}}},
    /*  5 */ {220, {{2}, {1, 6}, {1}, {6, 1}, {6, 1}, {1}, {6}, {2}, {6, 1}, {1}}},
    /*  6 */ {230, {{6, 1}, {2}, {2}, {1}, {6}, {1}, {2}, {6, 2}, {6}, {6, 1}}},
    /*  7 */ {250, {{6, 1}, {2}, {2}, {1}, {6}, {1}, {2}, {6, 2}, {6}, {6, 1}}},
    /*  8 */ {300, {{6, 3}, {2}, {3}, {2}, {3}, {2}, {1}, {6, 2}, {3}, {6, 2}}},
    /*  9 */ {300, {{2}, {3}, {6, 6}, {2}, {3}, {6, 3}, {6}, {6, 2}, {3}, {2}}},
    /* 10 */ {350, {{6, 1}, {3}, {1}, {2}, {1}, {2}, {3}, {6, 4}, {6}, {6, 4}}},
    /* 11 */ {360, {{3}, {2}, {6, 1}, {2}, {1}, {4}, {3}, {6, 4}, {6}, {6, 3}}},
    /* 12 */ {380, {{1}, {2}, {4}, {2}, {6, 1}, {2}, {3}, {4}, {6}, {3}}},
    /* 13 */ {400, {{6, 4}, {1}, {1}, {3}, {6, 1}, {6}, {3}, {6, 4}, {6}, {6}}},
    /* 14 */ {420, {{6, 1}, {4}, {3}, {2}, {1}, {1}, {6, 2}, {4}, {3}, {2}}},
    /* 15 */ {450, {{1}, {6, 3}, {4}, {5}, {1, 4}, {5}, {2}, {4}, {3}, {2}}},
    /* 16 */ {450, {{4}, {1}, {3, 2}, {2}, {4}, {6}, {1, 6}, {5}, {3}, {4}}},
    /* 17 */ {450, {{6}, {2}, {2}, {1, 6}, {3}, {1}, {3}, {2}, {5}, {1}}},
    /* 18 */ {400, {{4}, {6, 5}, {2}, {6}, {4}, {6}, {4, 6}, {4}, {2}, {4}}},
    /* 19 */ {450, {{5}, {1}, {2, 6}, {4}, {3, 5}, {2}, {4}, {3}, {4}, {1}}},
    /* 20 */ {450, {{6}, {4}, {6, 1}, {2}, {1}, {6, 6}, {4}, {6}, {1}, {5}}},
    /* 21 */ {400, {{4}, {5}, {5, 6}, {1}, {6}, {4}, {2}, {3, 6}, {5}, {4}}},
    /* 22 */ {450, {{1}, {5, 6}, {2}, {3}, {4}, {3}, {1}, {2, 3}, {2}, {6}}},
    /* 23 */ {400, {{6}, {1}, {4, 6}, {4}, {5}, {3}, {6}, {6, 5}, {6}, {4}}},
    /* 24 */ {450, {{1}, {4}, {5}, {4}, {2}, {3, 6}, {4}, {2}, {1, 5}, {6}}},
    /* 25 */ {400, {{6}, {2}, {6, 4}, {4, 6}, {6}, {1}, {3}, {5}, {4}, {6}}},
    /* 26 */ {500, {{4}, {3}, {3}, {6}, {5}, {1, 5}, {2, 6}, {3}, {4}, {6}, {3}, {6}, {4}, {4}, {5}}},
    /* 27 */ {500, {{3}, {2}, {6, 4}, {1}, {5, 5}, {4}, {2}, {6, 1}, {3}, {1}, {3}, {1}, {4, 6}, {2}, {6}}},
    /* 28 */ {500, {{1}, {4}, {3}, {5, 6}, {2}, {5}, {1, 4}, {6}, {3}, {1}, {2}, {6}, {5, 6}, {1}, {2}}},
    /* 29 */ {500, {{1}, {5, 5}, {6, 4}, {1}, {2}, {4}, {6}, {2, 6}, {5}, {3}, {5}, {1}, {3}, {5}, {4}}},
    /* 30 */ {500, {{6}, {2}, {4, 6}, {3}, {1, 5}, {4}, {6}, {1}, {4}, {3}, {3, 2}, {5}, {1}, {6}, {5}}},
};

// Arrival delays in seconds, by the range of levels that shares them; entry 1 is never read.
// Levels 2 and 3 hold more entries than customers: after the last one the loop keeps trying.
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


RestaurantData makeBakeryData() {
  constexpr float W = 480, H = 320;
  RestaurantData d;
  d.index = 4;
  d.key = "bakery";
  d.upgradeKey = "resto3";
  d.startDelayMs = 3000;
  d.spawnTimerKey = "checkSpace";
  d.upgrades = &bakeryUpgrades();
  d.menu = {{"cake_reg", 20, "cake_reg"}, {"cake_vanilla", 25, "cake_vanilla"},  {"cake_cherry", 25, "cake_cherry"},
            {"cupcake", 10, "cupcake"},   {"iced_drink", 15, "drink_iceddrink"}, {"coffee", 15, "drink_coffee"}};
  // "cupcake" names no upgrade item, so a cupcake always pays its base price.
  d.recipes = {
      {"cake_reg", {20, {"cakebatter"}}},
      {"cake_vanilla", {25, {"cakebatter", "icingvanilla"}}},
      {"cake_cherry", {25, {"cakebatter", "icingcherry"}}},
      {"cupcake", {10, {"cupcake"}}},
      {"iced_drink", {15, {"icedlatte"}}},
      {"coffee", {15, {"coffee"}}},
  };
  d.levels = levelTables(kLevels, kSpawnTimes);
  // Customers, balloons, zones and cash payments stand on lines measured from the content middle.
  d.layout =
      lineLayout(LineBase::Middle, 0.5f * H - 80, {0.5f * W - 90, 0.5f * W + 25, 0.75f * W + 80}, 0.5f * H - 8, 1);
  return d;
}

}  // namespace

const RestaurantData& bakeryData() {
  static const RestaurantData data = makeBakeryData();
  return data;
}

namespace bakery {

std::int64_t bakeTimeMs(int cakebatter, int oven) {
  std::int64_t ms = 5000;
  if (cakebatter == 2 || cakebatter == 3) ms -= 500;
  if (oven == 2 || oven == 3) ms -= 500;
  return ms;
}

std::int64_t icedDrinkTimeMs(int lattedispenser) {
  return msByLevel({5000, 4500, 3900, 3200}, lattedispenser);
}

int coffeeDispensersShown(int coffeedispenser) {
  return coffeedispenser >= 1 && coffeedispenser <= 3 ? coffeedispenser : 0;
}

std::int64_t coffeeRefillMs(int coffeedispenser) {
  return msByLevel({4000, 5000, 4500, 4000}, coffeedispenser);
}

}  // namespace bakery
}  // namespace game
