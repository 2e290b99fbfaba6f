#pragma once
// The sports bar's tables (restaurant index 6, key "sports", upgrade key "resto5").

#include "restaurants/shift_data.h"

namespace game {

// The sports bar's menu, recipes, 30 level tables and layout values.
const RestaurantData& sportsData();

}  // namespace game
