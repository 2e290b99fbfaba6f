/*
 * Builds a reusable carried ingredient by turning a CursorSpec into hooks for a DragObject, which
 * does the dragging. A press is tested against the enabled flag and then acceptPress before
 * anything shows or sounds; the drop goes to the kitchen's onDrop.
 */
#include "restaurants/kitchen/cursor.h"

#include "core/sounds.h"

namespace game {

Cursor::Cursor(pv::Ref<pv::DisplayObject> image, CursorSpec spec)
    : image_(std::move(image)), spec_(std::move(spec)), enabled_(std::make_shared<bool>(false)) {
  image_->isVisible = false;
  image_->isHitTestable = true;
  DragHooks hooks;
  // The hooks hold the flag and the CursorSpec's hooks by value, not this handle.
  std::shared_ptr<bool> enabled = enabled_;
  // These copies are taken once, here, while the flag is shared, so setEnabled reaches hooks that
  // are already installed.
  pv::Ref<pv::DisplayObject> img = image_;
  hooks.onPress = [enabled, img, accept = spec_.acceptPress, sound = spec_.pressSound,
                   onPress = spec_.onPress](pv::TouchEvent& e) {
    if (!*enabled) return false;
    // Refusing before the picture shows leaves a refused press without any visible or audible
    // effect.
    if (accept && !accept(e)) return false;
    img->isVisible = true;
    if (!sound.empty()) playSfx(sound);
    img->toFront();
    if (onPress) onPress();
    return true;
  };
  hooks.onDrop = [onDrop = spec_.onDrop](float x, float y) {
    if (onDrop) onDrop(x, y);
    // A cursor is never used up, but it always goes home hidden.
    return true;
  };
  hooks.afterDrop = [afterDrop = spec_.afterDrop](bool) {
    if (afterDrop) afterDrop();
  };
  DragOptions options;
  options.grip = spec_.grip;
  options.passRefused = spec_.passWhenDisabled;
  drag_ = std::make_unique<DragObject>(image_, std::move(hooks), options);
}

void Cursor::setEnabled(bool on) { *enabled_ = on; }

bool Cursor::enabled() const { return *enabled_; }

bool Cursor::accepts(const pv::DisplayObject& target, float x, float y) const {
  // Only the geometry is tested; whether the target can use the ingredient is left to the caller.
  return spec_.window.contains(target.contentBounds(), x, y);
}

bool Cursor::pickUp(pv::TouchEvent& press) { return drag_->pickUp(press); }

}  // namespace game
