// The seafood restaurant's menu, recipes, level tables and layout values, written as tables.
#include "restaurants/seafood/seafood_data.h"

namespace game {

namespace {

using Spawn = std::vector<int>;

// Seconds before the attempt to place customer k, at entry k (entry 1 is never read).
const Spawn kSpawn1 = {5, 4, 5, 5, 4};
// Level 2 has seven orders, so the last three entries go unmatched. A spawn row may be longer than
// its level's orders but should not be shorter. Example: entry 3 is 4, so the third customer is
// tried after a wait of 4 seconds.
const Spawn kSpawn2 = {5, 2, 4, 4, 5, 3, 4, 5, 2, 4};
const Spawn kSpawn3 = {5, 5, 5, 4, 5, 5, 5, 4, 5, 5};
const Spawn kSpawn4 = {5, 4, 5, 5, 5, 4, 5, 5, 5, 5};
const Spawn kSpawn5 = {5, 4, 5, 4, 3, 5, 5, 4, 4, 5};
const Spawn kSpawn6 = {4, 5, 5, 3, 5, 5, 3, 5, 3, 5};
const Spawn kSpawn7 = {4, 5, 4, 4, 4, 5, 3, 5, 3, 5};
const Spawn kSpawn8To9 = {4, 5, 3, 5, 4, 5, 4, 5, 3, 5};
const Spawn kSpawn10To14 = {4, 2, 2, 5, 2, 3, 5, 1, 3, 5};
// Shared by eleven levels, so a change here alters the pace of levels 15 to 25 together; entries 2
// to 10 add up to 29 seconds.
const Spawn kSpawn15To25 = {2, 3, 1, 3, 5, 4, 5, 5, 1, 2};
// Fifteen entries for the fifteen orders of each of these levels; the first ten equal the row
// above. The spawn rows must stay above kLevels, which copies them while it is initialised in
// order of definition.
const Spawn kSpawn26To30 = {2, 3, 1, 3, 5, 4, 5, 5, 1, 2, 3, 4, 3, 4, 1};

// Dishes: 1 salmon only, 2 salmon and rice, 3 salmon and salad, 4 salmon with everything, 5 soup,
// 6 tea.
// Each level is written whole: cash target, order rows and spawn row.
const std::vector<LevelTable> kLevels = {
    /*  1 */ {90, {{1}, {6}, {1}, {1}, {6}}, kSpawn1},
    /*  2 */ {150, {{1}, {6}, {1}, {1, 6}, {1}, {1}, {6, 1}}, kSpawn2},
    /*  3 */ {200, {{6}, {1}, {6, 1}, {1, 6}, {1}, {6, 1}, {1}, {6, 1}, {1}}, kSpawn3},
    /*  4 */ {210, {{1}, {2}, {6, 2}, {1}, {6, 2}, {1, 6}, {2, 6}, {1}, {1}, {2}}, kSpawn4},
    /*  5 */ {220, {{2}, {1, 6}, {1}, {6, 1}, {6, 1}, {1}, {6}, {2}, {6, 1}, {1}}, kSpawn5},
    /*  6 */ {230, {{6, 1}, {2}, {2}, {1}, {6}, {1}, {2}, {6, 2}, {6}, {6, 1}}, kSpawn6},
    /*  7 */ {250, {{6, 1}, {2}, {2}, {1}, {6}, {1}, {2}, {6, 2}, {6}, {6, 1}}, kSpawn7},
    /*  8 */ {300, {{6, 3}, {2}, {3}, {2}, {3}, {2}, {1}, {6, 2}, {3}, {6, 2}}, kSpawn8To9},
    /*  9 */ {300, {{2}, {3}, {6, 6}, {2}, {3}, {6, 3}, {6}, {6, 2}, {3}, {2}}, kSpawn8To9},
    /* 10 */ {350, {{6, 1}, {3}, {1}, {2}, {1}, {2}, {3}, {6, 4}, {6}, {6, 4}}, kSpawn10To14},
    /* 11 */ {360, {{3}, {2}, {6, 1}, {2}, {1}, {4}, {3}, {6, 4}, {6}, {6, 3}}, kSpawn10To14},
    /* 12 */ {380, {{1}, {2}, {4}, {2}, {6, 1}, {2}, {3}, {4}, {6}, {3}}, kSpawn10To14},
    /* 13 */ {400, {{6, 4}, {1}, {1}, {3}, {6, 1}, {6}, {3}, {6, 4}, {6}, {6}}, kSpawn10To14},
    /* 14 */ {420, {{6, 1}, {4}, {3}, {2}, {1}, {1}, {6, 2}, {4}, {3}, {2}}, kSpawn10To14},
    /* 15 */ {450, {{1}, {6, 3}, {4}, {5}, {1, 4}, {5}, {2}, {4}, {3}, {2}}, kSpawn15To25},
    /* 16 */ {450, {{4}, {1}, {3, 2}, {2}, {4}, {6}, {1, 6}, {5}, {3}, {4}}, kSpawn15To25},
    /* 17 */ {450, {{6}, {2}, {2}, {1, 6}, {3}, {1}, {3}, {2}, {5}, {1}}, kSpawn15To25},
    /* 18 */ {450, {{4}, {6, 5}, {2}, {6}, {4}, {6}, {4, 6}, {4}, {2}, {4}}, kSpawn15To25},
    /* 19 */ {450, {{5}, {1}, {2, 6}, {4}, {3, 5}, {2}, {4}, {3}, {4}, {1}}, kSpawn15To25},
    /* 20 */ {450, {{6}, {4}, {6, 1}, {2}, {1}, {6, 6}, {4}, {6}, {1}, {5}}, kSpawn15To25},
    /* 21 */ {450, {{4}, {5}, {5, 6}, {1}, {6}, {4}, {2}, {3, 6}, {5}, {4}}, kSpawn15To25},
    /* 22 */ {450, {{1}, {5, 6}, {2}, {3}, {4}, {3}, {1}, {2, 3}, {2}, {6}}, kSpawn15To25},
    /* 23 */ {450, {{6}, {1}, {4, 6}, {4}, {5}, {3}, {6}, {6, 5}, {6}, {4}}, kSpawn15To25},
    /* 24 */ {450, {{1}, {4}, {5}, {4}, {2}, {3, 6}, {4}, {2}, {1, 5}, {6}}, kSpawn15To25},
    /* 25 */ {450, {{6}, {2}, {6, 4}, {4, 6}, {6}, {1}, {3}, {5}, {4}, {6}}, kSpawn15To25},
    /* 26 */ {500, {{4}, {3}, {3}, {6}, {5}, {1, 5}, {2, 6}, {3}, {4}, {6}, {3}, {6}, {4}, {4}, {5}}, kSpawn26To30},
    /* 27 */
    {500, {{3}, {2}, {6, 4}, {1}, {5, 5}, {4}, {2}, {6, 1}, {3}, {1}, {3}, {1}, {4, 6}, {2}, {6}}, kSpawn26To30},
    /* 28 */ {500, {{1}, {4}, {3}, {5, 6}, {2}, {5}, {1, 4}, {6}, {3}, {1}, {2}, {6}, {5, 6}, {1}, {2}}, kSpawn26To30},
    /* 29 */ {500, {{1}, {5, 5}, {6, 4}, {1}, {2}, {4}, {6}, {2, 6}, {5}, {3}, {5}, {1}, {3}, {5}, {4}}, kSpawn26To30},
    /* 30 */ {500, {{6}, {2}, {4, 6}, {3}, {1, 5}, {4}, {6}, {1}, {4}, {3}, {3, 2}, {5}, {1}, {6}, {5}}, kSpawn26To30},
};

// Gathers the tables into one record. The menu, the recipes and the order rows refer to each other
// by position or by key, so they have to be changed together.
RestaurantData makeSeafoodData() {
  RestaurantData d;
  d.index = 5;
  d.key = "seafood";
  // The number in this key is not the restaurant's index: index 5 goes with "resto4". Neither
  // value is derived from the other.
  d.upgradeKey = "resto4";
  d.startDelayMs = 3000;
  d.spawnTimerKey = "checkSpace";
  // Only the address is stored, so the upgrades must live as long as this record.
  d.upgrades = &seafoodUpgrades();
  // The position in this list is the dish number used in the order rows, counted from 1, so a row
  // must not be moved or inserted without renumbering kLevels. The prices also set how tight a
  // target is: level 1 orders three salmon at 20 and two teas at 15, together 90, exactly its
  // target, while level 2 orders 165 worth against a target of 150.
  d.menu = {{"salmon_only", 20, "salmon_only"},   {"salmon_rice", 25, "salmon_rice"},
            {"salmon_salad", 25, "salmon_salad"}, {"salmon_everything", 30, "salmon_everything"},
            {"soup", 15, "soup_on_tray"},         {"tea", 15, "teacup_full"}};
  // Keyed by the menu's first names, with each price written a second time: a price change has to
  // be made in both tables.
  d.recipes = {
      {"salmon_only", {20, {"salmon"}}},
      {"salmon_rice", {25, {"salmon", "rice"}}},
      {"salmon_salad", {25, {"salmon", "salad"}}},
      {"salmon_everything", {30, {"salmon", "rice", "salad"}}},
      {"soup", {15, {"soup"}}},
      {"tea", {15, {"tea"}}},
  };
  d.levels = kLevels;
  // The customer line and the cash payments stand on the counter, measured up from the visible
  // bottom edge so a taller screen keeps them there.
  const float W = 480;
  // The three customer places come out at x = 150, 265 and 440 on the 480-wide content area. The
  // negative heights lie above the bottom edge.
  d.layout = lineLayout(LineBase::Bottom, -230, {0.5f * W - 90, 0.5f * W + 25, 0.75f * W + 80}, -158, 1);
  return d;
}

}  // namespace

// The record is built at the first call and then shared, so the reference stays valid for the
// scene registration that keeps it. That first call must come after static initialisation, because
// it copies kLevels, which may still be empty before then.
const RestaurantData& seafoodData() {
  static const RestaurantData data = makeSeafoodData();
  return data;
}

namespace seafood {

// Each upgrade takes off half a second once, from level 2 on; higher levels add nothing more.
// Salmon 1 with fryer 1 gives 5000, salmon 2 with fryer 1 gives 4500, and both at 2 or 3 give
// 4000, the shortest time possible.
std::int64_t salmonCookMs(int salmon, int fryer) {
  std::int64_t ms = 5000;
  if (salmon >= 2) ms -= 500;
  if (fryer >= 2) ms -= 500;
  return ms;
}

}  // namespace seafood
}  // namespace game
