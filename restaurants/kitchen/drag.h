#pragma once
// The drag object every kitchen item is carried with, the trash bin whose lid follows a carried
// item, and the drop windows items are tested against.
//
// Lifetime: a DragObject is a handle owned by its kitchen; the touch listener it installs on the item
// shares the drag's state, so the listener stays sound while the item lives. Hooks may capture the
// kitchen by pointer: the engine removes the shift's display objects right after the kitchen, and no
// touch is delivered in between.

#include <functional>
#include <memory>
#include <string>

#include "platform/display.h"
#include "platform/touch.h"

namespace game {

// Content position of an object's anchor point (its position when it has no parent).
void contentPosition(const pv::DisplayObject& obj, float& x, float& y);

// A window around a picture's bounds, for drops that land beside a plate: the bounds grown by
// `left`, `right`, `up` and `down` (negative values shrink that side). Tests are strict on every side.
struct DropWindow {
  float left = 0, right = 0, up = 0, down = 0;
  // The bounds themselves.
  static DropWindow exact() { return {}; }
  // Grown by `h` on the left and right and by `up` and `down` above and below.
  static DropWindow widened(float h, float up, float down) { return {h, h, up, down}; }
  // The bounds moved by (dx, dy) (dx > 0 right, dy > 0 down), same size.
  static DropWindow moved(float dx, float dy) { return {-dx, dx, -dy, dy}; }
  // Strictly inside bounds `b` grown by this window.
  bool contains(const pv::Bounds& b, float x, float y) const {
    return x > b.xMin - left && x < b.xMax + right && y > b.yMin - up && y < b.yMax + down;
  }
};

// The discard place: a closed and an open picture at one place; the open one shows while a held
// trashable item lies over it. The trash area is the open picture's bounds, shown or not.
class TrashBin {
 public:
  // Both pictures are made into `layer`, bottom centre on (x, y), the open one first (beneath).
  TrashBin(pv::Group& layer, const std::string& closedFile, const std::string& openFile, float x, float y);
  // Strictly inside the trash area.
  bool contains(float x, float y) const;
  // Opens the lid while (x, y) is over the bin, closes it otherwise.
  void track(float x, float y);
  // Shows the closed lid.
  void close();
  // The two pictures.
  const pv::Ref<pv::Image>& closed() const { return closed_; }
  const pv::Ref<pv::Image>& open() const { return open_; }

 private:
  pv::Ref<pv::Image> closed_, open_;
};

// How a held item sits under the finger.
struct Grip {
  enum class Kind {
    // The item keeps the offset it had from the finger at the press: home plus the finger's travel.
    KeepOffset,
    // The item's anchor point sits at the finger plus (dx, dy) from the press on; (0, 0) centres a
    // centre-anchored item, and an item anchored at a corner keeps that corner there.
    FingerOffset,
  };
  Kind kind = Kind::KeepOffset;
  float dx = 0, dy = 0;
  static Grip keepOffset() { return {Kind::KeepOffset, 0, 0}; }
  static Grip centre() { return {Kind::FingerOffset, 0, 0}; }
  // For a corner-anchored item: that corner (dx, dy) from the finger.
  static Grip corner(float dx, float dy) { return {Kind::FingerOffset, dx, dy}; }
};

// What an item does at each step of its drag; every hook is optional.
struct DragHooks {
  // On press (or a pick-up handed over by a source), after the home is noted and before the item
  // takes the touch: sounds, showing, lifting into another group. False refuses the press.
  std::function<bool(pv::TouchEvent&)> onPress;
  // After every move of the held item, with its content position (the trash lid has followed).
  std::function<void(float x, float y)> onMove;
  // On release, before the drop is evaluated (back into a layer, re-sorting).
  std::function<void()> onRelease;
  // The drop at the item's content position; true when the item was used (it then hides).
  std::function<bool(float x, float y)> onDrop;
  // After the item went back home; `used` as the drop answered.
  std::function<void(bool used)> afterDrop;
};

// Choices that differ between items and kitchens.
struct DragOptions {
  Grip grip = Grip::keepOffset();
  // The lid of this bin follows the held item (trashable items); nullptr: no lid feedback.
  TrashBin* trash = nullptr;
  // True: a refused press, and every phase of a touch the item does not hold, goes on to what lies
  // beneath. False: they are swallowed.
  bool passRefused = false;
  // True: on return the item goes back into its home parent (appended on top unless onRelease
  // already put it there). False: it stays in whatever group it was lifted into and only takes its
  // home place, converted into that group's frame (items drawn above every layer for the rest of
  // the shift once dragged).
  bool returnToHomeParent = true;
};

// The drag protocol. Press: the item notes its home (parent, x, y in that parent's frame), runs
// onPress, takes the touch focus and, for a finger-offset grip, jumps under the finger. Move, while
// held: the item follows the finger by its grip, the trash lid follows, onMove runs. Release or
// cancel, while held: the focus is let go, onRelease runs, onDrop decides with the item's content
// position where the last move (or the press) left it, not at the release point; the trash lid
// closes; the item returns home (hidden when used), afterDrop runs. A touch the item does not hold
// does nothing (passed on or swallowed per passRefused).
// Only one touch is followed at a time: a second press while held is swallowed.
class DragObject {
 public:
  DragObject(pv::Ref<pv::DisplayObject> item, DragHooks hooks, DragOptions options = {});
  ~DragObject();
  DragObject(const DragObject&) = delete;
  DragObject& operator=(const DragObject&) = delete;

  // Hands a press that reached another object (a bin, a dispenser, a pile) to this item, as if the
  // press had begun on it: every later phase of that touch comes here. Call from the source's
  // touch handler on a Began event and return true there. False when the item refused (onPress) or
  // already holds a touch.
  bool pickUp(pv::TouchEvent& press);
  // True while the item holds a touch.
  bool holding() const;
  // The dragged object.
  const pv::Ref<pv::DisplayObject>& item() const;
  // Where the item returns: the home noted at its last press.
  pv::Group* homeParent() const;
  float homeX() const;
  float homeY() const;

 private:
  struct State;
  std::shared_ptr<State> st_;
};

}  // namespace game
