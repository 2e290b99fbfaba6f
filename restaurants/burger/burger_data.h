#pragma once
// The burger restaurant's tables: menu, recipes, 30 levels, upgrade list and layout.

#include "restaurants/shift_data.h"

namespace game {

// The burger restaurant's data (restaurant index 1, key "burger").
const RestaurantData& burgerData();

}  // namespace game
