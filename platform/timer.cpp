// Timers on the injected clock.
#include "platform/timer.h"

#include <algorithm>
#include <limits>

namespace pv {

namespace {
OwnerId gCurrentOwner = kProgramOwner;
}  // namespace

OwnerId currentOwner() { return gCurrentOwner; }

OwnerScope::OwnerScope(OwnerId id) : saved_(gCurrentOwner) { gCurrentOwner = id; }

OwnerScope::~OwnerScope() { gCurrentOwner = saved_; }

TimerId Timers::performWithDelay(std::int64_t delayMs, std::function<void()> fn, int iterations) {
  return performWithDelay(delayMs, std::move(fn), iterations, currentOwner());
}

TimerId Timers::performWithDelay(std::int64_t delayMs, std::function<void()> fn, int iterations,
                                 OwnerId owner) {
  Entry e;
  e.delay = std::max<std::int64_t>(0, delayMs);
  e.due = now_ + e.delay;
  e.iterations = iterations;
  e.owner = owner;
  e.fn = std::move(fn);
  TimerId id = next_++;
  timers_.emplace(id, std::move(e));
  return id;
}

namespace {
// A timer on its last firing stays in the table while its callback runs (so count() answers), but
// counts as finished.
bool finished(int iterations, int fired) { return iterations > 0 && fired >= iterations; }
}  // namespace

bool Timers::cancel(TimerId id) {
  auto it = timers_.find(id);
  if (it == timers_.end() || finished(it->second.iterations, it->second.fired)) return false;
  timers_.erase(it);
  return true;
}

std::int64_t Timers::pause(TimerId id) {
  auto it = timers_.find(id);
  if (it == timers_.end() || finished(it->second.iterations, it->second.fired)) return 0;
  Entry& e = it->second;
  if (!e.paused) {
    e.remaining = std::max<std::int64_t>(0, e.due - now_);
    e.paused = true;
  }
  return e.remaining;
}

std::int64_t Timers::resume(TimerId id) {
  auto it = timers_.find(id);
  if (it == timers_.end() || finished(it->second.iterations, it->second.fired)) return 0;
  Entry& e = it->second;
  if (!e.paused) return 0;
  e.paused = false;
  e.due = now_ + e.remaining;
  return e.remaining;
}

bool Timers::isActive(TimerId id) const {
  auto it = timers_.find(id);
  return it != timers_.end() && !finished(it->second.iterations, it->second.fired);
}

bool Timers::isPaused(TimerId id) const {
  auto it = timers_.find(id);
  return it != timers_.end() && it->second.paused && !finished(it->second.iterations, it->second.fired);
}

int Timers::count(TimerId id) const {
  auto it = timers_.find(id);
  return it == timers_.end() ? 0 : it->second.fired;
}

void Timers::cancelOwner(OwnerId owner) {
  if (owner == kProgramOwner) return;
  std::erase_if(timers_, [owner](const auto& kv) { return kv.second.owner == owner; });
}

void Timers::cancelAll() { timers_.clear(); }

void Timers::update(std::int64_t nowMs) {
  now_ = std::max(now_, nowMs);
  // Timers started by a callback during this update wait for the next frame, even with delay 0.
  const TimerId limit = next_;
  for (;;) {
    // The earliest due timer (ties: the older one first), so firing order follows due times.
    TimerId pick = 0;
    std::int64_t best = std::numeric_limits<std::int64_t>::max();
    for (auto& [id, e] : timers_) {
      if (id >= limit) break;
      if (e.paused || finished(e.iterations, e.fired) || e.due > now_) continue;
      if (e.due < best) {
        best = e.due;
        pick = id;
      }
    }
    if (pick == 0) return;
    Entry& e = timers_.at(pick);
    ++e.fired;
    // A repeating timer keeps its rhythm from its due time, not from the frame it fired in.
    // Zero-delay repeats step 1 ms so a catch-up can never spin forever.
    e.due += std::max<std::int64_t>(1, e.delay);
    // Copy: the callback may cancel this very timer (erasing the entry) or start new ones.
    std::function<void()> fn = e.fn;
    {
      OwnerScope scope(e.owner);
      if (fn) fn();
    }
    auto it = timers_.find(pick);
    if (it != timers_.end() && finished(it->second.iterations, it->second.fired)) timers_.erase(it);
  }
}

}  // namespace pv
