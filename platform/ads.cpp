/*
 * Simulates full-screen ads, one at a time, with all state in a single AdState. show opens the ad
 * and starts its timer; when that runs out, finished either closes the ad at once (headless) or
 * adds an X button whose tap closes it. Along the way send posts events to the listener, but only
 * for ads started through the videoAds functions. Callbacks given to whenAdCloses are held until
 * close posts them.
 */
#include "platform/ads.h"

#include <algorithm>
#include <map>
#include <memory>
#include <vector>

#include "platform/log.h"
#include "platform/chrome.h"
#include "platform/runtime.h"
#include "platform/services.h"

namespace pv {
namespace {

struct AdState {
  std::function<void(const AdEvent&)> listener;
  AdMediationHandle handle = 0;
  AdMediationHandle nextHandle = 1;
  std::int64_t durationMs = 3000;
  bool showing = false;
  // True when the showing ad reports to the video ad service's listener.
  bool reports = false;
  std::string kind;
  TimerId timer = 0, tick = 0;
  Ref<Group> card;
  Ref<Text> countdown;
  std::map<std::string, int> shown;
  // Number of the latest ad. Timer callbacks carry the number they were started with and do
  // nothing once it differs.
  std::uint64_t serial = 0;
  // Waiting for the showing ad to close.
  std::vector<std::function<void()>> onClose;
};

AdState& st() {
  static AdState s;
  return s;
}

void send(const std::string& kind, const std::string& message) {
  if (!st().reports || !st().listener) return;
  AdEvent e;
  e.kind = kind;
  e.message = message;
  // Posted instead of called, so the listener never runs in the middle of a state change here. The
  // lambda holds its own copy of the listener, so a later videoAdsInit does not redirect an event
  // already queued.
  rt().post([e, l = st().listener] { l(e); }, kProgramOwner);
}

void close() {
  AdState& s = st();
  if (!s.showing) return;
  // Cleared first, so a repeated call returns above and "closed" is sent once per ad.
  s.showing = false;
  if (s.timer) rt().timers.cancel(s.timer);
  if (s.tick) rt().timers.cancel(s.tick);
  s.timer = s.tick = 0;
  if (s.card) {
    s.card->removeSelf();
    s.card.reset();
    s.countdown.reset();
  }
  if (rt().headless) print("AD closed");
  detail::refreshChromeTouches();
  send(s.kind, "closed");
  std::vector<std::function<void()>> waiting;
  // The swap empties the list, so each callback is posted for one closing only.
  waiting.swap(s.onClose);
  for (auto& fn : waiting) rt().post(std::move(fn), kProgramOwner);
}

// The countdown has run out: a rewarded video now counts as watched.
void finished() {
  AdState& s = st();
  // This one-shot timer has just fired; zeroing its id keeps close from cancelling it.
  s.timer = 0;
  if (s.tick) rt().timers.cancel(s.tick);
  s.tick = 0;
  // Sent before the ad can close, so it is posted ahead of "closed".
  if (s.kind == "rewardedVideo") send(s.kind, kAdWatchedMessage);
  if (rt().headless || !s.card) {
    close();
    return;
  }
  s.countdown->setText("Tap X to close");
  const ScreenMetrics& m = rt().stage.metrics;
  float x = m.screenOriginX + m.visibleWidth - 24, y = m.screenOriginY + 24;
  auto btn = newRoundedRect(x, y, 30, 30, 15, s.card.get());
  btn->setFillColor(1, 1, 1, 0.9f);
  btn->name = "ad_close";
  auto label = newText("X", x, y, chromeFont(), 16, s.card.get());
  label->setFillColor(0, 0, 0);
  // The button exists only from here on, so the player cannot close an ad before its countdown
  // ends.
  btn->addTapListener([](TouchEvent&) {
    close();
    return true;
  });
}

void buildCard() {
  AdState& s = st();
  const ScreenMetrics& m = rt().stage.metrics;
  auto g = newChromeLayerGroup("ad_card", {0.08f, 0.08f, 0.12f, 1}, true);
  auto title = newText(s.kind == "rewardedVideo" ? "Video advertisement" : "Advertisement", m.contentWidth / 2,
                       m.contentHeight / 2 - 30, chromeFont(), 22, g.get());
  title->setFillColor(1, 1, 1);
  auto note = newText("(simulated)", m.contentWidth / 2, m.contentHeight / 2, chromeFont(), 12, g.get());
  note->setFillColor(0.7f, 0.7f, 0.7f);
  s.countdown = newText("", m.contentWidth / 2, m.contentHeight / 2 + 30, chromeFont(), 14, g.get());
  s.countdown->setFillColor(1, 1, 1);
  s.card = g;
}

void updateCountdown(std::int64_t leftMs) {
  if (!st().countdown) return;
  // Rounds up to whole seconds: 2750 ms left gives 3749 / 1000 = 3, and 1 ms still shows 1 s.
  st().countdown->setText(std::to_string((leftMs + 999) / 1000) + " s");
}

void show(const std::string& kind, bool reports) {
  AdState& s = st();
  // Counted before the check below, so adsShown also includes dropped requests.
  ++s.shown[kind];
  // One ad at a time, as the services do: a second request while one shows is dropped.
  if (s.showing) return;
  s.showing = true;
  s.reports = reports;
  s.kind = kind;
  if (rt().headless) {
    print("AD " + kind);
  } else {
    buildCard();
  }
  detail::refreshChromeTouches();
  send(kind, "opened");
  std::uint64_t serial = ++s.serial;
  if (!rt().headless) {
    // Ticks each second for the countdown, under the program so no scene change stops the ad.
    std::int64_t start = rt().clock.nowMs(), duration = s.durationMs;
    s.tick = rt().timers.performWithDelay(
        250,
        [serial, start, duration] {
          if (st().serial != serial || !st().showing) return;
          updateCountdown(duration - (rt().clock.nowMs() - start));
        },
        0, kProgramOwner);
    updateCountdown(duration);
  }
  // At least 1 ms, because setAdDurationMs accepts 0. The ad thus ends from a timer, after show
  // has returned.
  s.timer = rt().timers.performWithDelay(
      std::max<std::int64_t>(1, s.durationMs),
      [serial] {
        if (st().serial == serial && st().showing) finished();
      },
      1, kProgramOwner);
}

}  // namespace

void videoAdsInit(std::function<void(const AdEvent&)> listener) { st().listener = std::move(listener); }
void videoAdsShowInterstitial() { show("interstitial", true); }
void videoAdsShowRewardedVideo() { show("rewardedVideo", true); }

AdMediationHandle adMediationInit() {
  // The handle is made once; later calls return the same one.
  if (!st().handle) st().handle = st().nextHandle++;
  return st().handle;
}

void adMediationShowInterstitial(AdMediationHandle handle, bool) {
  // Before adMediationInit the stored handle is 0 too, so without the first test a 0 handle would
  // match.
  if (handle == 0 || handle != st().handle) return;
  show("interstitial", false);
}

void adMediationShowVideo(AdMediationHandle handle) {
  if (handle == 0 || handle != st().handle) return;
  show("rewardedVideo", false);
}

bool adShowing() { return st().showing; }

void whenAdCloses(std::function<void()> fn) {
  if (!fn) return;
  if (st().showing)
    st().onClose.push_back(std::move(fn));
  else
    rt().post(std::move(fn), kProgramOwner);
}

int adsShown(const std::string& kind) {
  auto it = st().shown.find(kind);
  return it == st().shown.end() ? 0 : it->second;
}

void setAdDurationMs(std::int64_t ms) { st().durationMs = std::max<std::int64_t>(0, ms); }
std::int64_t adDurationMs() { return st().durationMs; }

namespace detail {

Group* adCardGroup() {
  if (!st().showing) return nullptr;
  // A headless ad has no card, so the whole chrome layer is returned for it.
  if (st().card) return st().card.get();
  return &rt().stage.chromeLayer();
}

void resetAds() { st() = AdState{}; }

}  // namespace detail

}  // namespace pv
