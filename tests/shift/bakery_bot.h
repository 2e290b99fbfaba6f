#pragma once
// A level bot for the bakery: a headless script that plays one level through the real touch path
// from the moment the shift scene shows, knowing only the level's order table and the upgrade
// levels (never the game's state while it plays).

#include <map>
#include <string>

#include "shift_runner.h"

namespace shifttest::bakery {

// Levels of the bakery's upgrade items (resto3); an item left out counts as a new profile's level.
using Upgrades = std::map<std::string, int>;

// The script of one shift of `level` (1-30) at `upgrades`. It bakes the level's cakes in the order
// its customers order them, keeps the coffee dispensers brewing, runs the iced-drink dispenser,
// offers every cake, cup and cupcake to the three serving zones in turn, collects the cash and
// throws leftovers away. With a new profile's upgrades it earns a star on levels 1 to 14, 17, 22 and
// 26 to 30; levels 15, 16, 18 to 21 and 23 to 25 ask more than their orders are worth at a new
// profile's prices and need the price items raised (at level 3, as upgradesBoughtBy has them). It
// needs no item bought with gems.
Script bakeryBot(int level, const Upgrades& upgrades);

// The upgrades a player has bought by the time `level` is played: the price items at level 3 as
// soon as the shop opens them (cake batter and coffee from the start, vanilla icing from level 4,
// cherry icing from level 8, iced latte from level 15), 2,600 coins in all, less than the bakery's
// first 14 levels earn; the gem-priced devices stay as a new profile has them.
Upgrades upgradesBoughtBy(int level);

}  // namespace shifttest::bakery
