/*
 * Connects platform events to game actions and picks the service that fits whichPlatform.
 * Lifecycle events drive the game network sign-in, the badge and the free-spin reminder, while a
 * watched-video message travels through videoAdListener to giveReward and on to the shop and map
 * scenes. The platform name must be set before the advertisement calls, because on any name other
 * than the two known ones they do nothing.
 */
#include "core/services.h"

#include "core/globals.h"
#include "core/scene_interface.h"
#include "platform/clock.h"
#include "platform/device.h"
#include "platform/gamenetwork.h"
#include "platform/install_tracking.h"
#include "platform/lifecycle.h"
#include "platform/log.h"
#include "platform/chrome.h"
#include "platform/network.h"
#include "platform/notifications.h"
#include "platform/runtime.h"

namespace game {

std::string gameService = "gamecenter";
std::string purchaseService = "apple";
pv::AdMediationHandle adMediationHandle = 0;

namespace {

constexpr double kFreeSpinReminderSeconds = 86400;
const char* const kFreeSpinReminderText = "You've earned a FREE SPIN in Pantovia! Redeem it now?";

bool onAndroid() { return whichPlatform == "Android"; }
bool onIos() { return whichPlatform == "iPhone OS"; }

void onGameNetworkResult(const pv::GameNetworkResult& result) {
  // Android asks for the sign-in itself once the service is up; iOS signs in on its own.
  if (result.type == "init" && !result.isError && onAndroid()) pv::gameNetworkLogin(true);
}

void onSystemEvent(const pv::SystemEvent& e) {
  switch (e.type) {
    case pv::SystemEventType::ApplicationStart:
      pv::gameNetworkInit(gameService, onGameNetworkResult);
      break;
    case pv::SystemEventType::ApplicationResume:
      // Initialises again on resume with the same callback, so on Android each successful init is
      // followed by another login request.
      pv::gameNetworkInit(gameService, onGameNetworkResult);
      pv::setBadge(0);
      break;
    case pv::SystemEventType::ApplicationSuspend: {
      // One reminder at a time, always a day after the latest suspend.
      pv::cancelAllNotifications();
      pv::LocalNotification n;
      n.secondsAhead = kFreeSpinReminderSeconds;
      n.alert = kFreeSpinReminderText;
      // This badge is cleared on resume, at listener registration, or when the local notification
      // is delivered to onNotification.
      n.badge = 1;
      n.sound = "alarm.caf";
      pv::scheduleNotification(n);
      break;
    }
    case pv::SystemEventType::ApplicationExit:
      break;
  }
}

void onNotification(const pv::NotificationEvent& e) {
  if (e.type != "local") return;
  pv::setBadge(0);
  pv::showAlert(gametitle, e.alert, {"OK"});
}

}  // namespace

ServiceSettings& serviceSettings() {
  static ServiceSettings s;
  return s;
}

// Clears the Apple lists before filling them, so a repeated call does not pile up duplicates. The
// prefix is read at call time: an override must be in place beforehand. The default gives
// "com.pantovia.game.iap1" up to "com.pantovia.game.gemiap7".
void makeProductLists() {
  const std::string& prefix = serviceSettings().productPrefix;
  appleProductList1.clear();
  appleProductList2.clear();
  for (int i = 1; i <= 7; ++i) {
    appleProductList1.push_back(prefix + ".iap" + std::to_string(i));
    appleProductList2.push_back(prefix + ".gemiap" + std::to_string(i));
  }
  googleProductList1 = appleProductList1;
  googleProductList2 = appleProductList2;
}

void giveReward() {
  GameScene* shop = findScene("ov_shop_coins");
  // Falls back to the gem shop also when the coin shop is loaded but offers no reward; the map is
  // refreshed below even if neither shop was found.
  if (!shop || !shop->hasGetReward()) shop = findScene("ov_shop_gems");
  if (shop && shop->hasGetReward()) shop->getReward();
  GameScene* map = findScene("game");
  if (map && map->hasUpdateText()) map->updateText();
}

void videoAdListener(const std::string& name, const std::string& message) {
  pv::print("Received event from Library plugin (" + name + "): " + message);
  // Other messages are only logged; a reward needs an exact match.
  if (message == pv::kAdWatchedMessage) giveReward();
}

void showInterstitialAd() {
  if (onIos()) pv::videoAdsShowInterstitial();
  else if (onAndroid()) pv::adMediationShowInterstitial(adMediationHandle, false);
}

void showRewardedVideoAd() {
  if (onIos()) pv::videoAdsShowRewardedVideo();
  else if (onAndroid()) pv::adMediationShowVideo(adMediationHandle);
}

bool rewardedVideosAvailable() { return onIos() || onAndroid(); }

bool testNetworkConnection() {
  const ServiceSettings& s = serviceSettings();
  // Without overrides the platform's own probe decides everything. A single override is enough to
  // take the path below, where each unset value still comes from the platform: setting only the
  // port keeps its host and time-out.
  if (!s.probeHost && !s.probePort && !s.probeTimeoutMs) return pv::probeConnection();
  const pv::ProbeSettings& p = pv::probeSettings();
  // Offline mode wins over overrides, so no connection is attempted.
  if (p.offline) return false;
  return pv::probeConnection(s.probeHost ? *s.probeHost : pv::probeHost(), s.probePort ? *s.probePort : p.port,
                             s.probeTimeoutMs ? *s.probeTimeoutMs : p.timeoutMs);
}

// Must run before the ApplicationStart event, since onSystemEvent starts the game network from it.
void registerServiceListeners() {
  pv::addNotificationListener(onNotification);
  pv::setBadge(0);
  pv::addSystemListener(onSystemEvent);
}

void showLaunchNotificationAlert() {
  if (auto text = pv::launchNotification()) pv::showAlert("App Title", *text, {"OK"});
}

void reportInstall() { pv::reportInstall(serviceSettings().socialAppId); }

void registerDelegateListener() {
  pv::addAppEventListener("delegate", [](const std::string& name) {
    pv::showAlert("Event dispatched from didLoadMain:", "of type: " + name, {"OK"});
  });
}

// On Android this must precede the show functions, which pass on the handle stored here; until
// then it is 0.
void setUpAds() {
  if (onIos()) {
    pv::videoAdsInit([](const pv::AdEvent& e) { videoAdListener(e.name, e.message); });
  } else if (onAndroid()) {
    pv::print("InitInterstitial");
    adMediationHandle = pv::adMediationInit();
  }
}

// Uses the local calendar, unlike utcDateText, so the two can name different days: at 23:30 on 3
// January 2027, five hours behind UTC, this gives "132027" and the other "2027-01-04".
std::string dateKey() {
  pv::Date d = pv::localDate(pv::rt().clock);
  return std::to_string(d.month) + std::to_string(d.day) + std::to_string(d.year);
}

std::string utcDateText() { return pv::formatDate(pv::rt().clock, "%Y-%m-%d", true); }

}  // namespace game
