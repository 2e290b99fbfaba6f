// The pantovia executable: registers options and hands over to the platform shell, which runs the
// game's start-up once and then the window loop or the headless script.
#include "core/startup.h"
#include "platform/app.h"
#include "platform/services.h"
#include "restaurants/restaurants.h"

int main(int argc, char** argv) {
#ifdef PANTOVIA_DEFAULT_RESOURCES
  // The build tree's resources, used when none lie beside the executable.
  pv::appConfig().resourceDir = PANTOVIA_DEFAULT_RESOURCES;
#endif
  pv::registerPlatformOptions();
  pv::registerServiceOptions();
  game::registerGameOptions();
  game::registerRestaurantOptions();
  return pv::runApp(argc, argv, [] {
    game::startup();
    game::applyStartLevel();
  });
}
