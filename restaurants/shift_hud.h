#pragma once
// The HUD bars of a shift, built at the visible top edge: the goals bar (fill and star marks), the
// customer counter, the back button, the XP bar and the level text. The engine drives the fills.

#include <array>
#include <functional>

#include "platform/display.h"
#include "platform/touch.h"

namespace game {

// The HUD objects the engine changes during a shift.
struct ShiftHud {
  pv::Ref<pv::Image> goalsFill, xpFill, backButton;
  std::array<pv::Ref<pv::Image>, 3> starMarks;
  pv::Ref<pv::Text> customerCounter, levelText;
  // Full widths of the goals and XP fills.
  float goalsWidthOrig = 186, xpWidthOrig = 100;
};

// Builds the bars into `layer` (oy: the visible top edge in content y), the back button with
// `backButtonEvent`, both fills at width 0; then scales the layer to 0.8 and moves every child of it
// 45 to the right.
ShiftHud buildShiftHud(pv::Group& layer, float oy, std::function<bool(pv::TouchEvent&)> backButtonEvent);

}  // namespace game
