#include "platform/notifications.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "platform/lifecycle.h"
#include "platform/chrome.h"
#include "platform/runtime.h"
#include "platform/services.h"

namespace pv {
namespace {

struct NotificationState {
  std::vector<PendingNotification> pending;
  // Fell due while suspended: delivered at the next resume.
  std::vector<NotificationEvent> held;
  NotificationId next = 1;
  std::map<NotificationListenerId, std::function<void(const NotificationEvent&)>> listeners;
  NotificationListenerId nextListener = 1;
  int resumeListener = 0;
};

NotificationState& st() {
  static NotificationState s;
  return s;
}

void deliverNow(const NotificationEvent& e) {
  auto ls = st().listeners;
  for (auto& [id, fn] : ls) {
    if (st().listeners.count(id) && fn) fn(e);
  }
}

NotificationEvent eventOf(const LocalNotification& n, const char* state) {
  NotificationEvent e;
  e.type = "local";
  e.alert = n.alert;
  e.badge = n.badge;
  e.sound = n.sound;
  e.applicationState = state;
  return e;
}

// Notifications fall due on the wall clock, which goes on while the app is away.
void tick(std::int64_t) {
  const std::int64_t nowMs = rt().clock.epochMs();
  NotificationState& s = st();
  if (!appSuspended() && !s.held.empty()) {
    auto held = std::move(s.held);
    s.held.clear();
    for (auto& e : held) deliverNow(e);
  }
  while (!s.pending.empty() && s.pending.front().dueMs <= nowMs) {
    PendingNotification p = s.pending.front();
    s.pending.erase(s.pending.begin());
    if (appSuspended()) {
      // The phone shows it outside the app: the badge changes now, the app hears of it on return.
      if (p.def.badge > 0) setBadge(p.def.badge);
      s.held.push_back(eventOf(p.def, "inactive"));
    } else {
      deliverNow(eventOf(p.def, "active"));
    }
  }
}

void ensureHook() { detail::serviceFrameHook("notifications", tick, true); }

}  // namespace

NotificationId scheduleNotification(const LocalNotification& n) {
  ensureHook();
  NotificationState& s = st();
  PendingNotification p;
  p.id = s.next++;
  // Not finite or beyond ten years: treated as the nearest sane value, never an overflow.
  double secs = std::isfinite(n.secondsAhead) ? std::clamp(n.secondsAhead, 0.0, 10.0 * 365 * 86400) : 0.0;
  double ms = secs * 1000.0;
  p.dueMs = rt().clock.epochMs() + static_cast<std::int64_t>(ms);
  p.def = n;
  auto at = std::upper_bound(s.pending.begin(), s.pending.end(), p.dueMs,
                             [](std::int64_t due, const PendingNotification& q) { return due < q.dueMs; });
  s.pending.insert(at, p);
  return p.id;
}

void cancelNotification(NotificationId id) {
  auto& v = st().pending;
  v.erase(std::remove_if(v.begin(), v.end(), [id](const PendingNotification& p) { return p.id == id; }), v.end());
}

void cancelAllNotifications() {
  st().pending.clear();
  st().held.clear();
}

std::vector<PendingNotification> pendingNotifications() { return st().pending; }

NotificationListenerId addNotificationListener(std::function<void(const NotificationEvent&)> fn) {
  ensureHook();
  NotificationListenerId id = st().nextListener++;
  st().listeners[id] = std::move(fn);
  return id;
}

void removeNotificationListener(NotificationListenerId id) { st().listeners.erase(id); }

void deliverNotification(const NotificationEvent& e) {
  rt().post([e] { deliverNow(e); }, kProgramOwner);
}

namespace detail {
void resetNotifications() { st() = NotificationState{}; }
}  // namespace detail

}  // namespace pv
