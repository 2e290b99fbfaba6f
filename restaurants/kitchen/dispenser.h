#pragma once
// The dispenser kind: a device that is empty, works for a while, and is then ready with one or more
// servings (a coffee machine, a cola tap, a rice cooker). A ready dispenser either hands its item to
// the finger at a press (the item's pick-up) or shows the item standing at its place, dragged on its
// own. A handed-out item that nobody takes goes back in: the dispenser is ready again.

#include <cstdint>
#include <functional>
#include <string>

#include "platform/display.h"
#include "platform/touch.h"
#include "restaurants/shift_engine.h"

namespace game {

// What one dispenser is; the kitchen states every choice.
struct DispenserSpec {
  // Pictures of the states; any may be null (exactly the one of the state shows).
  pv::Ref<pv::DisplayObject> emptyPicture, workingPicture, readyPicture;
  // What starts the work on an empty dispenser: its press, or the release (Ended, not a cancel) of
  // a touch that began on it while it is still empty.
  enum class StartOn { Press, Release };
  StartOn startOn = StartOn::Release;
  // With StartOn::Release: true, a touch the system cancels counts as lifted and starts the work
  // too; false, a cancel only lets the touch go.
  bool cancelStarts = false;
  // True: a press on the ready dispenser hands the press to `handOff` (the item's pick-up). False:
  // the item stands at its place while ready (onReady shows it) and is dragged by itself; a press on
  // the ready dispenser is taken and does nothing.
  bool handsOff = true;
  // Servings of one work (cups per fill, portions per batch).
  int servings = 1;
  // While a handed-out item is held: true, the ready picture stays; false, the empty one shows.
  bool heldShowsReady = false;
  // Sounds while `sfx` is on: at every press; at a press while empty; when the work starts.
  std::string pressSound, emptyPressSound, startSound;
  // Shift timer key of the work (the key followed by nothing; e.g. "drink1"). Ignored with runWork.
  std::string timerKey;
  // Optional: runs the work itself (an animation) instead of a shift timer, and calls finishWork()
  // when it ends.
  std::function<void()> runWork;
};

// State machine: Empty -(start)-> Working -(work ends)-> Ready -(hand-off)-> Held -> taken(): one
// serving less (Empty at 0, else Ready) / returned(): Ready. A press while Working is swallowed. A
// stand-alone item (handsOff false) reports taken() when served or trashed.
class Dispenser {
 public:
  enum class State { Empty, Working, Ready, Held };
  // Installs the touch handler on `touchArea` (a picture, a group or an invisible rect).
  Dispenser(ShiftEngine& shift, pv::Ref<pv::DisplayObject> touchArea, DispenserSpec spec);
  Dispenser(const Dispenser&) = delete;
  Dispenser& operator=(const Dispenser&) = delete;
  // Work time of a timer-driven dispenser; read at each start.
  std::int64_t workMs = 5000;
  // The item's pick-up for a handing-out dispenser; false from it keeps the dispenser ready.
  std::function<bool(pv::TouchEvent&)> handOff;
  // When the work ends (show a standing cup, play a sound).
  std::function<void()> onReady;
  // The work has ended (called by the timer or by runWork's animation).
  void finishWork();
  // The handed-out or standing item was used: one serving less.
  void taken();
  // The handed-out item came back unused: ready again.
  void returned();
  // Servings left while ready.
  int servingsLeft() const { return servings_; }
  State state() const { return state_; }
  // A disabled dispenser takes no touches (they pass beneath); it shows as it is.
  void setEnabled(bool on);
  bool enabled() const { return enabled_; }
  const pv::Ref<pv::DisplayObject>& touchArea() const { return area_; }

 private:
  bool touch(pv::TouchEvent& e);
  void start();
  void show();
  ShiftEngine& shift_;
  pv::Ref<pv::DisplayObject> area_;
  DispenserSpec spec_;
  State state_ = State::Empty;
  int servings_ = 0;
  bool enabled_ = true;
  bool holding_ = false;
  int holdId_ = 0;
};

}  // namespace game
