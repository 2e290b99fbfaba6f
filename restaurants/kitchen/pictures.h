#pragma once
// Small picture helpers every kitchen builds its devices with.

#include <string>

#include "platform/display.h"

namespace game {

// The picture of `file` at (x, y), shown or hidden, put last into `layer`.
pv::Ref<pv::Image> placedImage(pv::Group& layer, const std::string& file, float x, float y, bool shown = true);

// True when x lies strictly inside the left (or right) half of `b`: the two sides of a bin that
// hands out two things.
inline bool inLeftHalf(const pv::Bounds& b, float x) { return x > b.xMin && x < 0.5f * (b.xMin + b.xMax); }
inline bool inRightHalf(const pv::Bounds& b, float x) { return x > 0.5f * (b.xMin + b.xMax) && x < b.xMax; }

}  // namespace game
