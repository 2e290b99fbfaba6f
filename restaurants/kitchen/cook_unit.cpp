/*
 * Takes one item from raw through cooked to spoilt on two chained timers, with the visible picture
 * as the record of its stage. start arms the cook timer, whose callback shows the cooked picture
 * and arms the spoil timer. Each timer lives either in the shift's named table or as a device
 * timer whose id is kept here, so pausing, resuming and cancelling first look at which kind is in
 * use.
 */
#include "restaurants/kitchen/cook_unit.h"

#include "core/images.h"
#include "platform/runtime.h"
#include "platform/timer.h"

namespace game {

CookUnit::CookUnit(ShiftEngine& shift, pv::Group& layer, const CookUnitSpec& spec) : shift_(shift), spec_(spec) {
  raw_ = newImageNoDimensions(spec.rawFile);
  cooked_ = newImageNoDimensions(spec.cookedFile);
  spoilt_ = newImageNoDimensions(spec.spoiltFile);
  for (auto* img : {&raw_, &cooked_, &spoilt_}) {
    (*img)->x = spec.x;
    (*img)->y = spec.y;
    (*img)->rotation = spec.rotation;
    (*img)->xScale = (*img)->yScale = spec.scale;
    (*img)->isVisible = false;
    layer.insert(*img);
  }
  raw_->name = "raw" + std::to_string(spec.number);
  cooked_->name = "cooked" + std::to_string(spec.number);
  spoilt_->name = "spoilt" + std::to_string(spec.number);
}

bool CookUnit::isFree() const { return !raw_->isVisible && !cooked_->isVisible && !spoilt_->isVisible; }

void CookUnit::arm(bool cook, std::int64_t ms) {
  auto fire = [this, cook] {
    if (cook) {
      // Zero means no device timer is pending; clearing the id as it fires keeps later pause,
      // resume and cancel calls off a finished timer.
      cookTimer_ = 0;
      raw_->isVisible = false;
      cooked_->isVisible = true;
      if (onCooked) onCooked();
      // spoilMs is read after onCooked has run, so a value set in that hook already counts for
      // this item.
      arm(false, spoilMs);
    } else {
      spoilTimer_ = 0;
      cooked_->isVisible = false;
      spoilt_->isVisible = true;
    }
  };
  const std::string& key = cook ? spec_.cookKey : spec_.spoilKey;
  // A named timer is tracked by its key alone, so the id fields stay 0 for it.
  if (!key.empty()) {
    shift_.armShiftTimer(key, ms, fire);
    return;
  }
  (cook ? cookTimer_ : spoilTimer_) = shift_.deviceTimer(ms, fire);
}

void CookUnit::start(std::int64_t cookMs) {
  raw_->isVisible = true;
  arm(true, cookMs);
}

void CookUnit::pauseSpoil() {
  if (!spec_.spoilKey.empty())
    shift_.pauseShiftTimer(spec_.spoilKey);
  else if (spoilTimer_)
    pv::rt().timers.pause(spoilTimer_);
}

void CookUnit::resumeSpoil() {
  if (!spec_.spoilKey.empty())
    shift_.resumeShiftTimer(spec_.spoilKey);
  else if (spoilTimer_)
    pv::rt().timers.resume(spoilTimer_);
}

bool CookUnit::spoilPending() const {
  return spec_.spoilKey.empty() ? spoilTimer_ != 0 : shift_.hasShiftTimer(spec_.spoilKey);
}

void CookUnit::empty() {
  // Cancelling matters as much as hiding: a timer left pending would later show a cooked or spoilt
  // picture on an emptied unit.
  cancelTimers();
  hideAll();
}

void CookUnit::hideAll() { raw_->isVisible = cooked_->isVisible = spoilt_->isVisible = false; }

void CookUnit::cancelTimers() {
  if (!spec_.cookKey.empty()) shift_.cancelShiftTimer(spec_.cookKey);
  if (!spec_.spoilKey.empty()) shift_.cancelShiftTimer(spec_.spoilKey);
  if (cookTimer_) pv::rt().timers.cancel(cookTimer_);
  if (spoilTimer_) pv::rt().timers.cancel(spoilTimer_);
  cookTimer_ = spoilTimer_ = 0;
}

}  // namespace game
