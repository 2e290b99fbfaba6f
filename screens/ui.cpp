#include "screens/ui.h"

#include "core/sounds.h"
#include "platform/runtime.h"
#include "platform/touch.h"

namespace game::ui {

float screenLeft() { return pv::rt().stage.metrics.screenOriginX; }
float screenTop() { return pv::rt().stage.metrics.screenOriginY; }
float screenRight() {
  const auto& m = pv::rt().stage.metrics;
  return m.screenOriginX + m.visibleWidth;
}
float screenBottom() {
  const auto& m = pv::rt().stage.metrics;
  return m.screenOriginY + m.visibleHeight;
}

namespace {
struct PressState {
  bool pressed = false;
  int touchId = -1;
};
}  // namespace

void makeButton(const pv::Ref<pv::DisplayObject>& obj, std::function<void()> onRelease, const ButtonOptions& opts) {
  auto state = std::make_shared<PressState>();
  // The handler reaches its object through the event, never through a captured reference, so the
  // object and its handler form no cycle.
  obj->addTouchListener([state, onRelease = std::move(onRelease), opts](pv::TouchEvent& e) {
    pv::DisplayObject* self = e.target;
    if (!self || self->removed()) return false;
    auto restore = [&] {
      self->xScale = opts.baseX;
      self->yScale = opts.baseY;
      if (opts.onPressChange) opts.onPressChange(false);
    };
    switch (e.phase) {
      case pv::TouchPhase::Began: {
        if (opts.inert && *opts.inert) return true;
        if (opts.enabled && !opts.enabled()) return true;
        state->pressed = true;
        state->touchId = e.id;
        pv::rt().stage.setFocus(self, e.id);
        if (opts.tap == Tap::OnPress) sfxPlay("sfx_tap");
        self->xScale = opts.baseX * opts.grow;
        self->yScale = opts.baseY * opts.grow;
        if (opts.onPressChange) opts.onPressChange(true);
        return true;
      }
      case pv::TouchPhase::Moved:
        if (!state->pressed) return false;
        restore();
        return true;
      case pv::TouchPhase::Ended: {
        if (!state->pressed || state->touchId != e.id) return false;
        state->pressed = false;
        pv::rt().stage.setFocus(nullptr, e.id);
        restore();
        if (opts.inert && *opts.inert) return true;
        if (opts.tap == Tap::OnRelease) sfxPlay("sfx_tap");
        if (onRelease) onRelease();
        return true;
      }
      case pv::TouchPhase::Cancelled:
        if (!state->pressed) return false;
        state->pressed = false;
        pv::rt().stage.setFocus(nullptr, e.id);
        restore();
        return true;
    }
    return false;
  });
}

void sfxPlay(const std::string& key) { playSfx(key); }

Frame addDialogFrame(pv::Group& parent, const std::string& file) {
  Frame f;
  f.bg = addImage(parent, file, kCx, kCy);
  f.left = kCx - f.bg->width / 2;
  f.right = kCx + f.bg->width / 2;
  f.top = kCy - f.bg->height / 2;
  f.bottom = kCy + f.bg->height / 2;
  return f;
}

pv::Ref<pv::Image> addImage(pv::Group& parent, const std::string& file, float x, float y) {
  auto img = pv::newImageNatural(file, &parent);
  img->x = x;
  img->y = y;
  return img;
}

std::string num(long long v) { return std::to_string(v); }

}  // namespace game::ui
