#pragma once
// Image helper and anchor setters shared by every screen.

#include <string>

#include "platform/display.h"

namespace game {

// An image of the resources at the natural size of its file (content units), at the origin with a
// centred anchor; the caller places, anchors and inserts it. A missing file gives a visible 32 x 32
// placeholder and one console line.
pv::Ref<pv::Image> newImageNoDimensions(const std::string& file);

// The nine anchor setters. Each sets the anchor point (0, 0.5 or 1 of width and height) and keeps x,
// y, which then hold for the new anchor point.
namespace anchor {
void TopLeft(pv::DisplayObject& obj);
void TopCenter(pv::DisplayObject& obj);
void TopRight(pv::DisplayObject& obj);
void CenterLeft(pv::DisplayObject& obj);
void Center(pv::DisplayObject& obj);
void CenterRight(pv::DisplayObject& obj);
void BottomLeft(pv::DisplayObject& obj);
void BottomCenter(pv::DisplayObject& obj);
void BottomRight(pv::DisplayObject& obj);
// The same setters on a shared object (any Ref<Image>, Ref<Text>, ... converts); null is ignored.
void TopLeft(const pv::Ref<pv::DisplayObject>& obj);
void TopCenter(const pv::Ref<pv::DisplayObject>& obj);
void TopRight(const pv::Ref<pv::DisplayObject>& obj);
void CenterLeft(const pv::Ref<pv::DisplayObject>& obj);
void Center(const pv::Ref<pv::DisplayObject>& obj);
void CenterRight(const pv::Ref<pv::DisplayObject>& obj);
void BottomLeft(const pv::Ref<pv::DisplayObject>& obj);
void BottomCenter(const pv::Ref<pv::DisplayObject>& obj);
void BottomRight(const pv::Ref<pv::DisplayObject>& obj);
}  // namespace anchor

}  // namespace game
