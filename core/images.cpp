/*
 * Creates images at the size of their file and moves the anchor point of display objects. The nine
 * setters come in two forms, by reference and by shared pointer, and both end in the same set()
 * helper; the pointer form passes a null check on the way.
 */
#include "core/images.h"

#include "platform/log.h"

namespace game {

namespace {
constexpr int kPlaceholderSize = 32;
}

pv::Ref<pv::Image> newImageNoDimensions(const std::string& file) {
  int w = 0, h = 0;
  // w and h are filled in by this call; on failure both are overwritten below, so the image never
  // gets a size of 0.
  if (!pv::imageNaturalSize(file, w, h)) {
    pv::print("newImageNoDimensions: missing image " + file);
    w = h = kPlaceholderSize;
  }
  auto img = pv::newImage(file, static_cast<float>(w), static_cast<float>(h));
  img->x = 0;
  img->y = 0;
  img->anchorX = 0.5f;
  img->anchorY = 0.5f;
  return img;
}

namespace anchor {
namespace {
void set(pv::DisplayObject& obj, float ax, float ay) {
  obj.anchorX = ax;
  obj.anchorY = ay;
}
// Takes the null check for the nine pointer setters, so callers can pass an object that was never
// made.
void set(const pv::Ref<pv::DisplayObject>& obj, float ax, float ay) {
  if (obj) set(*obj, ax, ay);
}
}  // namespace

// For a 100 x 50 object at (10, 20), this makes it cover x 10..110 and y 20..70; Center() would
// make it cover x -40..60 and y -5..45.
void TopLeft(pv::DisplayObject& obj) { set(obj, 0, 0); }
void TopCenter(pv::DisplayObject& obj) { set(obj, 0.5f, 0); }
void TopRight(pv::DisplayObject& obj) { set(obj, 1, 0); }
void CenterLeft(pv::DisplayObject& obj) { set(obj, 0, 0.5f); }
void Center(pv::DisplayObject& obj) { set(obj, 0.5f, 0.5f); }
void CenterRight(pv::DisplayObject& obj) { set(obj, 1, 0.5f); }
void BottomLeft(pv::DisplayObject& obj) { set(obj, 0, 1); }
void BottomCenter(pv::DisplayObject& obj) { set(obj, 0.5f, 1); }
void BottomRight(pv::DisplayObject& obj) { set(obj, 1, 1); }
void TopLeft(const pv::Ref<pv::DisplayObject>& obj) { set(obj, 0, 0); }
void TopCenter(const pv::Ref<pv::DisplayObject>& obj) { set(obj, 0.5f, 0); }
void TopRight(const pv::Ref<pv::DisplayObject>& obj) { set(obj, 1, 0); }
void CenterLeft(const pv::Ref<pv::DisplayObject>& obj) { set(obj, 0, 0.5f); }
void Center(const pv::Ref<pv::DisplayObject>& obj) { set(obj, 0.5f, 0.5f); }
void CenterRight(const pv::Ref<pv::DisplayObject>& obj) { set(obj, 1, 0.5f); }
void BottomLeft(const pv::Ref<pv::DisplayObject>& obj) { set(obj, 0, 1); }
void BottomCenter(const pv::Ref<pv::DisplayObject>& obj) { set(obj, 0.5f, 1); }
void BottomRight(const pv::Ref<pv::DisplayObject>& obj) { set(obj, 1, 1); }
}  // namespace anchor

}  // namespace game
