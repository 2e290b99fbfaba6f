#pragma once
// The burger restaurant's kitchen module: bread and meat bins, grill and sausage slots, garnish,
// ketchup, chip fryer, drinks machine, the four plates and the trash bin.

#include <memory>

#include "restaurants/shift_engine.h"

namespace game {

// A fresh burger kitchen for one shift.
std::unique_ptr<Kitchen> makeBurgerKitchen();

}  // namespace game
