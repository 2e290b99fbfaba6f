#pragma once
// The second seafood restaurant's tables: menu, recipes, 30 levels, upgrade
// list and layout.

#include "restaurants/shift_data.h"

namespace game {

// The second seafood restaurant's data (restaurant index 7, key "seafood2",
// upgrade key resto6).
const RestaurantData& seafood2Data();

}  // namespace game
