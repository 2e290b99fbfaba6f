#pragma once
// The game's side of the phone's services: lifecycle and notification handling, the advertisement
// services, the rewarded-video reward, the connectivity probe, and the dates the game keys on.

#include <optional>
#include <string>

#include "platform/ads.h"

namespace game {

// Settings of the services (fixed at build time; tests and the runner may override them).
struct ServiceSettings {
  // App identifier in the app stores; the product lists are built from it.
  std::string productPrefix = "com.pantovia.game";
  // Host, port and time-out of the connectivity probe. Unset, the platform's probe settings serve
  // (--probe-host, --probe-port, --probe-timeout-ms, --offline; loopback when headless).
  std::optional<std::string> probeHost;
  std::optional<int> probePort;
  std::optional<int> probeTimeoutMs;
  // The app's identifier at the social network's install tracking.
  std::string socialAppId = "480320105";
};
ServiceSettings& serviceSettings();

// Game network provider: "google" on Android, "gamecenter" elsewhere (set at start-up).
extern std::string gameService;

// The purchase service chosen at start-up: "google" on Android, "apple" elsewhere. The shops set it
// up (store name for the platform store service).
extern std::string purchaseService;

// Android only: the handle the ad-mediation service gave at its set-up (0: none).
extern pv::AdMediationHandle adMediationHandle;

// Fills the four product lists from serviceSettings().productPrefix (".iap1".. / ".gemiap1"..).
void makeProductLists();

// Gives a watched rewarded video's reward: getReward of "ov_shop_coins", else of "ov_shop_gems",
// then updateText of the map "game"; each only when that scene is loaded.
void giveReward();

// The iOS video ad service's listener: console line "Received event from Library plugin (NAME): MSG";
// the service's video-watched message calls giveReward.
void videoAdListener(const std::string& name, const std::string& message);

// Shows an interstitial through this platform's advertisement service: the video ad service on
// iOS, the ad-mediation service (handle, flag false) on Android, none elsewhere.
void showInterstitialAd();
// Shows a rewarded video through this platform's advertisement service.
void showRewardedVideoAd();
// True where an advertisement service is set up (iOS, Android): elsewhere no video can ever be
// watched, so no video reward is offered.
bool rewardedVideosAvailable();

// Opens a TCP connection to the probe host (port 80), bounded by the probe time-out (name lookup
// included); true when it connected. Blocks the caller.
bool testNetworkConnection();

// Registers the start-up listeners in their order: notification listener, badge 0, lifecycle.
void registerServiceListeners();
// Step 1 of start-up: the alert "App Title" when a notification launched the app.
void showLaunchNotificationAlert();
// The install tracking call with the social network app id.
void reportInstall();
// The "delegate" event listener of the native layer.
void registerDelegateListener();
// Sets up the advertisement service for whichPlatform (console line "InitInterstitial" on Android).
void setUpAds();

// Today's local date: month, day and year run together without separators or leading zeros
// (3 January 2027 -> "132027"), from the injected clock.
std::string dateKey();
// Today's UTC date as "%Y-%m-%d", from the injected clock.
std::string utcDateText();

}  // namespace game
