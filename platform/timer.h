#pragma once
// One-shot and repeating timers on the injected clock.
//
// Each timer belongs to an owner (by default the owner in scope when it is created: the scene whose
// handler is running, see OwnerScope). Cancelling the owner cancels the timer. A callback of a
// cancelled timer never runs. Timers fire at frame steps, in the order of their due times.

#include <cstdint>
#include <functional>
#include <map>
#include <vector>

#include "platform/types.h"

namespace pv {

using TimerId = std::uint64_t;

// The owner that new timers, transitions and listeners are registered under when none is given.
OwnerId currentOwner();
// Sets the current owner for the lifetime of this object (nests).
class OwnerScope {
 public:
  explicit OwnerScope(OwnerId id);
  ~OwnerScope();
  OwnerScope(const OwnerScope&) = delete;
  OwnerScope& operator=(const OwnerScope&) = delete;

 private:
  OwnerId saved_;
};

class Timers {
 public:
  // Calls fn after delayMs, `iterations` times (0 or negative: forever). Returns a handle, never 0.
  TimerId performWithDelay(std::int64_t delayMs, std::function<void()> fn, int iterations = 1);
  TimerId performWithDelay(std::int64_t delayMs, std::function<void()> fn, int iterations, OwnerId owner);
  // Each of these is a no-op (returns false / 0) once the timer fired for the last time or was cancelled.
  bool cancel(TimerId id);
  // Pauses; returns the remaining ms.
  std::int64_t pause(TimerId id);
  // Resumes with the remaining time kept at pause; returns it.
  std::int64_t resume(TimerId id);
  bool isActive(TimerId id) const;
  bool isPaused(TimerId id) const;
  // How many times the timer has fired so far (for repeating timers, inside the callback included).
  int count(TimerId id) const;
  void cancelOwner(OwnerId owner);
  void cancelAll();
  std::size_t size() const { return timers_.size(); }

  // Fires every timer due at or before nowMs. Called by the runtime once per frame.
  void update(std::int64_t nowMs);
  // Moves the time new timers count from, without firing any (the runtime calls it as soon as the
  // clock advances, so a timer started by a posted callback counts from this frame).
  void setNow(std::int64_t nowMs) { if (nowMs > now_) now_ = nowMs; }

 private:
  struct Entry {
    std::int64_t due = 0, delay = 0, remaining = 0;
    int iterations = 1, fired = 0;
    bool paused = false;
    OwnerId owner = 0;
    std::function<void()> fn;
  };
  std::map<TimerId, Entry> timers_;
  TimerId next_ = 1;
  std::int64_t now_ = 0;
};

}  // namespace pv
