/*
 * Turns window events and raised system events into listener calls, using one process-wide state.
 * Suspend and resume drop repeats, switch the runtime's away state and are then posted, while exit
 * calls its listeners directly. Start normally comes from a frame hook, set up when a listener is
 * added, which also attaches the SDL watch once video is running. Named app events have their own
 * listener table and are posted under the program owner.
 */
#include "platform/lifecycle.h"

#include <SDL.h>

#include <map>
#include <vector>

#include "platform/runtime.h"
#include "platform/services.h"

namespace pv {
namespace {

struct LifecycleState {
  std::map<SystemListenerId, std::function<void(const SystemEvent&)>> listeners;
  SystemListenerId next = 1;
  bool startDelivered = false;
  bool suspended = false;
  std::map<AppEventListenerId, std::pair<std::string, std::function<void(const std::string&)>>> appListeners;
  AppEventListenerId nextApp = 1;
  std::optional<std::string> launch;
  bool exitDelivered = false;
};

LifecycleState& st() {
  static LifecycleState s;
  return s;
}

void deliver(SystemEventType t) {
  // Copy first: a listener may add or remove listeners.
  auto ls = st().listeners;
  SystemEvent e{t};
  for (auto& [id, fn] : ls) {
    // A listener removed by an earlier one in this round is skipped although the copy still holds
    // it; one added during the round waits for the next event.
    if (st().listeners.count(id) && fn) fn(e);
  }
}

// Sees the window's events as SDL queues them, so minimising suspends and restoring resumes
// whatever loop pumps the events; closing delivers the exit event before the loop ends.
int watchWindow(void*, SDL_Event* ev) {
  if (ev->type == SDL_WINDOWEVENT) {
    // Away means out of sight (minimised or hidden), not merely behind another window.
    switch (ev->window.event) {
      case SDL_WINDOWEVENT_MINIMIZED:
      case SDL_WINDOWEVENT_HIDDEN:
        raiseSystemEvent(SystemEventType::ApplicationSuspend);
        break;
      case SDL_WINDOWEVENT_RESTORED:
      case SDL_WINDOWEVENT_MAXIMIZED:
      case SDL_WINDOWEVENT_SHOWN:
        raiseSystemEvent(SystemEventType::ApplicationResume);
        break;
      default:
        break;
    }
  } else if (ev->type == SDL_QUIT) {
    raiseExitNow();
  }
  // SDL ignores the return value of an event watch, so the event reaches the queue either way.
  return 1;
}

// Lives outside LifecycleState, so a reset leaves it set and the watch is not added to SDL twice.
bool gWatching = false;

void ensureHook() {
  detail::serviceFrameHook("lifecycle", [](std::int64_t) {
    if (!gWatching && !rt().headless && SDL_WasInit(SDL_INIT_VIDEO)) {
      gWatching = true;
      SDL_AddEventWatch(watchWindow, nullptr);
    }
    LifecycleState& s = st();
    // Start waits until somebody listens. The flag is set before delivery, so a listener that
    // raises start again has no effect.
    if (!s.startDelivered && !s.listeners.empty()) {
      s.startDelivered = true;
      deliver(SystemEventType::ApplicationStart);
    }
  });
}

}  // namespace

const char* systemEventName(SystemEventType t) {
  switch (t) {
    case SystemEventType::ApplicationStart:
      return "applicationStart";
    case SystemEventType::ApplicationResume:
      return "applicationResume";
    case SystemEventType::ApplicationSuspend:
      return "applicationSuspend";
    case SystemEventType::ApplicationExit:
      return "applicationExit";
  }
  return "";
}

SystemListenerId addSystemListener(std::function<void(const SystemEvent&)> fn) {
  // Ids rise from 1 and the map is ordered by id, so listeners run in the order they were added.
  SystemListenerId id = st().next++;
  st().listeners[id] = std::move(fn);
  ensureHook();
  return id;
}

void removeSystemListener(SystemListenerId id) { st().listeners.erase(id); }

void raiseSystemEvent(SystemEventType t) {
  LifecycleState& s = st();
  if (t == SystemEventType::ApplicationSuspend) {
    // A window that reports minimised and then hidden suspends once; a shown event while the app
    // is running is dropped by the matching check below.
    if (s.suspended) return;
    s.suspended = true;
  } else if (t == SystemEventType::ApplicationResume) {
    if (!s.suspended) return;
    s.suspended = false;
  } else if (t == SystemEventType::ApplicationStart) {
    if (s.startDelivered) return;
    s.startDelivered = true;
  }
  // Away takes effect at once: not one more frame of the game runs in the background.
  if (t == SystemEventType::ApplicationSuspend) rt().setAway(true);
  if (t == SystemEventType::ApplicationResume) rt().setAway(false);
  rt().postSystem([t] { deliver(t); });
}

void raiseExitNow() {
  if (st().exitDelivered) return;
  st().exitDelivered = true;
  deliver(SystemEventType::ApplicationExit);
}

bool appSuspended() { return st().suspended; }

AppEventListenerId addAppEventListener(const std::string& name, std::function<void(const std::string&)> fn) {
  AppEventListenerId id = st().nextApp++;
  st().appListeners[id] = {name, std::move(fn)};
  return id;
}

void dispatchAppEvent(const std::string& name) {
  rt().post(
      [name] {
        auto ls = st().appListeners;
        for (auto& [id, entry] : ls) {
          if (entry.first == name && st().appListeners.count(id) && entry.second) entry.second(name);
        }
      },
      kProgramOwner);
}

std::optional<std::string> launchNotification() { return st().launch; }
void setLaunchNotification(std::optional<std::string> text) { st().launch = std::move(text); }

namespace detail {
// Ids start from 1 again, so an id kept from before the reset must not be used to remove a
// listener afterwards.
void resetLifecycle() { st() = LifecycleState{}; }
}  // namespace detail

}  // namespace pv
