// The burger restaurant's menu, recipes and level tables, written as tables.
#include "restaurants/burger/burger_data.h"

namespace game {

namespace {

// Each level is written whole: cash target, order rows and spawn row.
// Levels 15 to 30 are sixteen equal levels.
const LevelTable kEndless = {
    450, {{9, 10}, {5}, {10}, {2}, {1}, {5}, {10}, {9, 4}, {8}, {9, 1}}, {2, 3, 1, 3, 5, 4, 5, 5, 1, 2}};

// Order numbers are one-based positions in the menu below and match the dish numbers the kitchen
// serves, so {9, 1} asks for a cola and a burger_bb. Reordering the menu would change the orders
// in these rows unless they are renumbered with it.
const std::vector<LevelTable> kLevels = {
    /*  1 */ {90, {{1}, {9}, {1}, {1}, {9}}, {5, 4, 5, 5, 4}},
    /*  2 */
    {150, {{1}, {9}, {1}, {1, 9}, {1}, {1}, {9, 1}}, {5, 2, 4, 4, 5, 3, 4, 5, 2, 4}},
    /*  3 */
    {200, {{9}, {1}, {9, 1}, {1, 9}, {1}, {9, 1}, {1}, {9, 1}, {1}}, {5, 5, 5, 4, 5, 5, 5, 4, 5, 5}},
    /*  4 */
    {210, {{1}, {6}, {9, 6}, {1}, {9, 6}, {1, 9}, {6, 9}, {1}, {1}, {6}}, {5, 4, 5, 5, 5, 4, 5, 5, 5, 5}},
    /*  5 */
    {220, {{6}, {1, 9}, {1}, {9, 1}, {9, 1}, {1}, {9}, {6}, {9, 1}, {1}}, {5, 4, 5, 4, 3, 5, 5, 4, 4, 5}},
    /*  6 */
    {230, {{9, 1}, {6}, {6}, {1}, {9}, {1}, {6}, {9, 6}, {9}, {9, 1}}, {4, 5, 5, 3, 5, 5, 3, 5, 3, 5}},
    /*  7 */
    {250, {{9, 1}, {6}, {6}, {1}, {9}, {1}, {6}, {9, 6}, {9}, {9, 1}}, {4, 5, 4, 4, 4, 5, 3, 5, 3, 5}},
    /*  8 */
    {300, {{9, 3}, {2}, {5}, {2}, {4}, {2}, {5}, {9, 4}, {3}, {9, 5}}, {4, 5, 3, 5, 4, 5, 4, 5, 3, 5}},
    /*  9 */
    {300, {{2}, {4}, {9, 5}, {2}, {3}, {9, 3}, {5}, {9, 4}, {4}, {2}}, {4, 5, 3, 5, 4, 5, 4, 5, 3, 5}},
    /* 10 */
    {350, {{9, 7}, {8}, {5}, {2}, {7}, {8}, {3}, {9, 4}, {6}, {9, 8}}, {4, 2, 2, 5, 2, 3, 5, 1, 3, 5}},
    /* 11 */
    {360, {{3}, {7}, {9, 5}, {2}, {7}, {8}, {3}, {9, 4}, {6}, {9, 8}}, {4, 2, 2, 5, 2, 3, 5, 1, 3, 5}},
    /* 12 */
    {380, {{5}, {8}, {4}, {2}, {9, 5}, {7}, {3}, {4}, {6}, {7}}, {4, 2, 2, 5, 2, 3, 5, 1, 3, 5}},
    /* 13 */
    {400, {{9, 4}, {7}, {5}, {8}, {9, 7}, {6}, {3}, {9, 4}, {6}, {6}}, {4, 2, 2, 5, 2, 3, 5, 1, 3, 5}},
    /* 14 */
    {420, {{9, 7}, {8}, {3}, {2}, {7}, {8}, {9, 2}, {4}, {3}, {8}}, {4, 2, 2, 5, 2, 3, 5, 1, 3, 5}},
};

// Copies the tables above into one record; burgerData() calls it once and keeps the result.
RestaurantData makeBurgerData() {
  RestaurantData d;
  d.index = 1;
  d.key = "burger";
  // The kitchen looks up its upgrade levels under this key, not under "burger".
  d.upgradeKey = "resto1";
  d.startDelayMs = 4000;
  d.spawnTimerKey = "";
  // A pointer is kept, so the list must outlive this record.
  d.upgrades = &burgerUpgrades();
  // The position here is the dish number: the plates make 1 to 8, the taps 9 and the chip fryer
  // 10.
  d.menu = {{"burger_bb", 20, ""},  {"burger_bbl", 25, ""}, {"burger_bblt", 30, ""}, {"burger_bbt", 25, ""},
            {"burger_blt", 10, ""}, {"hotdog_bs", 20, ""},  {"hotdog_bk", 10, ""},   {"hotdog_bsk", 30, ""},
            {"cola", 15, ""},       {"fries", 20, ""}};
  // The burger's order icons are its dish pictures, "art/burger_dish_<name>.png".
  for (MenuItem& m : d.menu) m.file = "dish_" + m.name;
  // Keyed by the menu names, and each price repeats the menu's, so a price change has to be made
  // in both tables.
  d.recipes = {
      {"burger_bb", {20, {"bbuns", "patties"}}},
      {"burger_bbl", {25, {"bbuns", "patties", "lettuce"}}},
      {"burger_bblt", {30, {"bbuns", "patties", "lettuce", "tomatoes"}}},
      {"burger_bbt", {25, {"bbuns", "patties", "tomatoes"}}},
      {"burger_blt", {10, {"bbuns", "lettuce", "tomatoes"}}},
      {"hotdog_bs", {20, {"sbuns", "sausages"}}},
      {"hotdog_bk", {10, {"sbuns", "ketchup"}}},
      {"hotdog_bsk", {30, {"sbuns", "sausages", "ketchup"}}},
      {"cola", {15, {"cola"}}},
      {"fries", {20, {"fries"}}},
  };
  d.levels = kLevels;
  // Fills up to 30 with copies: 14 written levels plus 16 copies of kEndless. A fifteenth written
  // level would leave 15 copies, and rows past 30 would be cut off.
  d.levels.resize(30, kEndless);
  // Customers and their cash payments stand on a line measured from the content area's middle.
  d.layout = lineLayout(LineBase::Middle, 0.5f * 320 - 80, {0.5f * 480 - 90, 0.5f * 480 + 25, 0.75f * 480 + 80},
                        0.5f * 320 - 8, 1);
  return d;
}

}  // namespace

// Built on the first call and shared by later ones, so callers get a reference to the same record.
const RestaurantData& burgerData() {
  static const RestaurantData data = makeBurgerData();
  return data;
}

}  // namespace game
