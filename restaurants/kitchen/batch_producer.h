#pragma once
// The batch producer: a device that runs for a time on a named shift timer and then hands out a
// batch (fries portions, iced drinks, soup bowls, chips, a fryer's donuts). An idle and a running
// picture at one place; a run starts from any touch event that reaches the idle picture, or from
// the kitchen (a drop of batter).

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/display.h"
#include "restaurants/shift_engine.h"

namespace game {

// Idle and running pictures; the run is the shift timer `timerKey`, so the shift's stop leaves a
// running producer running for good.
class BatchProducer {
 public:
  // `idle` and `running` are placed by the kitchen. With `startOnTouch`, every touch event that
  // reaches the shown idle picture starts a run (the running picture takes none).
  BatchProducer(ShiftEngine& shift, pv::Ref<pv::DisplayObject> idle, pv::Ref<pv::DisplayObject> running,
                std::string timerKey, bool startOnTouch);
  // Both pictures made into `layer`, bottom centre on (x, y), hidden.
  static std::unique_ptr<BatchProducer> bottomCentred(ShiftEngine& shift, pv::Group& layer, const std::string& idleFile,
                                                      const std::string& runFile, float x, float y,
                                                      std::string timerKey, bool startOnTouch);
  BatchProducer(const BatchProducer&) = delete;
  BatchProducer& operator=(const BatchProducer&) = delete;
  // Run time; read at each start.
  std::int64_t runMs = 5000;
  // The batch is ready (the kitchen shows its items and plays its sound).
  std::function<void()> onDone;
  // Shows the idle picture (unlocked) or hides the device.
  void setUnlocked(bool on);
  // Starts a run; false (nothing changes) while the idle picture is hidden or the shift stopped.
  bool start();
  // True while a run goes on.
  bool running() const { return running_->isVisible; }
  const pv::Ref<pv::DisplayObject>& idle() const { return idle_; }
  const pv::Ref<pv::DisplayObject>& runningPicture() const { return running_; }

 private:
  ShiftEngine& shift_;
  pv::Ref<pv::DisplayObject> idle_, running_;
  std::string timerKey_;
};

}  // namespace game
