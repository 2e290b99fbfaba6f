#pragma once
// A level bot for the second seafood restaurant: a headless script that plays one level through the
// real touch path, for the whole-game test and the restaurant's own play tests.

#include <map>
#include <string>

#include "shift_runner.h"

namespace shifttest::seafood2 {

// Upgrade levels of the restaurant's items by key (resto6); an item left out counts at a new
// profile's level.
using Upgrades = std::map<std::string, int>;

// The script of one shift of `level` (1-30), to be run from the moment the shift scene is shown. It
// reads only the level's order and arrival tables and the rice cook time the upgrades give, never
// the game's state: it keeps the rice cooker going, makes each order row's rice plate on plate slot
// 1 in arrival order, offers the plate and the row's drinks to serving zones 1, 2 and 3 in turn
// (a refused plate comes back, a refused drink is gone), collects the cash, and throws away what
// nobody took before it moves on to the next row. It waits as long as the latest arrival the level's
// timing allows, so every customer is served while it plays. The script ends past the shift's
// deadline, with the end-of-shift overlay open; it touches nothing there but the counter's places.
//
// With a new profile's upgrades it serves every customer and earns a star on every level but 17, 20,
// 22 and 25, whose orders are worth less than half their target at a new profile's prices; those
// need the price items raised (all of them at level 3, as upgradesBoughtBy has them, is enough). It
// needs nothing bought with gems.
Script levelBot(int level, const Upgrades& upgrades = {});

// The upgrades a player has bought by the time `level` is played: every price item at level 3 as
// soon as the shop opens it (rice, tuna and water from the start, salmon from level 4, sauce from
// level 8, soda from level 12), 3,000 coins in all, which a player reaching this last restaurant has
// earned many times over; the rice cooker (it costs gems) and the tables stay as a new profile has
// them.
Upgrades upgradesBoughtBy(int level);

}  // namespace shifttest::seafood2
