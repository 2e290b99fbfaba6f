/*
 * Builds the movable and timed parts of a kitchen and turns touches and timer callbacks into
 * changes of their pictures. A dragged item goes through makeDraggable, which hands its content
 * position to the owner's onDrop hook; plateAt and TrashBin::contains can tell such a hook what
 * lies there. Cook slots, batch producers and taps keep their state in which picture is visible,
 * so showing or hiding one changes what the device accepts next. Plates keep flags and an
 * occupancy mark besides their pictures. Owners hear of finished work through callbacks.
 */
#include "restaurants/devices.h"

#include "core/images.h"
#include "core/sounds.h"
#include "platform/runtime.h"
#include "platform/timer.h"

namespace game {

void contentPosition(const pv::DisplayObject& obj, float& x, float& y) {
  if (obj.parent())
    obj.parent()->localToContent(obj.x, obj.y, x, y);
  else {
    x = obj.x;
    y = obj.y;
  }
}

// ---------------------------------------------------------------- trash bin

TrashBin::TrashBin(pv::Group& layer, const std::string& closedFile, const std::string& openFile, float x, float y) {
  open_ = newImageNoDimensions(openFile);
  closed_ = newImageNoDimensions(closedFile);
  for (auto* img : {&open_, &closed_}) {
    (*img)->x = x;
    (*img)->y = y;
    anchor::BottomCenter(**img);
    (*img)->x = x;
    (*img)->y = y;
    layer.insert(*img);
  }
  open_->isVisible = false;
}

// Tests the open picture even while it is hidden, so the area stays the same when track swaps the
// lids.
bool TrashBin::contains(float x, float y) const { return open_->contentBounds().containsStrict(x, y); }

void TrashBin::track(float x, float y) {
  const bool over = contains(x, y);
  open_->isVisible = over;
  closed_->isVisible = !over;
}

void TrashBin::close() {
  open_->isVisible = false;
  closed_->isVisible = true;
}

// ---------------------------------------------------------------- drag protocol

void makeDraggable(const pv::Ref<pv::DisplayObject>& item, DragSpec spec) {
  struct State {
    bool holding = false;
    int id = 0;
    float markX = 0, markY = 0, fingerX = 0, fingerY = 0;
  };
  // The listener owns this state through a shared pointer, so it outlives makeDraggable and any
  // copy of the listener works on the same drag.
  auto st = std::make_shared<State>();
  item->addTouchListener([st, spec = std::move(spec)](pv::TouchEvent& e) {
    pv::DisplayObject* obj = e.target;
    if (!obj) return true;
    switch (e.phase) {
      case pv::TouchPhase::Began: {
        if (st->holding) return true;
        // A refused press leaves holding false, so the later move and release of that touch are
        // ignored too.
        if (spec.onPress && !spec.onPress(e)) return true;
        st->holding = true;
        st->id = e.id;
        // Read after onPress, so if that hook moves the item, its new x and y are the place it
        // returns to.
        st->markX = obj->x;
        st->markY = obj->y;
        st->fingerX = e.x;
        st->fingerY = e.y;
        pv::rt().stage.setFocus(obj, e.id);
        return true;
      }
      case pv::TouchPhase::Moved: {
        if (!st->holding || e.id != st->id) return true;
        // The offset between finger and item is kept: an item at 100 pressed at 110 and dragged to
        // 150 stands at 140.
        obj->x = st->markX + (e.x - st->fingerX);
        obj->y = st->markY + (e.y - st->fingerY);
        if (spec.trash) {
          float cx, cy;
          contentPosition(*obj, cx, cy);
          spec.trash->track(cx, cy);
        }
        return true;
      }
      case pv::TouchPhase::Ended:
      case pv::TouchPhase::Cancelled: {
        if (!st->holding || e.id != st->id) return true;
        st->holding = false;
        pv::rt().stage.setFocus(nullptr, e.id);
        // The release may lie past the last move, so the item is placed once more before
        // onRelease. The drop point is taken after that hook, through whatever parent the item has
        // by then. A cancelled touch is dropped in the same way.
        obj->x = st->markX + (e.x - st->fingerX);
        obj->y = st->markY + (e.y - st->fingerY);
        if (spec.onRelease) spec.onRelease();
        float cx, cy;
        contentPosition(*obj, cx, cy);
        const bool used = spec.onDrop ? spec.onDrop(cx, cy) : false;
        // Back to the mark before afterDrop, so that hook finds the item in its resting place. A
        // used item is hidden there.
        obj->x = st->markX;
        obj->y = st->markY;
        if (used) obj->isVisible = false;
        if (spec.afterDrop) spec.afterDrop();
        return true;
      }
    }
    return true;
  });
}

// ---------------------------------------------------------------- assembly plates

AssemblyPlate::AssemblyPlate(pv::Group& layer, const std::string& artPrefix, std::vector<std::string> flagNames,
                             const std::vector<DishRow>& rows, float x, float y, int ctr)
    : flagNames_(std::move(flagNames)), rows_(rows), ctr_(ctr) {
  for (const auto& f : flagNames_) flags_[f] = 0;
  // images_[i] belongs to rows_[i]. The table needs at least its base row, since base() and
  // putBase take the first image.
  for (const DishRow& r : rows_) {
    auto img = newImageNoDimensions(artPrefix + r.key + ".png");
    img->x = x;
    img->y = y + r.dy;
    img->isVisible = false;
    img->name = artPrefix.substr(artPrefix.rfind('/') + 1) + r.key + "_" + std::to_string(ctr);
    layer.insert(img);
    images_.push_back(img);
  }
}

// Goes through the rows from 1 and stops at the first match. With no match the pictures stay as
// they are, and false also comes back when the matching picture was already showing, so true means
// the plate changed its look.
bool AssemblyPlate::checkWhichSandwichToShow() {
  for (size_t i = 1; i < rows_.size(); ++i) {
    bool fits = true;
    for (size_t f = 0; f < flagNames_.size() && f < rows_[i].flags.size(); ++f)
      if (flags_[flagNames_[f]] != rows_[i].flags[f]) fits = false;
    if (!fits) continue;
    if (images_[i]->isVisible) return false;
    for (auto& img : images_) img->isVisible = false;
    images_[i]->isVisible = true;
    return true;
  }
  return false;
}

void AssemblyPlate::putBase(const std::string& baseFlag) {
  flags_[baseFlag] = 1;
  occupied = true;
  images_.front()->isVisible = true;
}

void AssemblyPlate::clear() {
  occupied = false;
  for (auto& [name, value] : flags_) value = 0;
  hideAll();
}

void AssemblyPlate::hideAll() {
  for (auto& img : images_) img->isVisible = false;
}

AssemblyPlate* plateAt(const std::vector<AssemblyPlate*>& plates, float x, float y) {
  for (AssemblyPlate* p : plates)
    if (p->dropTarget(x, y)) return p;
  return nullptr;
}

AssemblyPlate* firstFreePlate(const std::vector<AssemblyPlate*>& plates) {
  for (AssemblyPlate* p : plates)
    if (!p->occupied) return p;
  return nullptr;
}

// ---------------------------------------------------------------- cook slots

CookSlot::CookSlot(ShiftEngine& shift, pv::Group& layer, const std::string& rawFile, const std::string& cookedFile,
                   const std::string& spoiltFile, float x, float y, float rotation, int ndx)
    : shift_(shift) {
  raw_ = newImageNoDimensions(rawFile);
  cooked_ = newImageNoDimensions(cookedFile);
  spoilt_ = newImageNoDimensions(spoiltFile);
  for (auto* img : {&raw_, &cooked_, &spoilt_}) {
    (*img)->x = x;
    (*img)->y = y;
    (*img)->rotation = rotation;
    (*img)->isVisible = false;
    layer.insert(*img);
  }
  raw_->name = "raw" + std::to_string(ndx);
  cooked_->name = "cooked" + std::to_string(ndx);
  spoilt_->name = "spoilt" + std::to_string(ndx);
}

// No picture showing is the free state; there is no separate flag to keep in step.
bool CookSlot::isFree() const { return !raw_->isVisible && !cooked_->isVisible && !spoilt_->isVisible; }

// Expects a free slot and does not check it. With cookMs 3000 and spoilMs 5000 an item that is
// never paused is cooked at 3000 and spoilt at 8000 ms.
void CookSlot::start(std::int64_t cookMs) {
  raw_->isVisible = true;
  cookTimer_ = shift_.deviceTimer(cookMs, [this] {
    cookTimer_ = 0;
    raw_->isVisible = false;
    cooked_->isVisible = true;
    if (onCooked) onCooked();
    spoilTimer_ = shift_.deviceTimer(spoilMs, [this] {
      spoilTimer_ = 0;
      cooked_->isVisible = false;
      spoilt_->isVisible = true;
    });
  });
}

void CookSlot::pauseSpoil() {
  if (spoilTimer_) pv::rt().timers.pause(spoilTimer_);
}

void CookSlot::resumeSpoil() {
  if (spoilTimer_) pv::rt().timers.resume(spoilTimer_);
}

void CookSlot::empty() {
  // Timers go first: one left running would bring a picture back into a slot already free.
  cancelTimers();
  hideAll();
}

void CookSlot::hideAll() { raw_->isVisible = cooked_->isVisible = spoilt_->isVisible = false; }

void CookSlot::cancelTimers() {
  if (cookTimer_) pv::rt().timers.cancel(cookTimer_);
  if (spoilTimer_) pv::rt().timers.cancel(spoilTimer_);
  cookTimer_ = spoilTimer_ = 0;
}

// ---------------------------------------------------------------- batch producer

BatchProducer::BatchProducer(ShiftEngine& shift, pv::Group& layer, const std::string& idleFile,
                             const std::string& runFile, float x, float y, std::string timerKey)
    : shift_(shift), timerKey_(std::move(timerKey)) {
  idle_ = newImageNoDimensions(idleFile);
  running_ = newImageNoDimensions(runFile);
  for (auto* img : {&idle_, &running_}) {
    anchor::BottomCenter(**img);
    (*img)->x = x;
    (*img)->y = y;
    (*img)->isVisible = false;
    layer.insert(*img);
  }
  // Any touch event reaching the idle picture starts a run; the running picture takes none.
  idle_->addTouchListener([this](pv::TouchEvent&) {
    start();
    return true;
  });
}

void BatchProducer::setUnlocked(bool on) {
  idle_->isVisible = on;
  running_->isVisible = false;
}

void BatchProducer::start() {
  // One tap sends several events here; the first hides the idle picture, so the others stop at
  // this test, as do touches on a locked device.
  if (!idle_->isVisible || shift_.stopped()) return;
  idle_->isVisible = false;
  running_->isVisible = true;
  // A change of runMs takes effect from the next run. The pictures change back before onDone, so
  // running() is already false inside it.
  shift_.armShiftTimer(timerKey_, runMs, [this] {
    idle_->isVisible = true;
    running_->isVisible = false;
    if (onDone) onDone();
  });
}

// ---------------------------------------------------------------- tap dispenser

TapDispenser::TapDispenser(int count) { taps.resize(static_cast<size_t>(count)); }

// An animation of 4000 ms that has to fill in 2000 plays at scale 2; a fill time of 0 or less
// gives normal speed. Taps without a fill picture are skipped.
void TapDispenser::setFillTime(std::int64_t fillMs, std::int64_t animationMs) {
  for (auto& t : taps)
    if (t.fill) t.fill->timeScale = fillMs > 0 ? static_cast<float>(animationMs) / static_cast<float>(fillMs) : 1;
}

void TapDispenser::setTapEnabled(int index, bool on) {
  Tap& t = taps[static_cast<size_t>(index - 1)];
  t.area->isHitTestable = on;
}

void TapDispenser::attach() {
  for (size_t i = 0; i < taps.size(); ++i) {
    // The handlers keep this pointer, so taps must not be resized once attach has run.
    Tap* t = &taps[i];
    t->area->addTouchListener([this, t](pv::TouchEvent& e) {
      if (e.phase == pv::TouchPhase::Began) {
        if (!pressSound.empty()) playSfx(pressSound);
        if (!t->fill->isVisible) {
          t->holding = true;
          pv::rt().stage.setFocus(t->area.get(), e.id);
        }
      } else if ((e.phase == pv::TouchPhase::Ended || e.phase == pv::TouchPhase::Cancelled) && t->holding) {
        t->holding = false;
        pv::rt().stage.setFocus(nullptr, e.id);
        // A cancelled touch frees the tap without filling, and a cup still standing keeps it from
        // pouring another.
        if (e.phase == pv::TouchPhase::Ended && !t->cup->isVisible) {
          t->fill->isVisible = true;
          t->fill->setFrame(1);
          t->fill->play();
        }
      }
      return true;
    });
    // The fill runs on after the shift stops: it only shows its cup.
    t->fill->addSpriteListener([t](const pv::SpriteEvent& e) {
      if (e.phase != pv::SpritePhase::Ended) return;
      t->fill->isVisible = false;
      t->cup->isVisible = true;
    });
  }
}

}  // namespace game
