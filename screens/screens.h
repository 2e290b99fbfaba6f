#pragma once
// The map, the spin wheel and the overlays around them.

#include <string>
#include <vector>

namespace game {

// Registers the scenes "game", "minigame", "ov_dialog", "ov_dialog_small", "ov_end_level",
// "ov_upgrades", "ov_shop_coins", "ov_shop_gems", "ov_achievements" and "ov_settings".
void registerScreenScenes();

// Names of the restaurant scenes, by restaurant index (1, 2, 4..7), in the order the map frees them.
extern const std::vector<int> kRestaurantIndexes;
// "game_station_" followed by the restaurant index.
std::string restaurantSceneName(int index);
// Removes every loaded restaurant scene.
void freeRestaurantScenes();

// Drops the free-spin message that a map built moments ago is about to open (a level entered
// directly, without the player passing through the map). The spin stays due: the next map shows it.
void dropPendingFreeSpinMessage();

// Segment of the wheel (1..8) under the pointer at a rotation in degrees (any sign, any size).
int wheelSegment(double rotation);

}  // namespace game
