#pragma once
// The seafood restaurant's tables: menu, recipes, the 30 levels, its layout on the shift frame, and
// the numbers its kitchen runs on (unlock thresholds, cook, burn and soup times).

#include <cstdint>

#include "restaurants/shift_data.h"

namespace game {

// The seafood restaurant's menu, recipes, levels and layout.
const RestaurantData& seafoodData();

namespace seafood {

// Dish numbers of the menu list.
enum Dish : int {
  kSalmonOnly = 1,
  kSalmonRice = 2,
  kSalmonSalad = 3,
  kSalmonEverything = 4,
  kSoup = 5,
  kTea = 6,
};

// maxLevelReached from which the rice bin, the salad tray and the soup pot open.
constexpr int kRiceUnlock = 3;
constexpr int kSaladUnlock = 7;
constexpr int kSoupUnlock = 14;

// A cooked salmon burns this long after it is done; a soup batch takes this long.
constexpr std::int64_t kBurnMs = 5000;
constexpr std::int64_t kSoupMs = 5000;

// Salmon cook time from the `salmon` and `fryer` upgrade levels: 5000 ms, 500 ms less for a
// salmon at 2 or more and another 500 ms less for a fryer at 2 or more.
std::int64_t salmonCookMs(int salmon, int fryer);

}  // namespace seafood
}  // namespace game
