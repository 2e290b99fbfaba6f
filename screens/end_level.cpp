// "ov_end_level": stars, earnings, tips and customers of the finished shift, over its restaurant.

#include "core/globals.h"
#include "core/services.h"
#include "platform/runtime.h"
#include "screens/overlays.h"
#include "screens/ui.h"

namespace game {

// Presents the result of a finished shift from figures handed over as parameters; it only displays
// them and stores none. After the frame, stars and numbers are in place it requests an ad, plays
// the cheer and adds confetti. Closing hides the overlay and opens the level chooser, so the
// player can go straight on to another level.
void EndLevelOverlay::create(const pv::Params& params) {
  using namespace ui;
  latch_ = newLatch();
  pv::Group& g = view();
  const long long earnings = static_cast<long long>(params.get("earnings"));
  const long long tips = static_cast<long long>(params.get("tips"));
  const long long served = static_cast<long long>(params.get("cust_served"));
  const long long lost = static_cast<long long>(params.get("cust_lost"));
  const long long total = static_cast<long long>(params.get("total_earnings"));
  const long long balance = static_cast<long long>(params.get("cur_balance"));
  const int stars = static_cast<int>(params.get("level_stars"));

  auto frame = addDialogFrame(g);
  auto close = addImage(g, "art/dialog_btnx.png", kW - 30, 22);
  addImage(g, "art/dialog_levelcomplete.png", kCx, frame.top + 25);
  addImage(g, "art/dialog_panel_levelcomplete.png", kCx, kCy + 8);

  // The middle star is drawn above the side ones.
  auto left = addImage(g, "art/dialog_star2.png", kCx - 38, kCy - 77);
  auto right = addImage(g, "art/dialog_star3.png", kCx + 35, kCy - 77);
  auto middle = addImage(g, "art/dialog_star1.png", kCx - 2, kCy - 82);
  // The three tests work together: 1 star shows the middle, 2 add the left, 3 show all, and a
  // count outside 1 to 3 shows none.
  middle->isVisible = stars >= 1 && stars <= 3;
  left->isVisible = stars == 2 || stars == 3;
  right->isVisible = stars == 3;

  // Offsets are measured from the screen's centre, the same origin as the panel picture whose
  // boxes these numbers fill.
  auto text = [&](const std::string& s, float size, float dx, float dy) {
    return pv::newText(s, kCx + dx, kCy + dy, fontname, size, &g);
  };
  text(num(earnings), 24, -146, 2);
  text(num(tips), 24, -61, 2);
  text("COMPLETE LEVEL 5", 11, 44, 40);
  text(num(served), 16, 150, 5);
  text(num(lost), 16, 150, 42);
  // Both totals are anchored at their right edge, so a longer number grows to the left and keeps
  // its last digit in line with the other.
  for (auto [v, dy] : {std::pair{total, 78.f}, std::pair{balance, 113.f}}) {
    auto t = text(num(v), 24, 180, dy);
    t->setFillColor(0, 0, 0);
    t->anchorX = 1;
    t->align = pv::TextAlign::Right;
  }

  showInterstitialAd();
  sfxPlay("sfx_cheer");
  addConfetti(g);

  makeExitButton(
      close, latch_,
      [] {
        pv::rt().scenes.hideOverlay(pv::Effect::SlideLeft, 300);
        // The chooser of the last card opened, which is the restaurant just played.
        showLevelChooser(pv::Effect::SlideLeft);
      },
      Tap::OnRelease);
}

}  // namespace game
