#pragma once
// The second seafood restaurant's kitchen: rice plates from the plate stack, rice from a cooker of
// three servings, tuna, salmon and sauce, and a drinks dispenser of water and soda.

#include <memory>

#include "restaurants/shift_engine.h"

namespace game {

// A fresh kitchen for one shift of the second seafood restaurant.
std::unique_ptr<Kitchen> makeSeafood2Kitchen();

}  // namespace game
