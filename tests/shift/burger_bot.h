#pragma once
// A level bot for the burger restaurant: plays one level through the real touch path, as a quick
// cook who knows the level's orders but not what the customers do.

#include <map>
#include <string>

#include "shift_runner.h"

namespace shifttest::burger {

// A headless script that plays level `level` (1-30) of the burger restaurant from the moment its
// scene is shown, with the burger upgrade levels `upgrades` (item key -> level under resto1; a
// missing item counts at a new profile's level) and the kitchen opened as far as a player who
// finished the level before has it. It reads the level's order and arrival tables, never the game's
// state: it works out when each customer can have reached the counter at the latest, makes the
// dishes of the orders in their order on the plates, the grill, the cola taps and the chip fryer
// (ahead, as far as the plates and taps allow), offers each dish to serving zones 1, 2 and 3 in turn
// (a refused dish comes back), throws what is left into the trash and collects the cash payments.
// The script ends once the end-of-shift overlay has opened, whatever the customers did.
Script levelBot(int level, const std::map<std::string, int>& upgrades);

}  // namespace shifttest::burger
