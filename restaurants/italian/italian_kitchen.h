#pragma once
// The italian restaurant's kitchen module: the two-half base bin, two spaghetti plates and two
// pizza plates, topping cursors and the spaghetti sauce, the oven, up to three coffee dispensers
// and the trash bin.

#include <memory>

#include "restaurants/shift_engine.h"

namespace game {

// A fresh italian kitchen for one shift.
std::unique_ptr<Kitchen> makeItalianKitchen();

}  // namespace game
