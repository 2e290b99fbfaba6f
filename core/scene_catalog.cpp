#include "core/scene_catalog.h"

#include "core/standin_map.h"
#include "screens/screens.h"
#include "restaurants/restaurants.h"

namespace game {

void registerScenes() {
  // Each part of the game adds its registration call here, above the stand-in map.
  registerScreenScenes();
  registerRestaurantScenes();
  registerStandInMap();
}

}  // namespace game
