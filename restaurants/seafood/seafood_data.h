#pragma once
// The seafood restaurant's tables: menu, recipes, the 30 levels, its upgrade list, its layout on the
// shift frame, and the times its kitchen runs on (cook, burn and soup). The kitchen opens the rice,
// the salad and the soup pot where the upgrade list opens their items.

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

// A cooked salmon burns this long after it is done; a soup batch takes this long.
constexpr std::int64_t kBurnMs = 5000;
constexpr std::int64_t kSoupMs = 5000;

// Salmon cook time from the `salmon` and `fryer` upgrade levels: 5000 ms, 500 ms less for a
// salmon at 2 or more and another 500 ms less for a fryer at 2 or more.
std::int64_t salmonCookMs(int salmon, int fryer);

}  // namespace seafood
}  // namespace game
