#pragma once
// Serving: what a released dish does at the counter's edge. Offered to the customers through the
// engine's serving zones and CHECKORDER, else thrown into the trash bin. Also the standard drags
// that carry a finished dish from a plate slot or a device to a customer.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "restaurants/kitchen/drag.h"
#include "restaurants/kitchen/plate_row.h"
#include "restaurants/shift_engine.h"

namespace game {

// Options of a serving drag.
struct ServingDragSpec {
  // Dish number offered to the customers.
  int dish = 0;
  // Played at the press while `sfx` is on; empty: none.
  std::string pressSound = "sfx_tap";
  // Where the held item is drawn: lifted into the shift's view above every layer (true), or only
  // brought to the front of its own layer (false).
  bool lift = false;
  Grip grip = Grip::keepOffset();
  // Optional: after the drop, with whether it was used.
  std::function<void(bool used)> afterDrop;
  // Optional: before the drop (back into a layer).
  std::function<void()> onRelease;
};

// The kitchen's serving place: the engine's customers and one trash bin.
class Serving {
 public:
  Serving(ShiftEngine& shift, TrashBin& trash);
  // A released servable item at content (x, y): offered to serving zones 1, 2, 3 (strictly inside,
  // in turn, until one takes it); else, strictly inside the trash, the lid closes and it is thrown
  // away. True when served or trashed.
  bool serveOrTrash(float x, float y, int dish);
  // Strictly inside the trash (the lid closes): thrown away.
  bool trash(float x, float y);
  TrashBin& trashBin() { return trash_; }
  ShiftEngine& shift() { return shift_; }

  // A dish carried straight to a customer (a cup, a portion, a bowl): press sound, to the front of
  // its layer or lifted, trash lid feedback, serve or trash; used items hide at home.
  std::unique_ptr<DragObject> servingDrag(const pv::Ref<pv::DisplayObject>& item, ServingDragSpec spec);

  // Every dish picture of `family` in `row`: press `sfx_tap` and lift above every layer, keep the
  // finger's offset, trash lid feedback; release back to the front of the plates layer and
  // sortBackPlates; then `drop` (default: serve or trash with the picture's dish number). A used
  // picture frees its slot's family (clearFamily) and hides.
  void attachDishDrags(PlateRow& row, int family, std::function<bool(DishImage& dish, float x, float y)> drop = {});

 private:
  ShiftEngine& shift_;
  TrashBin& trash_;
  std::vector<std::unique_ptr<DragObject>> dishDrags_;
};

}  // namespace game
