#pragma once
// A level bot for the sports bar: plays one level through the real touch path, as a quick cook who
// knows the level's orders but not what the customers do.

#include <map>
#include <string>

#include "shift_runner.h"

namespace shifttest::sports {

// A headless script that plays level `level` (1-30) of the sports bar from the moment its scene is
// shown, with the sports bar's upgrade levels `upgrades` (item key -> level; a missing item counts
// as 0), and waits for the end-of-shift overlay. It reads the level's order and arrival tables, never
// the game's state: it works out when each customer must be at the counter at the latest, makes that
// customer's dishes on the front slots, offers each to the serving zones 1, 2 and 3 in turn (a refused
// dish comes back), throws what is left into the trash and collects the cash payments. Donuts and
// chips are fried ahead so that a batch is ready when an order needs one. It needs nothing bought:
// every level it plays has the devices its orders need once the levels before it are finished.
Script levelBot(int level, const std::map<std::string, int>& upgrades);

}  // namespace shifttest::sports
