#pragma once
// A level bot for the italian restaurant: a headless script that plays one level through the real
// touch path from the moment the shift scene is shown, reading nothing of the running game.
//
// It plans the shift from the level's order and arrival tables: when each customer is likely
// placed and ordering, when each pizza must go into the oven, when coffee and spaghetti are ready.
// Then it plays in short ticks: it collects the cash, keeps the coffee dispensers brewing and the
// spaghetti plates filled, offers every dish that may be ready to the three serving zones in turn
// (a refused dish comes back), and runs the one oven: the next pizza is assembled on the front
// pizza plate while the last one bakes, a baked pizza whose customer has not come yet is parked on
// the back plate, and a parked pizza nobody took is trashed when the back plate is needed again.
// The script ends after the level's deadline, with the end-of-shift overlay showing.

#include <map>
#include <string>

#include "shift_runner.h"

namespace shifttest::italian {

// The upgrade levels of resto2 that the bot plays with; an item left out is at a new profile's
// level. The bot reads them for the oven's bake time and the coffee dispensers.
using Upgrades = std::map<std::string, int>;

// The script of level `level` (1-30).
Script levelBot(int level, const Upgrades& upgrades = {});

// The upgrades the bot assumes a player has bought by `level` with the coins of the shifts before
// (after 30 burger levels there are coins to spare): the oven and three coffee dispensers from
// level 10, every ingredient at level 3 from level 15. The bot needs none of them to serve every
// customer; only levels 17 and 22 need the prices, since their orders are worth 191 and 211 coins
// at the basic prices and a star takes 225 (level 17: dough, ham, veggies and meat sauce at 3, and
// every dish served; level 22: dough at 3).
Upgrades botUpgrades(int level);

}  // namespace shifttest::italian
