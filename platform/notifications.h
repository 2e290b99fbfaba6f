#pragma once
// Local notifications, simulated on the injected clock's wall time (which goes on while the app is
// away): a scheduled notification is delivered to the notification listeners when it falls due
// while the app runs. One that falls due while the app is suspended sets the badge and is delivered
// at the resume (as if the player had tapped it).
// The script lines `notify local TEXT` and `notify remote TEXT` deliver one at once.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace pv {

using NotificationId = std::uint64_t;

// What to schedule. The definition is copied, not retained.
struct LocalNotification {
  double secondsAhead = 0;
  std::string alert;
  int badge = 0;
  std::string sound;
};

struct NotificationEvent {
  // "local" or "remote".
  std::string type;
  std::string alert;
  int badge = 0;
  std::string sound;
  // "active" when delivered while running, "inactive" when delivered at a resume.
  std::string applicationState;
};

NotificationId scheduleNotification(const LocalNotification& n);
void cancelNotification(NotificationId id);
void cancelAllNotifications();

struct PendingNotification {
  NotificationId id;
  // Due time on the injected clock's wall time (ms since the epoch, Clock::epochMs).
  std::int64_t dueMs;
  LocalNotification def;
};
// Pending ones, soonest first.
std::vector<PendingNotification> pendingNotifications();

using NotificationListenerId = int;
NotificationListenerId addNotificationListener(std::function<void(const NotificationEvent&)> fn);
void removeNotificationListener(NotificationListenerId id);

// Delivers a notification to the listeners (posted to the next frame).
void deliverNotification(const NotificationEvent& e);

}  // namespace pv
