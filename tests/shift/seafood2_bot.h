#pragma once
// A level bot for the second seafood restaurant: a headless script that plays one level through the
// real touch path, for the whole-game test and the restaurant's own play tests.

#include <map>
#include <string>

#include "shift_runner.h"

namespace shifttest {

// Upgrade levels of the restaurant's items by key (resto6); an item left out counts at a new
// profile's level.
using Seafood2Upgrades = std::map<std::string, int>;

// The script of one shift of `level` (1-30), to be run from the moment the shift scene is shown. It
// reads only the level's order and arrival tables and the rice cook time the upgrades give, never
// the game's state: it keeps the rice cooker going, makes each order row's rice plate on plate slot
// 1 in arrival order, offers the plate and the row's drinks to serving zones 1, 2 and 3 in turn
// (a refused plate comes back, a refused drink is gone), collects the cash, and throws away what
// nobody took before it moves on to the next row. It waits as long as the latest arrival the level's
// timing allows, so every customer is served while it plays. The script ends past the shift's
// deadline, with the end-of-shift overlay open; it touches nothing there but the counter's places.
Script seafood2LevelBot(int level, const Seafood2Upgrades& upgrades = {});

}  // namespace shifttest
