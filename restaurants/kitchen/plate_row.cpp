/*
 * Builds, for each slot, one hidden picture per row of each dish family the slot holds; play then
 * only changes visibility, flags and the occupied mark. A kitchen sets flags on a slot and calls
 * checkWhichSandwichToShow, which picks the picture whose row matches them and has the row re-sort
 * its layer. Searches for a slot run through byNumber_, so the lowest number wins whatever order
 * the slots were given in. Slots and pictures point into families_, which must therefore stay
 * unchanged after construction.
 */
#include "restaurants/kitchen/plate_row.h"

#include <algorithm>
#include <cstdlib>

#include "core/images.h"
#include "platform/log.h"

namespace game {

// ---------------------------------------------------------------- slot

bool PlateSlot::holds(int family) const {
  // Also refuses -1, so the result of a failed PlateRow::family() lookup can go straight into the
  // methods that check holds().
  return family >= 0 && family < static_cast<int>(families_.size()) && families_[static_cast<size_t>(family)];
}

// The position found here indexes the slot's flags_, which checkWhichSandwichToShow compares place
// by place with a row's flags, so flagNames and each row must share one order.
static size_t flagIndex(const DishFamily& f, const std::string& name) {
  for (size_t i = 0; i < f.flagNames.size(); ++i)
    if (f.flagNames[i] == name) return i;
  // A flag the family does not have is a fault of the kitchen's tables, not of play.
  pv::print("Dish family " + f.name + " has no flag '" + name + "'");
  std::abort();
}

// The family must be one this slot holds: there is no check, and the entry in families_ is null
// for others.
int& PlateSlot::flag(int family, const std::string& name) {
  const size_t f = static_cast<size_t>(family);
  return flags_[f][flagIndex(*families_[f], name)];
}

int PlateSlot::flag(int family, const std::string& name) const {
  const size_t f = static_cast<size_t>(family);
  return flags_[f][flagIndex(*families_[f], name)];
}

// A family the slot does not hold gives an empty list, but the index must lie within the row's
// families.
const std::vector<DishImage>& PlateSlot::images(int family) const { return images_[static_cast<size_t>(family)]; }

DishImage* PlateSlot::image(int family, const std::string& key) {
  if (!holds(family)) return nullptr;
  for (DishImage& d : images_[static_cast<size_t>(family)])
    if (d.row->key == key) return &d;
  return nullptr;
}

const DishImage* PlateSlot::image(int family, const std::string& key) const {
  return const_cast<PlateSlot*>(this)->image(family, key);
}

// When a base and a dish are both visible, the one earlier in the family's rows is returned.
DishImage* PlateSlot::shown(int family) {
  if (!holds(family)) return nullptr;
  for (DishImage& d : images_[static_cast<size_t>(family)])
    if (d.picture->isVisible) return &d;
  return nullptr;
}

// Returns whether a picture was switched on, which the two rules judge differently. The back
// plates are sorted on every path, even when the family is not held or nothing changed.
bool PlateSlot::checkWhichSandwichToShow(int family) {
  if (!holds(family)) {
    row_->sortBackPlates();
    return false;
  }
  const size_t f = static_cast<size_t>(family);
  const DishFamily& spec = *families_[f];
  const std::vector<int>& flags = flags_[f];
  std::vector<DishImage>& imgs = images_[f];
  auto fits = [&](const DishRow& r) {
    if (r.base) return false;
    // Only the flags both lists have are compared: with slot flags 1, 0, 1 a row of 1, 0 fits as
    // well as one of 1, 0, 1, and the earlier row in the table wins.
    for (size_t i = 0; i < flags.size() && i < r.flags.size(); ++i)
      if (flags[i] != r.flags[i]) return false;
    return true;
  };
  bool result = false;
  // Only the first fitting row counts. If it is already visible the result is false, and if none
  // fits the old picture stays.
  if (spec.rule == DishRule::ShowIfHidden) {
    for (DishImage& d : imgs) {
      if (!fits(*d.row)) continue;
      if (!d.picture->isVisible) {
        for (DishImage& other : imgs) other.picture->isVisible = false;
        d.picture->isVisible = true;
        result = true;
      }
      break;
    }
  } else {
    // Here everything is hidden first, so no fit leaves the family blank, and a fit returns true
    // even if that picture was showing before.
    for (DishImage& d : imgs) d.picture->isVisible = false;
    for (DishImage& d : imgs)
      if (fits(*d.row)) {
        d.picture->isVisible = true;
        result = true;
        break;
      }
  }
  // Needed after the switch, because one sort mode looks only at visible pictures.
  row_->sortBackPlates();
  return result;
}

// Unlike place(), leaves the family's other pictures as they are. An unknown key changes nothing,
// not even the flag.
void PlateSlot::putBase(int family, const std::string& key, const std::string& flagName) {
  DishImage* d = image(family, key);
  if (!d) return;
  if (!flagName.empty()) flag(family, flagName) = 1;
  occupied = true;
  d->picture->isVisible = true;
}

void PlateSlot::place(int family, const std::string& key) {
  DishImage* d = image(family, key);
  if (!d) return;
  for (DishImage& other : images_[static_cast<size_t>(family)]) other.picture->isVisible = false;
  d->picture->isVisible = true;
  occupied = true;
}

// The occupied mark is shared by all families of the slot, so clearing one family frees the whole
// slot.
void PlateSlot::clearFamily(int family) {
  if (!holds(family)) return;
  occupied = false;
  for (int& v : flags_[static_cast<size_t>(family)]) v = 0;
  hideFamily(family);
}

void PlateSlot::clearAll() {
  occupied = false;
  for (size_t f = 0; f < families_.size(); ++f) {
    if (!families_[f]) continue;
    for (int& v : flags_[f]) v = 0;
    for (DishImage& d : images_[f]) d.picture->isVisible = false;
  }
}

// Flags and the occupied mark stay, so checkWhichSandwichToShow can bring the dish back.
void PlateSlot::hideFamily(int family) {
  if (!holds(family)) return;
  for (DishImage& d : images_[static_cast<size_t>(family)]) d.picture->isVisible = false;
}

bool PlateSlot::dropContains(float x, float y) const {
  if (!dropRect_) return false;
  const pv::Bounds b = dropRect_->contentBounds();
  // Height is ignored: with bounds from 70 to 130, x = 71 is inside at any y and x = 70 is not.
  if (dropKind_ == DropArea::Kind::XRange) return x > b.xMin && x < b.xMax;
  return b.containsStrict(x, y);
}

pv::Bounds PlateSlot::bounds(int family, const std::string& key) const {
  const DishImage* d = image(family, key);
  return d ? d->picture->contentBounds() : pv::Bounds{};
}

// ---------------------------------------------------------------- row

PlateRow::PlateRow(pv::Group& layer, std::vector<DishFamily> families, std::vector<SlotSpec> slots, BackSort sort,
                   std::vector<int> slotOrder)
    : layer_(layer), families_(std::move(families)), sort_(sort), slotOrder_(std::move(slotOrder)) {
  for (const SlotSpec& spec : slots) {
    auto slot = std::make_unique<PlateSlot>();
    PlateSlot& s = *slot;
    s.row_ = this;
    s.number_ = spec.number;
    // A ctr of 0 means the slot number is used in the picture names.
    s.ctr_ = spec.ctr ? spec.ctr : spec.number;
    s.backRow_ = spec.backRow;
    s.images_.resize(families_.size());
    s.flags_.resize(families_.size());
    s.families_.assign(families_.size(), nullptr);
    // A family without a place, or beyond the end of spec.places, is not held, yet keeps its empty
    // entries so that one family index fits all three vectors.
    for (size_t f = 0; f < families_.size() && f < spec.places.size(); ++f) {
      if (!spec.places[f]) continue;
      const DishFamily& fam = families_[f];
      const FamilyPlace& place = *spec.places[f];
      s.families_[f] = &fam;
      s.flags_[f].assign(fam.flagNames.size(), 0);
      for (const DishRow& r : fam.rows) {
        pv::Ref<pv::DisplayObject> pic;
        if (fam.makePicture)
          pic = fam.makePicture(r);
        else
          pic = newImageNoDimensions(r.file);
        // The row's offset is added unscaled: a place at x 200 with dx -5 puts the picture at 195,
        // whatever the scale.
        pic->x = place.x + r.dx;
        pic->y = place.y + r.dy;
        pic->xScale = pic->yScale = place.scale;
        pic->isVisible = false;
        pic->name = fam.namePrefix + r.key + "_" + std::to_string(s.ctr_);
        layer_.insert(pic);
        s.images_[f].push_back(DishImage{pic, &r, &s, static_cast<int>(f)});
      }
    }
    if (spec.drop.kind != DropArea::Kind::None) {
      s.dropKind_ = spec.drop.kind;
      s.dropRect_ = pv::newRect(spec.drop.cx, spec.drop.cy, spec.drop.w, spec.drop.h, &layer_);
      // The rectangle is never seen; it only supplies bounds to dropContains.
      s.dropRect_->isVisible = false;
      s.dropRect_->name = "slot_drop_" + std::to_string(spec.number);
    }
    slots_.push_back(std::move(slot));
  }
  // Plain pointers are enough, as slots_ owns each slot through a unique_ptr and its address does
  // not move.
  for (auto& s : slots_) byNumber_.push_back(s.get());
  std::stable_sort(byNumber_.begin(), byNumber_.end(),
                   [](const PlateSlot* a, const PlateSlot* b) { return a->number() < b->number(); });
}

int PlateRow::family(const std::string& name) const {
  for (size_t i = 0; i < families_.size(); ++i)
    if (families_[i].name == name) return static_cast<int>(i);
  return -1;
}

PlateSlot& PlateRow::slot(int number) {
  for (PlateSlot* s : byNumber_)
    if (s->number() == number) return *s;
  pv::print("Plate row has no slot " + std::to_string(number));
  std::abort();
}

PlateSlot* PlateRow::firstFree(int family) {
  for (PlateSlot* s : byNumber_)
    if (s->holds(family) && !s->occupied) return s;
  return nullptr;
}

// Visibility is not tested, so a hidden picture marks a target too; what the slot must contain is
// for `qualifies` to check. A null `qualifies` accepts every slot.
PlateSlot* PlateRow::firstAt(int family, const std::string& key, float x, float y, const DropWindow& window,
                             const std::function<bool(PlateSlot&)>& qualifies) {
  for (PlateSlot* s : byNumber_) {
    const DishImage* d = s->image(family, key);
    if (!d || !window.contains(d->picture->contentBounds(), x, y)) continue;
    if (qualifies && !qualifies(*s)) continue;
    return s;
  }
  return nullptr;
}

PlateSlot* PlateRow::firstDropAt(float x, float y, const std::function<bool(PlateSlot&)>& qualifies) {
  for (PlateSlot* s : byNumber_) {
    if (!s->dropContains(x, y)) continue;
    if (qualifies && !qualifies(*s)) continue;
    return s;
  }
  return nullptr;
}

void PlateRow::layerNew(PlateSlot& slot, const pv::Ref<pv::DisplayObject>& picture) {
  if (slot.backRow())
    layer_.insert(0, picture);
  else
    layer_.insert(picture);
}

// Pictures are collected first and moved afterwards, because toBack() reorders the very children
// being walked.
void PlateRow::sortBackPlates() {
  // Which slot a child of the layer belongs to (nullptr: not one of this row's pictures).
  auto slotOf = [this](const pv::DisplayObject* obj) -> PlateSlot* {
    for (auto& s : slots_)
      for (const auto& fam : s->images_)
        for (const DishImage& d : fam)
          if (d.picture.get() == obj) return s.get();
    return nullptr;
  };
  std::vector<pv::Ref<pv::DisplayObject>> back;
  if (sort_ == BackSort::ShownBackRowToBack) {
    for (const auto& child : layer_.children()) {
      if (!child->isVisible) continue;
      PlateSlot* s = slotOf(child.get());
      if (s && s->backRow()) back.push_back(child);
    }
  } else {
    // Takes hidden pictures too and ignores backRow(); slots whose number is not in slotOrder_ are
    // not moved and end up above these.
    for (int number : slotOrder_)
      for (const auto& child : layer_.children()) {
        PlateSlot* s = slotOf(child.get());
        if (s && s->number() == number) back.push_back(child);
      }
  }
  // Each call goes beneath the one before, so a list A, B, C ends with C lowest. With slotOrder_
  // 1, 2, 3, slot 3 lies at the very back.
  for (auto& obj : back) obj->toBack();
}

// Visits hidden pictures too, with slots in the order they were given, not by number.
void PlateRow::forEachImage(const std::function<void(DishImage&)>& fn) {
  for (auto& s : slots_)
    for (auto& fam : s->images_)
      for (DishImage& d : fam) fn(d);
}

}  // namespace game
