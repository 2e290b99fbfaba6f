/*
 * Cycles a device between idle and a timed run, keeping its state in which picture is visible. A
 * touch or the kitchen calls start, which swaps the pictures and arms the shift timer; when that
 * fires, the idle picture returns and onDone reports the batch.
 */
#include "restaurants/kitchen/batch_producer.h"

#include "core/images.h"

namespace game {

BatchProducer::BatchProducer(ShiftEngine& shift, pv::Ref<pv::DisplayObject> idle, pv::Ref<pv::DisplayObject> running,
                             std::string timerKey, bool startOnTouch)
    : shift_(shift), idle_(std::move(idle)), running_(std::move(running)), timerKey_(std::move(timerKey)) {
  if (startOnTouch)
    // Any touch event reaching the idle picture starts a run; the running picture takes none.
    idle_->addTouchListener([this](pv::TouchEvent&) {
      start();
      return true;
    });
}

std::unique_ptr<BatchProducer> BatchProducer::bottomCentred(ShiftEngine& shift, pv::Group& layer,
                                                            const std::string& idleFile, const std::string& runFile,
                                                            float x, float y, std::string timerKey, bool startOnTouch) {
  pv::Ref<pv::Image> pics[2] = {newImageNoDimensions(idleFile), newImageNoDimensions(runFile)};
  for (auto& img : pics) {
    anchor::BottomCenter(*img);
    img->x = x;
    img->y = y;
    img->isVisible = false;
    layer.insert(img);
  }
  return std::make_unique<BatchProducer>(shift, pics[0], pics[1], std::move(timerKey), startOnTouch);
}

void BatchProducer::setUnlocked(bool on) {
  idle_->isVisible = on;
  running_->isVisible = false;
}

bool BatchProducer::start() {
  // A visible idle picture means unlocked and not running, so this test also keeps a second start
  // from rearming the timer mid-run.
  if (!idle_->isVisible || shift_.stopped()) return false;
  idle_->isVisible = false;
  running_->isVisible = true;
  // The idle picture is back before onDone runs, so onDone may itself start the next run.
  shift_.armShiftTimer(timerKey_, runMs, [this] {
    idle_->isVisible = true;
    running_->isVisible = false;
    if (onDone) onDone();
  });
  return true;
}

}  // namespace game
