#pragma once
// The bakery's kitchen module: cake pile, four cake slots, vanilla and cherry icing, the one-cake
// oven, cupcake pile, iced-drink dispenser, coffee dispensers and the trash bin.

#include <memory>

#include "restaurants/shift_engine.h"

namespace game {

// A fresh bakery kitchen for one shift.
std::unique_ptr<Kitchen> makeBakeryKitchen();

}  // namespace game
