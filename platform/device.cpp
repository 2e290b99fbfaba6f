/*
 * Tells the game which platform and store to believe in, from two process-wide values that setters
 * change and detail::resetDevice returns to their defaults.
 */
#include "platform/device.h"

#include <SDL.h>

#include "platform/services.h"

namespace pv {
namespace {

PlatformKind gKind = PlatformKind::Desktop;
std::string gStore = "none";

}  // namespace

// The phone names are fixed strings; Desktop falls out of the switch to ask SDL.
std::string platformName() {
  switch (gKind) {
    case PlatformKind::Ios:
      return "iPhone OS";
    case PlatformKind::Android:
      return "Android";
    case PlatformKind::Desktop:
      break;
  }
  // SDL names the desktop without needing a window or video driver.
  return SDL_GetPlatform();
}

PlatformKind platformKind() { return gKind; }

std::string targetStore() { return gStore; }

bool setPlatform(const std::string& name) {
  if (name == "desktop")
    gKind = PlatformKind::Desktop;
  else if (name == "ios")
    gKind = PlatformKind::Ios;
  else if (name == "android")
    gKind = PlatformKind::Android;
  else
    return false;
  return true;
}

bool setTargetStore(const std::string& name) {
  // Checked before the assignment, so a refused name keeps the old store.
  if (name != "none" && name != "apple" && name != "google") return false;
  gStore = name;
  return true;
}

namespace detail {
void resetDevice() {
  gKind = PlatformKind::Desktop;
  gStore = "none";
}
}  // namespace detail

}  // namespace pv
