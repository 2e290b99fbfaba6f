#pragma once
// A level bot for the seafood restaurant: plays one level through the real touch path, as a quick
// cook who cannot see the counter would. It reads only the level's order table, to choose which
// dish each plate slot makes; the rest it does blindly in cycles of one salmon cook time, and every
// step is safe whatever the counter holds.

#include <nlohmann/json.hpp>

#include "shift_runner.h"

namespace shifttest::seafood {

// A script for the headless runner that plays level `level` (1-30) of the seafood restaurant from
// the moment its scene is shown until shortly after the level's deadline, with the seafood upgrade
// levels `upgrades` (item -> level under resto4; missing items at a new profile's levels) and the
// kitchen opened as far as a player who finished the level before has it (maxLevelReached at least
// level - 1).
Script levelBot(int level, const nlohmann::json& upgrades = nlohmann::json::object());

}  // namespace shifttest::seafood
