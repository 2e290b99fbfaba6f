/*
 * Drives a refillable source through Empty, Working, Ready and, when it hands items off, Held.
 * Touches start the work or hand an item over, finishWork fills the servings, and taken or
 * returned settles what was held. State changes are followed by show, which derives the pictures
 * from the state.
 */
#include "restaurants/kitchen/dispenser.h"

#include "core/sounds.h"
#include "platform/runtime.h"

namespace game {

Dispenser::Dispenser(ShiftEngine& shift, pv::Ref<pv::DisplayObject> touchArea, DispenserSpec spec)
    : shift_(shift), area_(std::move(touchArea)), spec_(std::move(spec)) {
  area_->addTouchListener([this](pv::TouchEvent& e) { return touch(e); });
  show();
}

bool Dispenser::touch(pv::TouchEvent& e) {
  if (!enabled_) return false;
  switch (e.phase) {
    case pv::TouchPhase::Began:
      if (!spec_.pressSound.empty()) playSfx(spec_.pressSound);
      switch (state_) {
        case State::Empty:
          if (!spec_.emptyPressSound.empty()) playSfx(spec_.emptyPressSound);
          if (spec_.startOn == DispenserSpec::StartOn::Press) {
            start();
            return true;
          }
          break;
        case State::Ready:
          if (spec_.handsOff) {
            // The state becomes Held only if handOff accepts the press; otherwise the item stays
            // Ready, and the touch is swallowed either way.
            if (handOff && handOff(e)) {
              state_ = State::Held;
              show();
            }
            return true;
          }
          break;
        case State::Working:
        case State::Held:
          return true;
      }
      // The touch stays with the dispenser until it lifts, wherever the finger goes.
      holding_ = true;
      // The id ties the hold to one finger, so another finger lifting neither ends it nor starts
      // work.
      holdId_ = e.id;
      pv::rt().stage.setFocus(area_.get(), e.id);
      return true;
    case pv::TouchPhase::Moved:
      return true;
    case pv::TouchPhase::Ended:
    case pv::TouchPhase::Cancelled:
      if (!holding_ || e.id != holdId_) return true;
      holding_ = false;
      pv::rt().stage.setFocus(nullptr, e.id);
      // The state is checked again at release: a hold that began on a Ready dispenser starts
      // nothing unless it has become Empty meanwhile.
      if ((e.phase == pv::TouchPhase::Ended || spec_.cancelStarts) && state_ == State::Empty &&
          spec_.startOn == DispenserSpec::StartOn::Release)
        start();
      return true;
  }
  return true;
}

void Dispenser::start() {
  state_ = State::Working;
  servings_ = 0;
  if (!spec_.startSound.empty()) playSfx(spec_.startSound);
  show();
  // runWork replaces the timer entirely, so the work then ends only when finishWork is called from
  // outside.
  if (spec_.runWork)
    spec_.runWork();
  else
    shift_.armShiftTimer(spec_.timerKey, workMs, [this] { finishWork(); });
}

void Dispenser::finishWork() {
  state_ = State::Ready;
  servings_ = spec_.servings;
  show();
  if (onReady) onReady();
}

void Dispenser::taken() {
  if (state_ != State::Ready && state_ != State::Held) return;
  // With servings at 2, the first take leaves 1 and Ready, the second leaves 0 and Empty. The
  // guard keeps the count from going below zero.
  if (servings_ > 0) --servings_;
  state_ = servings_ > 0 ? State::Ready : State::Empty;
  show();
}

void Dispenser::returned() {
  if (state_ != State::Held) return;
  state_ = State::Ready;
  show();
}

void Dispenser::setEnabled(bool on) { enabled_ = on; }

void Dispenser::show() {
  const bool held = state_ == State::Held;
  if (spec_.emptyPicture) spec_.emptyPicture->isVisible = state_ == State::Empty || (held && !spec_.heldShowsReady);
  if (spec_.workingPicture) spec_.workingPicture->isVisible = state_ == State::Working;
  if (spec_.readyPicture) spec_.readyPicture->isVisible = state_ == State::Ready || (held && spec_.heldShowsReady);
}

}  // namespace game
