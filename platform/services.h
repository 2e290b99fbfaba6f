#pragma once
// Registration of the simulated phone services with the program's options and script runner.
//
// Options: --platform, --store, --store-catalog, --store-purchases, --offline,
// --launch-notification, --probe-host, --probe-port, --probe-timeout-ms, --ad-duration-ms,
// --gamenetwork-result. Script lines: alert N, suspend, resume, notify local|remote TEXT,
// store-next purchased|cancelled|failed|restored.

namespace pv {

// Called by main() before the options are parsed (idempotent).
void registerServiceOptions();
// Returns every service to its start state (for tests, after resetRuntime()).
void resetServices();

}  // namespace pv

#include <cstdint>
#include <functional>

namespace pv {
class Group;
}

// Plumbing shared by the service modules; not for game code.
namespace pv::detail {

// Runs fn once per frame from the current runtime's frame hooks (runsWhileAway: also while the app
// is away, see Runtime::passAway); installs itself again after the runtime was replaced. Each module
// registers one hook under its own key, always with the same runsWhileAway.
void serviceFrameHook(const char* key, std::function<void(std::int64_t nowMs)> fn, bool runsWhileAway = false);
// Recomputes which chrome layer group takes the touches (alert, ad card) and whether the activity
// indicator blocks them all. Modules call it when anything of theirs opens or closes.
void refreshChromeTouches();
// The ad card currently open (nullptr when none); used by refreshChromeTouches.
Group* adCardGroup();
Group* alertGroup();
bool activityBlocks();

// Per-module resets, called by resetServices().
void resetNative();
void resetDevice();
void resetLifecycle();
void resetNotifications();
void resetStore();
void resetAds();
void resetGameNetwork();
void resetInstallTracking();
void resetNetwork();

}  // namespace pv::detail
