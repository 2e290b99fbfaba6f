#pragma once
// Registration of the restaurant scenes ("game_station_N") and the runner's direct entry into a
// level (--start-level RESTAURANT LEVEL).

#include <memory>
#include <string>

namespace game {

struct RestaurantData;
class Kitchen;

// Makes a fresh kitchen module for one shift.
using KitchenFactory = std::unique_ptr<Kitchen> (*)();

// Registers one restaurant scene under `name`: each showing plays one shift of `data` (which must
// outlive the registration) with a kitchen from `makeKitchen`. Data that leaves a field unset
// (missingFields) writes one console line naming the fields and aborts.
void registerRestaurantScene(const std::string& name, const RestaurantData& data, KitchenFactory makeKitchen);

// Registers every restaurant scene that is built with the scene manager.
void registerRestaurantScenes();

// Registers --start-level RESTAURANT LEVEL with pv::options(). Call before pv::runApp.
void registerRestaurantOptions();

// When --start-level was given: enters that restaurant's scene at that level as the level chooser
// does (cur_level, which_resto, music). Call after start-up has shown the map. A restaurant that is
// not built writes a console line and the map stays.
void applyStartLevel();

}  // namespace game
