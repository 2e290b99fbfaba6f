#pragma once
// The sports bar's kitchen module: the tray stack and the four plate slots shared by corndog trays
// and donuts, the corndog bin with its corndog and brocolli cursors, mustard, the donut line (batter,
// fryer, glaze, sprinkles), the chips fryer, the water bucket and the trash bin.

#include <memory>

#include "restaurants/shift_engine.h"

namespace game {

// A fresh sports bar kitchen for one shift.
std::unique_ptr<Kitchen> makeSportsKitchen();

}  // namespace game
