// The shift's HUD bars: goals bar with its fill and star marks, customer counter, back button, XP
// bar and level text.
#include "restaurants/shift_hud.h"

#include "core/globals.h"
#include "core/images.h"
#include "core/profile.h"

namespace game {

// Lays the bars out as a chain from the goals frame, centred on the 480-wide content: counter icon
// and back button step off its left edge, the XP bar and level badge off its right, so a frame
// picture of another width moves them all. Insertion order is drawing order, which puts each fill
// between its background and its frame. The returned handles let the caller change fills and texts
// later.
ShiftHud buildShiftHud(pv::Group& layer, float oy, std::function<bool(pv::TouchEvent&)> backButtonEvent) {
  constexpr float W = 480;
  pv::Group& hud = layer;
  ShiftHud h;
  auto frame = newImageNoDimensions("art/bar_goals.png");
  frame->x = 0.5f * W;
  frame->y = oy + 5 + 0.5f * frame->height;
  const float frameLeft = frame->x - 0.5f * frame->width, frameRight = frame->x + 0.5f * frame->width;
  const float fy = frame->y;

  auto goalsBg = newImageNoDimensions("art/bar_xp_progress.png");
  goalsBg->width = frame->width - 5;
  goalsBg->x = frame->x;
  goalsBg->y = fy;
  hud.insert(goalsBg);

  h.goalsFill = newImageNoDimensions("art/bar_xp_bg.png");
  // Anchored at its left edge, so a growing width extends the fill to the right only.
  h.goalsFill->anchorX = 0;
  h.goalsFill->x = frameLeft + 28;
  h.goalsFill->y = fy;
  h.goalsWidthOrig = 186;
  h.goalsFill->width = 0;
  hud.insert(h.goalsFill);
  hud.insert(frame);

  // Offsets along the 186-wide full fill that match the star thresholds: 186 * 0.5 = 93, 186 * 0.7
  // = 130.2, 186 * 30/31 = 180. Changing goalsWidthOrig means recomputing them.
  const float markOffsets[3] = {93, 130.2f, 180};
  for (int i = 0; i < 3; ++i) {
    h.starMarks[static_cast<size_t>(i)] = newImageNoDimensions("art/bar_star.png");
    h.starMarks[static_cast<size_t>(i)]->x = h.goalsFill->x + markOffsets[i];
    h.starMarks[static_cast<size_t>(i)]->y = fy;
    hud.insert(h.starMarks[static_cast<size_t>(i)]);
  }

  auto counterIcon = newImageNoDimensions("art/bar_customer_count.png");
  counterIcon->x = frameLeft - 5 - 0.5f * counterIcon->width;
  counterIcon->y = fy;
  hud.insert(counterIcon);
  h.customerCounter = pv::newText("0", counterIcon->x - 20, fy + 1, fontname, 15, &hud);
  h.customerCounter->anchorX = 0;

  h.backButton = newImageNoDimensions("art/button_back.png");
  h.backButton->x = counterIcon->x - 0.5f * counterIcon->width - 5 - 0.5f * h.backButton->width;
  h.backButton->y = fy;
  h.backButton->name = "button_back";
  h.backButton->addTouchListener(std::move(backButtonEvent));
  hud.insert(h.backButton);

  auto xpFrame = newImageNoDimensions("art/bar_xp.png");
  xpFrame->x = frameRight + 5 + 0.5f * xpFrame->width;
  xpFrame->y = fy;
  auto xpBg = newImageNoDimensions("art/bar_xp_progress.png");
  xpBg->x = xpFrame->x + 10;
  xpBg->y = fy;
  hud.insert(xpBg);
  h.xpFill = newImageNoDimensions("art/bar_xp_bg.png");
  // The full width has to be read from the picture before the width is zeroed below.
  h.xpWidthOrig = h.xpFill->width;
  h.xpFill->anchorX = 0;
  h.xpFill->x = xpFrame->x - 0.5f * xpFrame->width + 25;
  h.xpFill->y = fy;
  h.xpFill->width = 0;
  hud.insert(h.xpFill);
  hud.insert(xpFrame);
  auto levelBg = newImageNoDimensions("art/mapheader_levelbg.png");
  levelBg->x = h.xpFill->x + 145;
  levelBg->y = fy;
  hud.insert(levelBg);
  h.levelText = pv::newText(counterText(player.level, kMostLevel), levelBg->x, levelBg->y + 1, fontname, 18, &hud);

  hud.xScale = hud.yScale = 0.8f;
  // Shifts every child of the layer, including any inserted before this call, so a second call on
  // the same layer would move the first set again. The shift is in unscaled units: 45 becomes 36
  // after the 0.8 scale.
  for (const auto& child : hud.children()) child->x += 45;
  return h;
}

}  // namespace game
