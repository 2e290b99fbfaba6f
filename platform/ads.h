#pragma once
// Advertisement services, simulated. Two forms, as the phones offer them:
// - the video ad service (iOS form): set up with a listener, which receives an event when an ad
//   opens, and the message kAdWatchedMessage when a rewarded video was watched to its end;
// - the ad-mediation service (Android form): set-up gives a handle; the interstitial and the video
//   are shown with it; it reports nothing back.
// In the window an ad is a full-screen card in the chrome layer with a countdown and a close button
// once the countdown ends; headless it prints "AD <kind>", closes after --ad-duration-ms and prints
// "AD closed". While an ad shows it takes every touch, as a phone's full-screen ad does.

#include <cstdint>
#include <functional>
#include <string>

namespace pv {

// The message the video ad service sends when a rewarded video was watched to the end.
inline constexpr const char* kAdWatchedMessage = "videoWatched";

struct AdEvent {
  // Name of the service's event, "adsRequest".
  std::string name = "adsRequest";
  // "opened", "closed", or kAdWatchedMessage.
  std::string message;
  // "interstitial" or "rewardedVideo".
  std::string kind;
};

// Video ad service (iOS form). Events are posted, never delivered inside the showing call.
void videoAdsInit(std::function<void(const AdEvent&)> listener);
void videoAdsShowInterstitial();
void videoAdsShowRewardedVideo();

// Ad-mediation service (Android form). The handle is never 0.
using AdMediationHandle = std::uint64_t;
AdMediationHandle adMediationInit();
// flag: the service's "show at once" switch, recorded.
void adMediationShowInterstitial(AdMediationHandle handle, bool flag);
void adMediationShowVideo(AdMediationHandle handle);

// True while an ad shows.
bool adShowing();
// Runs fn once the ad showing now has closed (posted under the program, after the closing frame's
// events), or at the start of the next frame when none shows. Survives every scene change.
void whenAdCloses(std::function<void()> fn);
// Ads shown so far, each "interstitial" or "rewardedVideo" (for tests).
int adsShown(const std::string& kind);
// How long a simulated ad runs before it closes (headless) or its close button appears (window).
void setAdDurationMs(std::int64_t ms);
std::int64_t adDurationMs();

}  // namespace pv
