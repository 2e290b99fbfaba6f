#pragma once
// The cursor kind: an ingredient carried from an unlimited source (sauce, cheese, icing, rice,
// mustard, a drink). It rests invisible over its source but takes touches, shows only while held,
// and always returns home hidden; it is never used up.

#include <functional>
#include <memory>
#include <string>

#include "platform/display.h"
#include "platform/touch.h"
#include "restaurants/kitchen/drag.h"

namespace game {

// What one cursor is; the kitchen states every choice.
struct CursorSpec {
  // How it sits under the finger (centre, or a corner offset).
  Grip grip = Grip::centre();
  // A disabled cursor lets every phase of a touch pass to what lies beneath (true) or swallows it
  // (false).
  bool passWhenDisabled = false;
  // The plate flag a drop sets (informational for the kitchen's drop hook; may be empty).
  std::string element;
  // Where around a plate picture a drop of this cursor counts (see accepts()).
  DropWindow window = DropWindow::exact();
  // Played at each accepted press while `sfx` is on; empty: none.
  std::string pressSound = "sfx_tap";
  // Optional extra test of an enabled press (a band of the cursor); false refuses it, and a refused
  // press passes on when passWhenDisabled is true.
  std::function<bool(const pv::TouchEvent&)> acceptPress;
  // Optional: after the accepted press (after the cursor showed and came to the front).
  std::function<void()> onPress;
  // The drop at the cursor's content position (its anchor point); the answer is ignored: a cursor
  // always goes home hidden.
  std::function<void(float x, float y)> onDrop;
  // Optional: after it went home (e.g. show the bottle it stands for again).
  std::function<void()> afterDrop;
};

// A cursor on the drag object. Press (enabled, accepted): the cursor shows, plays its sound, comes
// to the front of its own layer (it stays there after the release), takes the touch and jumps under
// the finger by its grip. No trash feedback. Release or cancel: onDrop, then home, hidden.
// Disabled: every phase is swallowed or passed, as CursorSpec::passWhenDisabled chooses. Built disabled.
class Cursor {
 public:
  // `image` must already be placed (its home) in its layer; the cursor hides it and marks it
  // hit-testable.
  Cursor(pv::Ref<pv::DisplayObject> image, CursorSpec spec);
  void setEnabled(bool on);
  bool enabled() const;
  // Strictly inside `target`'s content bounds grown by this cursor's drop window.
  bool accepts(const pv::DisplayObject& target, float x, float y) const;
  // Hands a press that reached a source (a bin band, a dispenser) to this cursor; false when
  // disabled or refused.
  bool pickUp(pv::TouchEvent& press);
  const CursorSpec& spec() const { return spec_; }
  const pv::Ref<pv::DisplayObject>& image() const { return image_; }
  bool holding() const { return drag_->holding(); }

 private:
  pv::Ref<pv::DisplayObject> image_;
  CursorSpec spec_;
  std::shared_ptr<bool> enabled_;
  std::unique_ptr<DragObject> drag_;
};

}  // namespace game
