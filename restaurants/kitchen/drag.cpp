#include "restaurants/kitchen/drag.h"

#include "core/images.h"
#include "platform/runtime.h"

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
    anchor::BottomCenter(**img);
    (*img)->x = x;
    (*img)->y = y;
    layer.insert(*img);
  }
  open_->isVisible = false;
}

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

// ---------------------------------------------------------------- drag object

struct DragObject::State {
  pv::Ref<pv::DisplayObject> item;
  DragHooks hooks;
  DragOptions options;
  bool holding = false;
  int id = 0;
  // Home, in the home parent's frame.
  pv::Group* homeParent = nullptr;
  float homeX = 0, homeY = 0;
  // Keep-offset grip: the item's place when it took the touch, and the finger's then.
  float grabX = 0, grabY = 0, fingerX = 0, fingerY = 0;

  // The item's place under the finger at (fx, fy), in its present parent's frame.
  void follow(float fx, float fy) {
    pv::DisplayObject& obj = *item;
    if (options.grip.kind == Grip::Kind::KeepOffset) {
      obj.x = grabX + (fx - fingerX);
      obj.y = grabY + (fy - fingerY);
      return;
    }
    const float cx = fx + options.grip.dx, cy = fy + options.grip.dy;
    if (obj.parent())
      obj.parent()->contentToLocal(cx, cy, obj.x, obj.y);
    else {
      obj.x = cx;
      obj.y = cy;
    }
  }

  bool press(pv::TouchEvent& e) {
    if (holding) return true;
    pv::DisplayObject& obj = *item;
    pv::Group* parentBefore = obj.parent();
    const float xBefore = obj.x, yBefore = obj.y;
    if (hooks.onPress && !hooks.onPress(e)) return !options.passRefused;
    homeParent = parentBefore;
    homeX = xBefore;
    homeY = yBefore;
    holding = true;
    id = e.id;
    grabX = obj.x;
    grabY = obj.y;
    fingerX = e.x;
    fingerY = e.y;
    pv::rt().stage.setFocus(item.get(), e.id);
    if (options.grip.kind == Grip::Kind::FingerOffset) follow(e.x, e.y);
    return true;
  }

  void goHome() {
    pv::DisplayObject& obj = *item;
    if (options.returnToHomeParent) {
      if (homeParent && obj.parent() != homeParent && !homeParent->removed()) homeParent->insert(item);
      obj.x = homeX;
      obj.y = homeY;
      return;
    }
    float cx = homeX, cy = homeY;
    if (homeParent) homeParent->localToContent(homeX, homeY, cx, cy);
    if (obj.parent())
      obj.parent()->contentToLocal(cx, cy, obj.x, obj.y);
    else {
      obj.x = cx;
      obj.y = cy;
    }
  }

  bool handle(pv::TouchEvent& e) {
    const bool notOurs = !options.passRefused;
    switch (e.phase) {
      case pv::TouchPhase::Began:
        return press(e);
      case pv::TouchPhase::Moved: {
        if (!holding || e.id != id) return notOurs;
        follow(e.x, e.y);
        float cx, cy;
        contentPosition(*item, cx, cy);
        if (options.trash) options.trash->track(cx, cy);
        if (hooks.onMove) hooks.onMove(cx, cy);
        return true;
      }
      case pv::TouchPhase::Ended:
      case pv::TouchPhase::Cancelled: {
        if (!holding || e.id != id) return notOurs;
        holding = false;
        pv::rt().stage.setFocus(nullptr, e.id);
        // The drop is where the last move left the item: a release point away from it (touch
        // screens report one) must not throw away or serve what the player last saw elsewhere.
        if (hooks.onRelease) hooks.onRelease();
        float cx, cy;
        contentPosition(*item, cx, cy);
        const bool used = hooks.onDrop ? hooks.onDrop(cx, cy) : false;
        // Nothing is held over the bin any more, whatever the drop did.
        if (options.trash) options.trash->close();
        goHome();
        if (used) item->isVisible = false;
        if (hooks.afterDrop) hooks.afterDrop(used);
        return true;
      }
    }
    return true;
  }
};

DragObject::DragObject(pv::Ref<pv::DisplayObject> item, DragHooks hooks, DragOptions options)
    : st_(std::make_shared<State>()) {
  st_->item = std::move(item);
  st_->hooks = std::move(hooks);
  st_->options = options;
  // The listener holds the state, not this handle: it stays sound whatever the kitchen frees first.
  std::shared_ptr<State> st = st_;
  st_->item->addTouchListener([st](pv::TouchEvent& e) { return st->handle(e); });
}

DragObject::~DragObject() = default;

bool DragObject::pickUp(pv::TouchEvent& press) {
  if (st_->holding || press.phase != pv::TouchPhase::Began) return false;
  pv::DisplayObject* source = press.target;
  press.target = st_->item.get();
  st_->press(press);
  press.target = source;
  return st_->holding;
}

bool DragObject::holding() const { return st_->holding; }
const pv::Ref<pv::DisplayObject>& DragObject::item() const { return st_->item; }
pv::Group* DragObject::homeParent() const { return st_->homeParent; }
float DragObject::homeX() const { return st_->homeX; }
float DragObject::homeY() const { return st_->homeY; }

}  // namespace game
