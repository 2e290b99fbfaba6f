#pragma once
// Device kinds the kitchens are assembled from: the drag protocol with its trash bin, assembly
// plates whose flags select a dish image, a placer that fills the first free plate, cook slots that
// cook and then spoil, batch producers and tap dispensers.
//
// Every handler installed here captures only objects of the shift (its engine and the device, which
// the kitchen owns); the shift's groups are removed before its kitchen goes, so no handler outlives
// what it touches. Device timers run under the shift's owner.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/display.h"
#include "platform/sprite.h"
#include "platform/touch.h"
#include "restaurants/shift_engine.h"

namespace game {

// Content position of an object's anchor point.
void contentPosition(const pv::DisplayObject& obj, float& x, float& y);

// The discard place: a closed and an open picture at one place; the open one shows while a held
// trashable item lies over it. The trash area is the open picture's bounds, shown or not.
class TrashBin {
 public:
  // Both pictures are made into `layer`, bottom centre on (x, y); the closed one above.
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

// How one draggable item behaves; every hook is optional.
struct DragSpec {
  // On press, before the item takes the touch; false leaves the touch swallowed and unused.
  std::function<bool(pv::TouchEvent&)> onPress;
  // On release, before the drop is evaluated (e.g. back into its layer).
  std::function<void()> onRelease;
  // The drop at the item's content position; true when the item was used (it then hides).
  std::function<bool(float x, float y)> onDrop;
  // After the item went back to its place.
  std::function<void()> afterDrop;
  // The lid of this bin follows the held item (trashable items).
  TrashBin* trash = nullptr;
};

// The drag protocol: press takes the touch focus and notes the place (markX, markY); the item
// follows the finger keeping its offset; release or cancel lets the focus go, evaluates the drop
// and returns the item to its place, hidden when used. Touches are always reported as handled.
void makeDraggable(const pv::Ref<pv::DisplayObject>& item, DragSpec spec);

// One row of an assembly plate's dish table: the flags (in the plate's flag order) that select the
// image, its dish number and its offset from the plate's place.
struct DishRow {
  std::string key;
  std::vector<int> flags;
  int ndx = 0;
  float dy = 0;
};

// A plate slot that collects ingredients as flags and shows the dish image its flags call for. Row
// 0 of the table is the bare base, shown only by the placer.
class AssemblyPlate {
 public:
  AssemblyPlate(pv::Group& layer, const std::string& artPrefix, std::vector<std::string> flagNames,
                const std::vector<DishRow>& rows, float x, float y, int ctr);
  // The plate number (1 front, 2 back) and a flag by name.
  int ctr() const { return ctr_; }
  int& flag(const std::string& name) { return flags_[name]; }
  // The slot's occupancy flag: taken from the base until the dish is served or trashed.
  bool occupied = false;
  // The base image (its bounds are the plate's drop target, shown or not).
  const pv::Ref<pv::Image>& base() const { return images_.front(); }
  // Every dish image and its table row, in table order.
  const std::vector<pv::Ref<pv::Image>>& images() const { return images_; }
  const std::vector<DishRow>& rows() const { return rows_; }
  // Shows the image whose row equals the flags (never the base); true when it was hidden before.
  bool checkWhichSandwichToShow();
  // The base goes on: flag `baseFlag` set, occupied, base image shown.
  void putBase(const std::string& baseFlag);
  // Served or trashed: free, flags 0, every image hidden.
  void clear();
  // Hides every image, flags kept.
  void hideAll();
  // Strictly inside the base image's bounds.
  bool dropTarget(float x, float y) const { return base()->contentBounds().containsStrict(x, y); }

 private:
  std::vector<std::string> flagNames_;
  std::map<std::string, int> flags_;
  std::vector<DishRow> rows_;
  std::vector<pv::Ref<pv::Image>> images_;
  int ctr_;
};

// The first plate (in order) whose drop target strictly holds (x, y), or nullptr.
AssemblyPlate* plateAt(const std::vector<AssemblyPlate*>& plates, float x, float y);
// The first plate (in order) that is free, or nullptr: the placer's choice.
AssemblyPlate* firstFreePlate(const std::vector<AssemblyPlate*>& plates);

// A cook slot: raw (cooking) -> cooked (spoil timer, paused while held) -> spoilt.
class CookSlot {
 public:
  CookSlot(ShiftEngine& shift, pv::Group& layer, const std::string& rawFile, const std::string& cookedFile,
           const std::string& spoiltFile, float x, float y, float rotation, int ndx);
  bool isFree() const;
  // Starts an item: raw shows and the cook timer runs.
  void start(std::int64_t cookMs);
  std::int64_t spoilMs = 5000;
  // Called when an item is done cooking (the kitchen plays its sound and lifts the picture).
  std::function<void()> onCooked;
  // The spoil timer of a held item waits while it is held.
  void pauseSpoil();
  void resumeSpoil();
  // Used or trashed: the slot is free.
  void empty();
  // The reset's and the stop's parts: pictures hidden, timers cancelled.
  void hideAll();
  void cancelTimers();
  // What the slot holds, and its three pictures.
  bool cooked() const { return cooked_->isVisible; }
  bool spoilt() const { return spoilt_->isVisible; }
  const pv::Ref<pv::Image>& raw() const { return raw_; }
  const pv::Ref<pv::Image>& cookedImage() const { return cooked_; }
  const pv::Ref<pv::Image>& spoiltImage() const { return spoilt_; }

 private:
  ShiftEngine& shift_;
  pv::Ref<pv::Image> raw_, cooked_, spoilt_;
  std::uint64_t cookTimer_ = 0, spoilTimer_ = 0;
};

// A device that runs for a time on a named shift timer and then hands out a batch.
class BatchProducer {
 public:
  // Idle and running pictures at one place (bottom centre on x, y) in `layer`.
  BatchProducer(ShiftEngine& shift, pv::Group& layer, const std::string& idleFile, const std::string& runFile, float x,
                float y, std::string timerKey);
  std::int64_t runMs = 5000;
  // The batch is ready (the kitchen shows its items).
  std::function<void()> onDone;
  // Shows the idle picture (unlocked) or hides the device.
  void setUnlocked(bool on);
  // True while a run goes on; the idle picture.
  bool running() const { return running_->isVisible; }
  const pv::Ref<pv::Image>& idle() const { return idle_; }

 private:
  void start();
  ShiftEngine& shift_;
  pv::Ref<pv::Image> idle_, running_;
  std::string timerKey_;
};

// Taps that fill one cup each: press on an enabled tap takes the touch (when not filling), the
// release starts a fill animation if the tap's cup is gone; the cup shows when the fill ends.
class TapDispenser {
 public:
  struct Tap {
    pv::Ref<pv::RectShape> area;
    pv::Ref<pv::Sprite> fill;
    pv::Ref<pv::Image> cup;
    bool holding = false;
  };
  // `count` taps, whose areas, fills and cups the kitchen places.
  explicit TapDispenser(int count);
  // The taps, 1 to count.
  std::vector<Tap> taps;
  // Sound on every press of a tap.
  std::string pressSound;
  // Fill time in ms; the animation's speed follows it.
  void setFillTime(std::int64_t fillMs, std::int64_t animationMs);
  void setTapEnabled(int index, bool on);
  // Installs the tap and fill handlers (after the kitchen placed taps, fills and cups).
  void attach();
};

}  // namespace game
