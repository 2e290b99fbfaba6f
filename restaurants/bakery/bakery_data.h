#pragma once
// The bakery's tables: menu, recipes, 30 levels, layout values and device times by upgrade level.

#include <cstdint>

#include "restaurants/shift_data.h"

namespace game {

// The bakery's menu, recipes, levels and shift layout.
const RestaurantData& bakeryData();

namespace bakery {

// Dish numbers of the bakery menu.
enum Dish : int { kCakeReg = 1, kCakeVanilla = 2, kCakeCherry = 3, kCupcake = 4, kIcedDrink = 5, kCoffee = 6 };

// maxLevelReached from which the cupcake pile opens; it has no item in the upgrade shop, so its
// threshold is not in the upgrade list (the icings and the iced drinks open with their items).
inline constexpr int kCupcakeUnlock = 9;

// A baked cake left in the oven is ruined after this long; no upgrade changes it.
inline constexpr std::int64_t kBurnMs = 5000;

// Oven bake time from the `cakebatter` and `oven` levels.
std::int64_t bakeTimeMs(int cakebatter, int oven);
// Iced-drink dispenser run time from the `lattedispenser` level.
std::int64_t icedDrinkTimeMs(int lattedispenser);
// Coffee dispensers shown (0 to 3) and their brewing time, from the `coffeedispenser` level.
int coffeeDispensersShown(int coffeedispenser);
std::int64_t coffeeRefillMs(int coffeedispenser);

}  // namespace bakery
}  // namespace game
