/*
 * Makes every picture the oven can show once, in the constructor; later steps only switch
 * visibility, two flags and the shift timers. An item enters through the drop hook of
 * ovenFeedHooks, which calls start(); the bake timer then uncovers the baked picture and may arm
 * the burn timer. It leaves through the drag hooks of attachDrag, where a successful drop calls
 * empty(). hasContent_ stays set from start() to empty(), even while the item is held, so no
 * second item gets in.
 */
#include "restaurants/kitchen/oven.h"

#include "core/images.h"
#include "core/sounds.h"
#include "restaurants/kitchen/pictures.h"
#include "restaurants/kitchen/serving.h"

namespace game {

Oven::Oven(ShiftEngine& shift, pv::Group& layer, const OvenSpec& spec, Serving& serving)
    : shift_(shift), spec_(spec), serving_(serving) {
  group_ = pv::newGroup(&layer);
  group_->x = spec.x;
  group_->y = spec.y;
  group_->name = "oven";
  pv::Group& g = *group_;
  back_ = placedImage(g, spec.backFile, 0, 0, true);
  glow_ = placedImage(g, spec.glowFile, 0, 0, false);
  for (const OvenItem& item : spec.items) {
    Slot s;
    s.item = item;
    s.raw = placedImage(g, item.rawFile, spec.itemX, spec.itemY, false);
    s.baked = placedImage(g, item.bakedFile, spec.itemX, spec.itemY, false);
    s.raw->name = "oven_raw_" + item.key;
    s.baked->name = "oven_baked_" + item.key;
    slots_.push_back(std::move(s));
  }
  if (!spec.ruinedFile.empty()) {
    ruined_ = placedImage(g, spec.ruinedFile, spec.itemX, spec.itemY, false);
    ruined_->name = "oven_ruined";
  }
  front_ = placedImage(g, spec.frontFile, 0, 0, true);
  doorClosed_ = placedImage(g, spec.doorClosedFile, 0, 0, true);
  doorOpen_ = placedImage(g, spec.doorOpenFile, 0, 0, false);
  // Attached only once slots_ is complete: attachDrag finds its slot by key, and start() later
  // keeps a pointer into slots_ that growing the vector would break.
  for (Slot& s : slots_) attachDrag(s.baked, s.item.key, s.item.ndx, false);
  if (ruined_) attachDrag(ruined_, "", 0, true);
}

Oven::~Oven() = default;

void Oven::attachDrag(const pv::Ref<pv::Image>& picture, const std::string& key, int ndx, bool ruined) {
  pv::Ref<pv::Image> pic = picture;
  const bool burns = !spec_.ruinedFile.empty();
  DragHooks hooks;
  hooks.onPress = [this, pic, burns](pv::TouchEvent&) {
    playSfx("sfx_tap");
    shift_.view().insertKeepingPlace(pic);
    openDoor();
    if (burns) {
      glow_->isVisible = false;
      isCooking_ = false;
      // The burn stands still while the item is held, so it cannot turn into the ruined one under
      // the finger.
      shift_.pauseShiftTimer(spec_.burnKey);
    }
    return true;
  };
  hooks.onRelease = [this, pic, burns, ruined] {
    // Back into the oven, behind its front and doors.
    group_->insertKeepingPlace(pic);
    // Sets the depth just behind the front picture. The item is then already in its home group, so
    // DragObject's return only resets x and y and keeps this depth.
    group_->insert(group_->indexOf(front_.get()), pic);
    if (burns && !ruined) {
      glow_->isVisible = true;
      isCooking_ = true;
      shift_.resumeShiftTimer(spec_.burnKey);
    }
  };
  hooks.onDrop = [this, key, ndx, ruined](float x, float y) {
    // Each taker is asked only when the ones before it refused; a ruined item goes straight to the
    // trash.
    bool used = !ruined && place && place(key, x, y);
    if (!used && !ruined) used = shift_.offerToCustomers(x, y, ndx);
    closeDoor();
    if (!used) used = serving_.trash(x, y);
    if (used) empty();
    return used;
  };
  DragOptions options;
  options.grip = Grip::centre();
  options.trash = &serving_.trashBin();
  auto drag = std::make_unique<DragObject>(pic, std::move(hooks), options);
  if (ruined) {
    ruinedDrag_ = std::move(drag);
    return;
  }
  for (Slot& s : slots_)
    if (s.item.key == key) s.drag = std::move(drag);
}

// Leaves the pictures alone, since DragObject hides the used one after onDrop. The burn must be
// cancelled because onRelease has just resumed it; the bake is already over when an item can be
// dragged out.
void Oven::empty() {
  glow_->isVisible = false;
  isCooking_ = false;
  hasContent_ = false;
  shift_.cancelShiftTimer(spec_.burnKey);
  current_.clear();
}

bool Oven::contains(float x, float y) const { return group_->contentBounds().containsStrict(x, y); }

bool Oven::accepts(const std::string& key) const {
  if (isCooking_ || hasContent_ || shift_.stopped()) return false;
  for (const Slot& s : slots_)
    if (s.item.key == key) return true;
  return false;
}

bool Oven::start(const std::string& key) {
  if (!accepts(key)) return false;
  Slot* slot = nullptr;
  for (Slot& s : slots_)
    if (s.item.key == key) slot = &s;
  glow_->isVisible = true;
  isCooking_ = hasContent_ = true;
  current_ = key;
  slot->raw->isVisible = true;
  const bool burns = !spec_.ruinedFile.empty();
  // With both times at 5000, the baked picture shows after 5000 ms and the ruined one after 10000
  // if nobody lifts the item. burnMs is read when the bake ends, not at the start.
  shift_.armShiftTimer(spec_.cookKey, bakeMs, [this, slot, burns] {
    slot->baked->isVisible = true;
    slot->raw->isVisible = false;
    if (!burns) {
      glow_->isVisible = false;
      isCooking_ = false;
      return;
    }
    shift_.armShiftTimer(spec_.burnKey, burnMs, [this, slot] {
      slot->baked->isVisible = false;
      ruined_->isVisible = true;
      glow_->isVisible = false;
      isCooking_ = false;
    });
  });
  return true;
}

void Oven::hover(float x, float y) {
  if (isCooking_ || hasContent_) return;
  if (contains(x, y))
    openDoor();
  else
    closeDoor();
}

void Oven::openDoor() {
  doorOpen_->isVisible = true;
  doorClosed_->isVisible = false;
}

void Oven::closeDoor() {
  doorOpen_->isVisible = false;
  doorClosed_->isVisible = true;
}

bool Oven::doorOpen() const { return doorOpen_->isVisible; }

pv::Ref<pv::Image> Oven::bakedImage(const std::string& key) const {
  for (const Slot& s : slots_)
    if (s.item.key == key) return s.baked;
  return nullptr;
}

// The hooks keep shift, oven, serving and home by reference, so all four must outlive the drag.
DragHooks ovenFeedHooks(ShiftEngine& shift, Oven& oven, Serving& serving, pv::Group& home,
                        const pv::Ref<pv::DisplayObject>& picture, const std::string& key,
                        std::function<void()> afterRelease, std::function<void()> used) {
  DragHooks hooks;
  hooks.onPress = [&shift, picture](pv::TouchEvent&) {
    playSfx("sfx_tap");
    shift.view().insertKeepingPlace(picture);
    return true;
  };
  hooks.onMove = [&oven](float x, float y) { oven.hover(x, y); };
  hooks.onRelease = [&home, picture, afterRelease = std::move(afterRelease)] {
    home.insertKeepingPlace(picture);
    if (afterRelease) afterRelease();
  };
  hooks.onDrop = [&oven, &serving, key, used = std::move(used)](float x, float y) {
    // A busy oven refuses in start(), and the item is then still offered to the trash.
    bool gone = oven.contains(x, y) && oven.start(key);
    oven.closeDoor();
    if (!gone) gone = serving.trash(x, y);
    if (gone && used) used();
    return gone;
  };
  return hooks;
}

}  // namespace game
