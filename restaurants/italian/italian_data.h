#pragma once
// The italian restaurant's tables: identity, menu, recipes, the 30 levels, its upgrade list (whose
// thresholds are where the kitchen opens ham, veggies and pasta) and the device timings its
// upgrades set.

#include <array>
#include <cstdint>

#include "restaurants/shift_data.h"

namespace game {

// The italian restaurant's data (restaurant index 2, key "italian").
const RestaurantData &italianData();

namespace italian {

// Bake time of the oven from the `dough` and `oven` levels: 5000 ms, 500 less at dough 2 or 3, a
// further 500 less at oven 2 or 3.
std::int64_t bakeTimeMs(int dough, int oven);

// The coffee dispensers in use at a `coffeedispenser` level: how many (1 to count shown), their
// centre x in content units, and the refill time. Levels other than 1 and 2 work as level 3.
struct CoffeeDispensers {
  int count = 3;
  std::array<float, 3> x{};
  std::int64_t refillMs = 4000;
};
CoffeeDispensers coffeeDispensers(int level);

}  // namespace italian

}  // namespace game
