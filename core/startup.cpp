#include "core/startup.h"

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <optional>

#include <nlohmann/json.hpp>

#include "core/globals.h"
#include "core/json_values.h"
#include "core/profile.h"
#include "core/scene_catalog.h"
#include "core/services.h"
#include "core/settings.h"
#include "core/sounds.h"
#include "platform/device.h"
#include "platform/log.h"
#include "platform/chrome.h"
#include "platform/options.h"
#include "platform/runtime.h"

namespace game {

namespace {

// A stored switch taken as a number: 1 stays 1 (on); anything else reads as off.
std::optional<int> switchFrom(const nlohmann::json* stored) {
  if (!stored) return std::nullopt;
  auto n = numberOf(*stored);
  if (!n) return std::nullopt;
  if (*n == 1.0) return 1;
  auto whole = static_cast<int>(wholeClamped(*n, -1000000, 1000000));
  // A fraction such as 1.5 is not 1: it reads as off.
  return whole == 1 ? 0 : whole;
}

void readSoundSwitches() {
  Settings& store = settings();
  sfx = switchFrom(store.get("sfx"));
  if (!sfx) {
    sfx = 1;
    store.set("sfx", nlohmann::json(1));
    music = 1;
    store.set("music", nlohmann::json(1));
    return;
  }
  music = switchFrom(store.get("music"));
}

}  // namespace

void registerGameOptions() {
  pv::options().add("--dump-save", "DIR", "print the decoded save of DIR as JSON (sorted keys) and exit",
                    [](const std::string& dir) -> std::string {
                      if (dir.empty()) return "--dump-save needs a folder";
                      // Nothing else of the program runs: no window, no start-up.
                      std::exit(dumpSave(dir));
                    });
}

int dumpSave(const std::string& dir) {
  nlohmann::json store;
  std::string reason;
  const std::string path = dir + "/settings.json";
  if (!decodeSaveFile(path, store, reason)) {
    std::cout << "{}" << std::endl;
    std::cerr << "pantovia: cannot decode " << path << ": " << reason << std::endl;
    return 1;
  }
  std::cout << store.dump(2, ' ', true, nlohmann::json::error_handler_t::replace) << std::endl;
  return 0;
}

void startup() {
  // 1. A notification that launched the app is shown first.
  showLaunchNotificationAlert();
  // 2.
  whichPlatform = pv::platformName();
  pv::hideStatusBar();
  // 3. The store knows its folder; nothing is read yet.
  settings().setDirectory(defaultSaveDirectory());
  // Scripted runs play whole shifts in milliseconds; waiting for the disk at every save would
  // dominate them.
  settings().setSyncWrites(!pv::rt().headless);
  // 4., 5.
  reportInstall();
  registerDelegateListener();
  // 6.
  pv::print("TEST\t" + whichPlatform);
  setUpAds();
  // 7.
  resetPlayer();
  // 8.
  availableChannel = 0;
  isOnline = false;
  sfx = 1;
  music = 1;
  musicPaused = false;
  whichIAP = 0;
  cur_resto = "burger";
  cur_level = 1;
  gameService = whichPlatform == "Android" ? "google" : "gamecenter";
  // 9. Only chosen here; the shops set it up.
  purchaseService = whichPlatform == "Android" ? "google" : "apple";
  // 10.
  validProducts.clear();
  makeProductLists();
  loadSounds();
  // 11.
  registerServiceListeners();
  // 12. Blocks for at most the probe's time-out.
  isOnline = testNetworkConnection();
  pv::print(std::string("isOnline\t") + (isOnline ? "true" : "false"));
  // 13.
  settings().load();
  loadData();
  // 14.
  readSoundSwitches();
  // 15.
  registerScenes();
  pv::print("load scene");
  pv::rt().scenes.gotoScene("game");
}

}  // namespace game
