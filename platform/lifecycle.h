#pragma once
// App lifecycle: system events delivered to registered listeners, on the event loop.
//
// applicationStart is delivered once per run, at the first frame after the first listener was
// registered (the start-up sequence registers its listener before the first frame). Suspend,
// resume and exit come from the window (minimised or hidden, restored or shown, closed: watched on
// SDL's event queue) and from the script lines `suspend` and `resume`. Suspend sends the runtime
// away at once (Runtime::setAway: game time stands still until the resume). Every event is posted
// (Runtime::postSystem, delivered while away too): never delivered inside the call that raised it.

#include <functional>
#include <optional>
#include <string>

namespace pv {

enum class SystemEventType { ApplicationStart, ApplicationResume, ApplicationSuspend, ApplicationExit };

// "applicationStart", "applicationResume", "applicationSuspend", "applicationExit".
const char* systemEventName(SystemEventType t);

struct SystemEvent {
  SystemEventType type;
};

using SystemListenerId = int;
SystemListenerId addSystemListener(std::function<void(const SystemEvent&)> fn);
void removeSystemListener(SystemListenerId id);

// Raises an event (posted to the next frame). Suspend while suspended and resume while running
// are ignored, so a window that minimises twice suspends once.
void raiseSystemEvent(SystemEventType t);
// Exit is delivered at once (the program is about to end; there is no next frame), once per run.
void raiseExitNow();
bool appSuspended();

// Named app events from the native layer (such as "delegate"); the desktop never sends one itself.
using AppEventListenerId = int;
AppEventListenerId addAppEventListener(const std::string& name, std::function<void(const std::string& name)> fn);
// Sends a named app event to its listeners (posted).
void dispatchAppEvent(const std::string& name);

// The notification text the app was launched by (--launch-notification), if any.
std::optional<std::string> launchNotification();
void setLaunchNotification(std::optional<std::string> text);

}  // namespace pv
