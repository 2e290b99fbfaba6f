// Touch dispatch.
//
// Who can be touched: an object on stage whose own chain, from it up to the root, is at every level
// either visible (isVisible and alpha > 0) or marked isHitTestable. So a hidden cursor marked
// hit-testable inside a shown layer takes touches, but hiding a whole layer silences everything in
// it unless the layer itself is marked too.
#include "platform/touch.h"

#include <algorithm>

#include "platform/log.h"
#include "platform/runtime.h"
#include "platform/timer.h"

namespace pv {

Stage::Stage() : root_(newGroup()), scenes_(newGroup()), overlay_(newGroup()), chrome_(newGroup()) {
  root_->name = "stage";
  scenes_->name = "scenes";
  overlay_->name = "overlay";
  chrome_->name = "chrome";
  root_->insert(scenes_);
  root_->insert(overlay_);
  root_->insert(chrome_);
}

namespace {
bool levelTouchable(const DisplayObject& o) {
  return (o.isVisible && o.alpha > 0) || o.isHitTestable;
}

// Collects, topmost first, every touchable object with listeners whose bounds hold the point.
void collect(const Ref<DisplayObject>& obj, float x, float y, std::vector<Ref<DisplayObject>>& out) {
  if (obj->removed() || !levelTouchable(*obj)) return;
  if (obj->kind() == ObjectKind::Group) {
    auto& g = static_cast<Group&>(*obj);
    // Copy: handlers run later, but a copy also keeps this walk independent of the group's vector.
    std::vector<Ref<DisplayObject>> kids = g.children();
    for (auto it = kids.rbegin(); it != kids.rend(); ++it) collect(*it, x, y, out);
  }
  if (obj->hasTouchListeners() && obj->contentBounds().contains(x, y)) out.push_back(obj);
}

// True when obj lies inside group g (or is g).
bool within(const DisplayObject* obj, const Group* g) {
  for (const DisplayObject* o = obj; o; o = o->parent())
    if (o == g) return true;
  return false;
}
}  // namespace

void Stage::setFocus(DisplayObject* obj, int id) {
  auto it = std::find_if(active_.begin(), active_.end(), [id](const Active& a) { return a.id == id; });
  Ref<DisplayObject> ref;
  if (obj && !obj->removed()) ref = obj->shared_from_this();
  if (it == active_.end()) {
    if (!ref) return;
    // Focus given outside a touch (say, before the press reaches us): keep it for that touch id.
    active_.push_back(Active{id, 0, 0, ref, false});
    return;
  }
  it->focus = ref;
}

DisplayObject* Stage::focus(int id) const {
  for (const Active& a : active_)
    if (a.id == id && a.focus && !a.focus->removed()) return a.focus.get();
  return nullptr;
}

void Stage::touch(TouchPhase phase, float x, float y, int id) {
  auto it = std::find_if(active_.begin(), active_.end(), [id](const Active& a) { return a.id == id; });
  if (phase == TouchPhase::Began) {
    if (it == active_.end()) {
      active_.push_back(Active{id, x, y, nullptr, true});
      it = active_.end() - 1;
    } else {
      it->x0 = x;
      it->y0 = y;
      it->live = true;
    }
  } else if (it == active_.end()) {
    // A move or release without a press (the mouse button went down outside the window).
    active_.push_back(Active{id, x, y, nullptr, true});
    it = active_.end() - 1;
  }

  it->x = x;
  it->y = y;
  TouchEvent e;
  e.phase = phase;
  e.x = x;
  e.y = y;
  e.xStart = it->x0;
  e.yStart = it->y0;
  e.id = id;
  e.timeMs = rt().clock.nowMs();
  const bool ends = phase == TouchPhase::Ended || phase == TouchPhase::Cancelled;
  Ref<DisplayObject> focused = it->focus;
  bool hadFocus = static_cast<bool>(focused);

  auto finish = [&] {
    if (!ends) return;
    auto f = std::find_if(active_.begin(), active_.end(), [id](const Active& a) { return a.id == id; });
    if (f != active_.end()) active_.erase(f);
  };

  if (blockAll) {
    finish();
    return;
  }

  if (hadFocus) {
    // The object that took the touch gets every later phase, wherever the finger is. A removed
    // object gets nothing; the rest of its touch is swallowed rather than handed to what lies below.
    if (!focused->removed()) {
      OwnerScope scope(focused->scopeOwner());
      focused->dispatchTouch(e);
    }
    finish();
    return;
  }

  std::vector<Ref<DisplayObject>> hits;
  if (topModal_) {
    collect(topModal_->shared_from_this(), x, y, hits);
  } else if (modalRoot_) {
    collect(chrome_, x, y, hits);
    collect(modalRoot_->shared_from_this(), x, y, hits);
  } else {
    collect(root_, x, y, hits);
  }
  for (auto& obj : hits) {
    // An earlier handler may have removed or hidden objects further down the list.
    if (obj->removed() || !obj->onStage()) continue;
    if (topModal_ && !within(obj.get(), topModal_)) continue;
    bool taken;
    {
      OwnerScope scope(obj->scopeOwner());
      taken = obj->dispatchTouch(e);
    }
    if (taken) break;
  }
  finish();
}

void Stage::cancelTouches() {
  // Copy: each cancel changes the list.
  std::vector<std::pair<int, std::pair<float, float>>> live;
  for (const Active& a : active_)
    if (a.live) live.push_back({a.id, {a.x, a.y}});
  for (auto& [id, at] : live) touch(TouchPhase::Cancelled, at.first, at.second, id);
}

}  // namespace pv
