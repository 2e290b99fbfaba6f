/*
 * Settles where a released dish goes: to a customer if one takes it, else into the trash, else
 * nowhere, which the answer false tells the drag. Both kinds of drag made here end in serveOrTrash
 * unless attachDishDrags is given its own drop. Their hooks hold this object's address, so it must
 * outlive them.
 */
#include "restaurants/kitchen/serving.h"

#include "core/sounds.h"

namespace game {

Serving::Serving(ShiftEngine& shift, TrashBin& trash) : shift_(shift), trash_(trash) {}

bool Serving::trash(float x, float y) {
  if (!trash_.contains(x, y)) return false;
  trash_.close();
  return true;
}

bool Serving::serveOrTrash(float x, float y, int dish) {
  if (shift_.offerToCustomers(x, y, dish)) return true;
  return trash(x, y);
}

std::unique_ptr<DragObject> Serving::servingDrag(const pv::Ref<pv::DisplayObject>& item, ServingDragSpec spec) {
  DragHooks hooks;
  pv::Ref<pv::DisplayObject> it = item;
  const bool lift = spec.lift;
  hooks.onPress = [this, it, lift, sound = spec.pressSound](pv::TouchEvent&) {
    if (!sound.empty()) playSfx(sound);
    // A lifted item leaves its layer and nothing here puts it back: spec.onRelease has to do that.
    if (lift)
      shift_.view().insertKeepingPlace(it);
    else
      // A carried cup or portion passes over the other devices, not under them.
      it->toFront();
    return true;
  };
  hooks.onRelease = spec.onRelease;
  hooks.onDrop = [this, dish = spec.dish](float x, float y) { return serveOrTrash(x, y, dish); };
  hooks.afterDrop = spec.afterDrop;
  DragOptions options;
  options.grip = spec.grip;
  options.trash = &trash_;
  return std::make_unique<DragObject>(item, std::move(hooks), options);
}

void Serving::attachDishDrags(PlateRow& row, int family, std::function<bool(DishImage& dish, float x, float y)> drop) {
  // One shared copy of the handler serves every picture's hook; when it is empty, the drop falls
  // back to serveOrTrash.
  auto shared = std::make_shared<std::function<bool(DishImage&, float, float)>>(std::move(drop));
  PlateRow* r = &row;
  row.forEachImage([&](DishImage& d) {
    if (d.family != family) return;
    // The hook keeps this address, so the row's picture lists must not be rebuilt while the drags
    // live.
    DishImage* dish = &d;
    pv::Ref<pv::DisplayObject> pic = d.picture;
    DragHooks hooks;
    hooks.onPress = [this, pic](pv::TouchEvent&) {
      playSfx("sfx_tap");
      shift_.view().insertKeepingPlace(pic);
      return true;
    };
    hooks.onRelease = [r, pic] {
      r->layer().insertKeepingPlace(pic);
      r->sortBackPlates();
    };
    hooks.onDrop = [this, dish, shared](float x, float y) {
      const bool used = *shared ? (*shared)(*dish, x, y) : serveOrTrash(x, y, dish->ndx());
      // Only a used dish frees its slot; a refused one keeps its flags and occupancy and can be
      // dragged again.
      if (used) dish->slot->clearFamily(dish->family);
      return used;
    };
    DragOptions options;
    options.trash = &trash_;
    // Drags are only added here, so attach each family of a row once.
    dishDrags_.push_back(std::make_unique<DragObject>(pic, std::move(hooks), options));
  });
}

}  // namespace game
