#pragma once
// The seafood restaurant's kitchen module: the plate stack and four plate slots, the salmon bin and
// four frying pans, the rice and salad cursors, the soup pot with its two bowls, the teapot and two
// teacups, and the trash bin.

#include <memory>

#include "restaurants/shift_engine.h"

namespace game {

// A fresh seafood kitchen for one shift.
std::unique_ptr<Kitchen> makeSeafoodKitchen();

}  // namespace game
