#pragma once
// The oven kind: a group that holds one item at a time. A raw item put in bakes; the baked item
// then waits (parks) or, for an oven that burns, is ruined after the burn time. The door opens
// while a raw item hovers over the idle, empty oven and while the baked item is held. The held item
// goes back into the oven group on release.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/display.h"
#include "restaurants/kitchen/drag.h"
#include "restaurants/shift_engine.h"

namespace game {

class Serving;

// One kind of item the oven bakes.
struct OvenItem {
  std::string key;
  // Shown while it bakes, and once baked (the baked one is dragged out).
  std::string rawFile, bakedFile;
  // Dish number of the baked item.
  int ndx = 0;
};

// Pictures, place and timers of an oven.
struct OvenSpec {
  // Members back to front: back, glow, the items, front, door closed, door open.
  std::string backFile, glowFile, frontFile, doorClosedFile, doorOpenFile;
  // The group's origin, and where the items lie in it.
  float x = 0, y = 0, itemX = 0, itemY = 0;
  std::vector<OvenItem> items;
  // The ruined item (dish 0); empty: a baked item waits for good and never burns.
  std::string ruinedFile;
  // Shift timer keys of the bake and the burn.
  std::string cookKey = "ovencook", burnKey = "ovenburn";
};

// State: empty (isCooking false, hasContent false) -> baking (both true) -> baked (hasContent; for
// a burning oven isCooking stays true and the glow stays on until the burn) -> ruined (burning ovens
// only; isCooking false). Taking the baked or ruined item out empties it.
//
// The baked and ruined pictures are drag objects centred on the finger: press plays `sfx_tap`,
// lifts the item above every layer, opens the door (a burning oven also hides the glow, clears
// isCooking and pauses the burn). Release: back into the group behind `front`; a burning oven
// restores glow, isCooking and the burn for an item that is not ruined; then the kitchen's `place`
// hook (a free plate slot), the customers, the door closes, the trash. Used: hidden and the oven
// empty (burn cancelled). Otherwise it lies in the oven again.
class Oven {
 public:
  // The group is made into `layer`. `serving` offers the baked item to customers and the trash.
  Oven(ShiftEngine& shift, pv::Group& layer, const OvenSpec& spec, Serving& serving);
  ~Oven();
  Oven(const Oven&) = delete;
  Oven& operator=(const Oven&) = delete;
  std::int64_t bakeMs = 5000, burnMs = 5000;
  // Optional: tries to put the released baked item (its key and content point) on a plate slot;
  // true when it was put there. Never asked for the ruined item.
  std::function<bool(const std::string& key, float x, float y)> place;
  bool isCooking() const { return isCooking_; }
  bool hasContent() const { return hasContent_; }
  // Strictly inside the whole group's bounds.
  bool contains(float x, float y) const;
  // True when the oven takes a raw item of `key` now (empty and the key is one of its items).
  bool accepts(const std::string& key) const;
  // Starts a bake of `key`; false (nothing changes) unless accepts(key).
  bool start(const std::string& key);
  // For a carried raw item: the door opens while (x, y) is inside the idle, empty oven and closes
  // otherwise; a busy oven's door is left alone.
  void hover(float x, float y);
  void openDoor();
  void closeDoor();
  bool doorOpen() const;
  // The group and its baked pictures (tests, layering).
  const pv::Ref<pv::Group>& group() const { return group_; }
  pv::Ref<pv::Image> bakedImage(const std::string& key) const;
  const pv::Ref<pv::Image>& ruinedImage() const { return ruined_; }

 private:
  struct Slot {
    OvenItem item;
    pv::Ref<pv::Image> raw, baked;
    std::unique_ptr<DragObject> drag;
  };
  void attachDrag(const pv::Ref<pv::Image>& picture, const std::string& key, int ndx, bool ruined);
  void empty();
  ShiftEngine& shift_;
  OvenSpec spec_;
  Serving& serving_;
  pv::Ref<pv::Group> group_;
  pv::Ref<pv::Image> back_, glow_, front_, doorClosed_, doorOpen_, ruined_;
  std::unique_ptr<DragObject> ruinedDrag_;
  std::vector<Slot> slots_;
  std::string current_;
  bool isCooking_ = false, hasContent_ = false;
};

// The drag of a raw item that waits on a plate for the oven: press plays `sfx_tap` and lifts
// `picture` into the shift's view; while it is carried the idle oven's door opens under it; release
// puts it back into `home` keeping its place, then calls `afterRelease` (re-sorting the plates).
// Dropped inside the oven that takes `key` it starts the bake, elsewhere the trash may take it;
// then the door closes and, when it was used, `used` empties its plate.
DragHooks ovenFeedHooks(ShiftEngine& shift, Oven& oven, Serving& serving, pv::Group& home,
                        const pv::Ref<pv::DisplayObject>& picture, const std::string& key,
                        std::function<void()> afterRelease, std::function<void()> used);

}  // namespace game
