#pragma once
// Value transitions (tweens) of display object properties.
//
// Cancelling a transition never calls its onComplete. Removing the target object cancels its
// transitions. Scene-change slides are not transitions of this system: cancelAll() never stops them.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/display.h"

namespace pv {

using TransitionId = std::uint64_t;

enum class Easing {
  Linear, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic, InSine, OutSine, InOutSine,
  InExpo, OutExpo, InOutExpo, InBack, OutBack, InOutBack, OutElastic, OutBounce
};
// Eased fraction for t in [0, 1].
float ease(Easing e, float t);

// Target values; unset fields are not animated. The definition is copied, not retained.
struct Tween {
  std::optional<float> x, y, alpha, xScale, yScale, rotation, width, height;
  std::int64_t time = 500;
  std::int64_t delay = 0;
  Easing easing = Easing::Linear;
  std::function<void()> onStart;
  std::function<void()> onComplete;
  std::string tag;
};

class Transitions {
 public:
  // Animates target from its current values (read when the delay ends) to the tween's.
  TransitionId to(const Ref<DisplayObject>& target, const Tween& tw);
  TransitionId to(const Ref<DisplayObject>& target, const Tween& tw, OwnerId owner);
  // Animates from the tween's values to the target's current ones.
  TransitionId from(const Ref<DisplayObject>& target, const Tween& tw);
  // Each no-op on an unknown, finished or cancelled handle.
  bool cancel(TransitionId id);
  void pause(TransitionId id);
  void resume(TransitionId id);
  void cancelTarget(const DisplayObject* target);
  void cancelTag(const std::string& tag);
  void cancelOwner(OwnerId owner);
  // Every transition of this system, whoever owns it.
  void cancelAll();
  bool isActive(TransitionId id) const;
  std::size_t size() const { return list_.size(); }

  // Advances every transition to nowMs; called by the runtime once per frame.
  void update(std::int64_t nowMs);
  // Moves the time new transitions start from, without advancing any.
  void setNow(std::int64_t nowMs) { if (nowMs > now_) now_ = nowMs; }

 private:
  struct Entry;
  std::vector<std::shared_ptr<Entry>> list_;
  TransitionId next_ = 1;
  std::int64_t now_ = 0;
  bool updating_ = false;
  // Drops cancelled entries, unless update() is walking the list.
  void prune();
  TransitionId add(const Ref<DisplayObject>& target, const Tween& tw, OwnerId owner, bool from);
};

}  // namespace pv
