// Value transitions of display object properties.
#include "platform/transition.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/timer.h"

namespace pv {

// Input outside 0..1 is clamped, but the result may leave that range: the Back curves dip below 0
// or pass 1 and OutElastic swings past 1, so a tweened value can overshoot its target on the way.
float ease(Easing e, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  constexpr float kPi = std::numbers::pi_v<float>;
  constexpr float kBack = 1.70158f;
  switch (e) {
    case Easing::Linear: return t;
    case Easing::InQuad: return t * t;
    case Easing::OutQuad: return t * (2 - t);
    case Easing::InOutQuad: return t < 0.5f ? 2 * t * t : -1 + (4 - 2 * t) * t;
    case Easing::InCubic: return t * t * t;
    case Easing::OutCubic: { float u = t - 1; return u * u * u + 1; }
    case Easing::InOutCubic:
      return t < 0.5f ? 4 * t * t * t : 1 + 4 * (t - 1) * (t - 1) * (t - 1);
    case Easing::InSine: return 1 - std::cos(t * kPi / 2);
    case Easing::OutSine: return std::sin(t * kPi / 2);
    case Easing::InOutSine: return -(std::cos(kPi * t) - 1) / 2;
    // At t = 0 the power is 2^-10, about 0.001, so the exponential curves return their end points
    // exactly instead of computing them.
    case Easing::InExpo: return t == 0 ? 0 : std::pow(2.0f, 10 * (t - 1));
    case Easing::OutExpo: return t == 1 ? 1 : 1 - std::pow(2.0f, -10 * t);
    case Easing::InOutExpo:
      if (t == 0 || t == 1) return t;
      return t < 0.5f ? std::pow(2.0f, 20 * t - 10) / 2 : (2 - std::pow(2.0f, -20 * t + 10)) / 2;
    case Easing::InBack: return t * t * ((kBack + 1) * t - kBack);
    case Easing::OutBack: { float u = t - 1; return u * u * ((kBack + 1) * u + kBack) + 1; }
    case Easing::InOutBack: {
      constexpr float s = kBack * 1.525f;
      if (t < 0.5f) return (4 * t * t * ((s + 1) * 2 * t - s)) / 2;
      float u = 2 * t - 2;
      return (u * u * ((s + 1) * u + s) + 2) / 2;
    }
    case Easing::OutElastic: {
      if (t == 0 || t == 1) return t;
      constexpr float c = 2 * kPi / 3;
      return std::pow(2.0f, -10 * t) * std::sin((t * 10 - 0.75f) * c) + 1;
    }
    // Each of the first three parabolas reaches 1 where the next takes over: at t = 1 / 2.75, n *
    // t * t is 7.5625 / 7.5625 = 1. The second then sinks to 0.75 and climbs back to 1.
    case Easing::OutBounce: {
      constexpr float n = 7.5625f, d = 2.75f;
      if (t < 1 / d) return n * t * t;
      if (t < 2 / d) { t -= 1.5f / d; return n * t * t + 0.75f; }
      if (t < 2.5f / d) { t -= 2.25f / d; return n * t * t + 0.9375f; }
      t -= 2.625f / d;
      return n * t * t + 0.984375f;
    }
  }
  return t;
}

namespace {
constexpr int kProps = 8;
// The index order must match field(), since one index picks both the tween's value and the
// property it is written to.
float* prop(DisplayObject& o, int i) {
  switch (i) {
    case 0: return &o.x;
    case 1: return &o.y;
    case 2: return &o.alpha;
    case 3: return &o.xScale;
    case 4: return &o.yScale;
    case 5: return &o.rotation;
    case 6: return &o.width;
    default: return &o.height;
  }
}
const std::optional<float>& field(const Tween& tw, int i) {
  switch (i) {
    case 0: return tw.x;
    case 1: return tw.y;
    case 2: return tw.alpha;
    case 3: return tw.xScale;
    case 4: return tw.yScale;
    case 5: return tw.rotation;
    case 6: return tw.width;
    default: return tw.height;
  }
}
}  // namespace

// Cancelling only sets `dead`; prune() takes the entry out later. Shared ownership lets update()
// walk a copy of the list and still see flags set by callbacks.
struct Transitions::Entry {
  TransitionId id = 0;
  // Weak: a transition never keeps its object alive; `raw` only identifies it for cancelTarget.
  std::weak_ptr<DisplayObject> target;
  const DisplayObject* raw = nullptr;
  Tween tw;
  OwnerId owner = 0;
  std::int64_t created = 0, pausedAt = 0;
  bool from = false, begun = false, paused = false, dead = false;
  bool animate[kProps] = {};
  float start[kProps] = {}, end[kProps] = {};
};

TransitionId Transitions::to(const Ref<DisplayObject>& target, const Tween& tw) {
  return add(target, tw, currentOwner(), false);
}

TransitionId Transitions::to(const Ref<DisplayObject>& target, const Tween& tw, OwnerId owner) {
  return add(target, tw, owner, false);
}

TransitionId Transitions::from(const Ref<DisplayObject>& target, const Tween& tw) {
  return add(target, tw, currentOwner(), true);
}

TransitionId Transitions::add(const Ref<DisplayObject>& target, const Tween& tw, OwnerId owner, bool from) {
  // 0 is never a real handle, because next_ starts at 1.
  if (!target || target->removed()) return 0;
  auto e = std::make_shared<Entry>();
  e->id = next_++;
  e->target = target;
  e->raw = target.get();
  e->tw = tw;
  e->owner = owner;
  e->created = now_;
  e->from = from;
  for (int i = 0; i < kProps; ++i) {
    if (!field(tw, i)) continue;
    e->animate[i] = true;
    if (from) {
      // The object jumps to the given values now and travels back to where it was.
      e->end[i] = *prop(*target, i);
      *prop(*target, i) = *field(tw, i);
    } else {
      e->end[i] = *field(tw, i);
    }
  }
  list_.push_back(e);
  return e->id;
}

// Leaves the object at the values it has reached. prune() may erase from list_, so the loop must
// not continue after it.
bool Transitions::cancel(TransitionId id) {
  for (auto& e : list_)
    if (e->id == id && !e->dead) {
      e->dead = true;
      prune();
      return true;
    }
  return false;
}

void Transitions::pause(TransitionId id) {
  for (auto& e : list_)
    if (e->id == id && !e->dead && !e->paused) {
      e->paused = true;
      e->pausedAt = now_;
    }
}

// Started at 1000, paused at 1200 and resumed at 1500, an entry gets created = 1300, so 200 ms
// still count as elapsed. A pause during the delay extends the delay in the same way.
void Transitions::resume(TransitionId id) {
  for (auto& e : list_)
    if (e->id == id && !e->dead && e->paused) {
      e->paused = false;
      // Shifting the start keeps the remaining time and the eased curve where they were.
      e->created += now_ - e->pausedAt;
    }
}

// The loop only marks; erasing waits for prune(), as it would invalidate the iteration.
void Transitions::cancelTarget(const DisplayObject* target) {
  for (auto& e : list_)
    if (e->raw == target) e->dead = true;
  prune();
}

void Transitions::cancelTag(const std::string& tag) {
  for (auto& e : list_)
    if (e->tw.tag == tag) e->dead = true;
  prune();
}

void Transitions::cancelOwner(OwnerId owner) {
  if (owner == kProgramOwner) return;
  for (auto& e : list_)
    if (e->owner == owner) e->dead = true;
  prune();
}

void Transitions::cancelAll() {
  for (auto& e : list_) e->dead = true;
  prune();
}

bool Transitions::isActive(TransitionId id) const {
  // Dead entries stay listed while update() runs, so finding the id is not enough. A delayed or
  // paused transition counts as active.
  for (auto& e : list_)
    if (e->id == id) return !e->dead;
  return false;
}

void Transitions::prune() {
  if (!updating_) std::erase_if(list_, [](const auto& e) { return e->dead; });
}

void Transitions::update(std::int64_t nowMs) {
  // Time never runs backwards, even if the caller's clock does.
  now_ = std::max(now_, nowMs);
  updating_ = true;
  // A snapshot: callbacks may start, cancel or finish transitions while we walk.
  std::vector<std::shared_ptr<Entry>> batch = list_;
  for (auto& e : batch) {
    // `dead` is read again here because a callback earlier in this batch may have cancelled the
    // entry.
    if (e->dead || e->paused) continue;
    Ref<DisplayObject> obj = e->target.lock();
    if (!obj || obj->removed()) {
      e->dead = true;
      continue;
    }
    std::int64_t begin = e->created + std::max<std::int64_t>(0, e->tw.delay);
    if (now_ < begin) continue;
    if (!e->begun) {
      e->begun = true;
      for (int i = 0; i < kProps; ++i) {
        if (!e->animate[i]) continue;
        // Read once, when the delay is over, so a to() starts from wherever the object is by then.
        // This precedes onStart, so changes onStart makes to animated properties are overwritten
        // below.
        e->start[i] = e->from ? *field(e->tw, i) : *prop(*obj, i);
      }
      if (e->tw.onStart) {
        OwnerScope scope(e->owner);
        auto fn = e->tw.onStart;
        fn();
      }
      if (e->dead || obj->removed()) {
        e->dead = true;
        continue;
      }
    }
    // With created 1000, delay 100 and time 500, now_ = 1350 gives t = 250 / 500 = 0.5. A time of
    // 0 or less finishes at once and avoids the division.
    float t = e->tw.time <= 0 ? 1.0f : static_cast<float>(now_ - begin) / static_cast<float>(e->tw.time);
    bool done = t >= 1;
    float k = done ? 1.0f : ease(e->tw.easing, t);
    // The last step writes the exact end value, free of rounding and of a late frame's t above 1.
    for (int i = 0; i < kProps; ++i)
      if (e->animate[i]) *prop(*obj, i) = done ? e->end[i] : e->start[i] + (e->end[i] - e->start[i]) * k;
    if (done) {
      // Marked before onComplete, so inside the callback isActive() is already false and cancel()
      // finds nothing.
      e->dead = true;
      if (e->tw.onComplete) {
        OwnerScope scope(e->owner);
        auto fn = e->tw.onComplete;
        fn();
      }
    }
  }
  updating_ = false;
  prune();
}

}  // namespace pv
