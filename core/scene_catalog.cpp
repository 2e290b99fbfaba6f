/*
 * Delegates scene registration to the screens first, then the restaurants.
 */
#include "core/scene_catalog.h"

#include "screens/screens.h"
#include "restaurants/restaurants.h"

namespace game {

void registerScenes() {
  registerScreenScenes();
  registerRestaurantScenes();
}

}  // namespace game
