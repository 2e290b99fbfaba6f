// "ov_dialog": the restaurant card (which_overlay 2) and the level chooser (which_overlay 1);
// "ov_dialog_small": the free-spin message.

#include <cmath>
#include <nlohmann/json.hpp>

#include "core/globals.h"
#include "core/profile.h"
#include "core/scene_interface.h"
#include "core/services.h"
#include "core/settings.h"
#include "core/sounds.h"
#include "platform/log.h"
#include "platform/runtime.h"
#include "platform/widgets.h"
#include "screens/overlays.h"
#include "screens/screens.h"
#include "screens/ui.h"

namespace game {

namespace {

// The card over the map and the chooser over a restaurant both lead back to the map.
void backToMap() {
  pv::rt().scenes.hideOverlay(pv::Effect::SlideLeft, 300);
  pv::rt().scenes.gotoScene("game", ui::slideOptions(pv::Effect::SlideLeft, 200));
}

}  // namespace

// Enters the scene of the restaurant in which_resto, so that global must be set before the call.
// When the scene is not registered it returns before touching the latch, which leaves the chooser
// usable.
void startLevel(int level, const ui::Latch& latch) {
  const std::string name = restaurantSceneName(which_resto);
  if (!pv::rt().scenes.isRegistered(name)) {
    pv::print("Restaurant scene " + name + " is not built yet; level " + std::to_string(level) + " not started");
    return;
  }
  if (latch) *latch = true;
  // Set before the scene is entered, so the level is already in place when the scene is created.
  cur_level = level;
  // Must be asked before the restaurant scenes are freed, since the answer decides whether the
  // entry has to wait for a removal.
  const bool replay = pv::rt().scenes.getScene(name) != nullptr;
  freeRestaurantScenes();
  // The name is captured by value because a posted entry runs after this function has returned.
  auto enter = [name] {
    pv::rt().scenes.gotoScene(name);
    playMusic("pv_game");
  };
  // Removal of a loaded scene completes at the end of this event; a replay enters the fresh
  // instance right after it.
  if (replay)
    pv::rt().post(enter, pv::kProgramOwner);
  else
    enter();
}

// Without a restaurant the parameter is left out, and the overlay then keeps whatever which_resto
// already holds; the end-of-level overlay relies on that.
void showLevelChooser(pv::Effect effect, std::optional<int> resto) {
  pv::Params p;
  p.num["which_overlay"] = 1;
  if (resto) p.num["which_resto"] = *resto;
  pv::rt().scenes.showOverlay("ov_dialog", ui::slideOptions(effect, 200, p));
}

void DialogOverlay::create(const pv::Params& params) {
  using namespace ui;
  latch_ = newLatch();
  whichOverlay_ = static_cast<int>(params.get("which_overlay", 0));
  // Writes the shared global, not a member, and does so before anything below reads it. The
  // upgrades button, startLevel and a later chooser opened without a restaurant then all refer to
  // this one.
  if (params.has("which_resto")) which_resto = static_cast<int>(params.get("which_resto"));
  overMap_ = pv::rt().scenes.getSceneName("current") == "game";
  // Only equality with today's UTC date text counts as claimed; a different stored text, even a
  // later date, offers the 200 coins.
  claimable_ = restoText(which_resto, "lastRewardClaimed") != utcDateText() ? 200 : 0;

  pv::Group& g = view();
  frame_ = addDialogFrame(g);
  if (overMap_) makeExitButton(addCloseImage(g, frame_), latch_, backToMap);
  // A value other than 1 or 2 leaves the bare frame.
  if (whichOverlay_ == 2)
    buildCard();
  else if (whichOverlay_ == 1)
    buildChooser();
}

void DialogOverlay::buildCard() {
  using namespace ui;
  pv::Group& g = view();
  addImage(g, "art/dialog_areatitle" + num(which_resto) + ".png", kCx, frame_.top + 25);
  auto panel = addImage(g, "art/dialog_panel_play.png", kCx, kCy - 10);
  const float px = panel->x, py = panel->y;

  auto play = addImage(g, "art/dialog_btnplay.png", kCx, kH * 0.75f + 35);
  // Copied so that the delayed chooser opens for this card's restaurant even if the global changes
  // meanwhile.
  const int resto = which_resto;
  makeExitButton(play, latch_, [resto] {
    pv::rt().scenes.hideOverlay(pv::Effect::SlideLeft, 300);
    // The 400 ms outlast the 300 ms slide-out, so the card has left before the chooser opens under
    // the same overlay name. The timer belongs to the program because the card no longer exists
    // when it fires.
    pv::rt().timers.performWithDelay(
        400, [resto] { showLevelChooser(pv::Effect::SlideLeft, resto); }, 1, pv::kProgramOwner);
  });

  long long stars = 0;
  const int maxLevel = maxLevelReached(which_resto);
  // Adds up the stars of the levels reached so far: three levels with 3, 2 and 1 stars show 6, and
  // a restaurant at level 0 shows 0.
  for (int l = 1; l <= maxLevel; ++l) stars += starsEarned(which_resto, l);
  auto text = [&](const std::string& s, float dx, float dy, bool centred) {
    auto t = pv::newText(s, px + dx, py + dy, fontname, 16, &g);
    t->setFillColor(1, 1, 1);
    t->anchorX = centred ? 0.5f : 0.f;
    return t;
  };
  text(num(stars), -128, -24, true);
  // Centred in its box, whatever the number's width.
  text(num(maxLevel) + "/30", 3, -36, true);
  earningsText_ = text(num(claimable_), 110, -48, false);
  text(num(restoNumber(which_resto, "totalFemaleCust") + restoNumber(which_resto, "totalMaleCust")), -136, 60, false);
  text(num(restoNumber(which_resto, "totalMissedTips")), -3, 60, false);
  text(num(restoNumber(which_resto, "totalBurgersSold") + restoNumber(which_resto, "totalHotdogsSold")), 130, 60,
       false);

  auto claim = addImage(g, "art/dialog_play_btnclaim.png", px + 130, py - 20);
  ButtonOptions o;
  o.grow = 1.05f;
  o.inert = latch_;
  makeButton(
      claim, [this] { claimDailyReward(); }, o);
}

void DialogOverlay::claimDailyReward() {
  // A successful claim sets the amount to 0, so further presses of the button, which stays on the
  // card, end here.
  if (claimable_ <= 0) return;
  ui::sfxPlay("sfx_coins");
  // The coins and the claim's date are one save, so a crash can neither pay twice nor lose the pay.
  SaveGroup claim;
  player.totalcash += claimable_;
  settings().set("player.totalcash", player.totalcash);
  claimable_ = 0;
  if (earningsText_) earningsText_->setText("0");
  // This is the same text that create compares with, so a card opened again on the same UTC day
  // offers 0.
  setRestoText(which_resto, "lastRewardClaimed", utcDateText());
  saveResto();
  ui::refreshMapCounters();
}

void DialogOverlay::buildChooser() {
  using namespace ui;
  pv::Group& g = view();
  const float panelW = frame_.bg->width - 40, panelH = frame_.bg->height - 110;
  auto dark = pv::newRoundedRect(kCx, kCy - 12, panelW, panelH, 10, &g);
  dark->setFillColor(0, 0, 0, 96.f / 255.f);
  addImage(g, "art/dialog_chooselevel.png", kCx, frame_.top + 25);

  const float buttonsY = kH * 0.75f + 35;
  // Over a restaurant this button is the way back to the map; over the map, create has already
  // added a close image that does the same.
  if (!overMap_)
    makeExitButton(addImage(g, "art/dialog_btnhome.png", kCx - 185, buttonsY), latch_, backToMap, Tap::OnRelease);
  auto upgrades = addImage(g, "art/dialog_btnupgrades.png", kCx, buttonsY);
  makeExitButton(
      upgrades, latch_,
      [] {
        pv::rt().scenes.hideOverlay(pv::Effect::SlideLeft, 300);
        pv::Params p;
        p.num["which_resto"] = which_resto;
        pv::rt().scenes.showOverlay("ov_upgrades", slideOptions(pv::Effect::SlideLeft, 200, p));
      },
      Tap::OnRelease);

  pv::ScrollViewDef so;
  // The scroll view is placed by its top left corner and the dark panel by its centre, so half the
  // size is subtracted to make them coincide.
  so.left = kCx - panelW / 2;
  so.top = kCy - 12 - panelH / 2;
  so.width = panelW;
  so.height = panelH;
  so.hideBackground = true;
  so.hideScrollBar = false;
  auto scroll = pv::newScrollView(so, &g);

  const int maxLevel = maxLevelReached(which_resto);
  float buttonH = 78;
  for (int n = 1; n <= 30; ++n) {
    // Five buttons to a row, with row and column counted from 0. Level 7 gives ceil(1.4) - 1 = row
    // 1 and 7 - 5 - 1 = column 1; level 5 gives row 0, column 4. The 5.0 keeps the division from
    // being cut to an integer.
    const int r = static_cast<int>(std::ceil(n / 5.0)) - 1;
    const int c = n - 5 * r - 1;
    // The level after the highest one reached is open too: with 3 reached, levels 1 to 4 can be
    // played and 5 is locked; with 0 reached, level 1 is open.
    const bool playable = n - 1 <= maxLevel;
    pv::ImageButtonDef def;
    def.defaultFile = playable ? "art/dialog_btnlevel.png" : "art/dialog_btnlevel_locked.png";
    def.width = 69;
    def.height = 78;
    def.label = playable ? num(n) : "";
    def.font = fontname;
    def.fontSize = 18;
    def.embossed = true;
    def.labelYOffset = 25;
    def.id = n;
    Latch latch = latch_;
    def.onEvent = pressLooks(latch, 1.1f, false);
    // Locked levels are buttons as well, so the release repeats the test before starting anything.
    def.onRelease = liveRelease(latch, [n, maxLevel, latch] {
      if (n - 1 <= maxLevel) startLevel(n, latch);
    });
    auto button = pv::newImageButton(def, &scroll->content());
    button->name = "level" + num(n);
    // The five columns stand 80 apart around the panel's middle, from -160 to +160.
    button->x = panelW / 2 - 160 + 80 * c;
    button->y = panelH / 2 - 43 + 88 * r;
    buttonH = def.height;
    // Sockets below the stars; the middle star above the side ones.
    const float sx[3] = {0, -20, 20}, rot[3] = {0, -20, 20};
    if (playable) {
      // Index 0 is the middle socket and comes last so that it lies over its neighbours.
      for (int s : {1, 2, 0}) {
        auto socket = pv::newImageNatural("art/dialog_star_empty.png", button.get());
        socket->x = sx[s];
        socket->y = -10;
        socket->rotation = rot[s];
      }
    }
    pv::Ref<pv::Image> star[3];
    for (int s : {1, 2, 0}) {
      star[s] = pv::newImageNatural("art/dialog_star.png", button.get());
      star[s]->x = sx[s];
      star[s]->y = -10;
      star[s]->rotation = rot[s];
      star[s]->alpha = 0;
    }
    // showLevelData: one star lights the middle, two add the left, three all.
    if (n <= maxLevel) {
      // The newest open level has no result yet and so is left out here. The s < 3 bound protects
      // the three-element array should a larger count be stored.
      const int lit = starsEarned(which_resto, n);
      for (int s = 0; s < lit && s < 3; ++s) star[s]->alpha = 1;
    }
  }
  // Six rows of 78 + 9 plus 20 give a height of 542.
  scroll->setScrollHeight((buttonH + 9) * 6 + 20);
}

// Only message 1 has content; another value, or none, shows the small frame with its close button.
void DialogSmallOverlay::create(const pv::Params& params) {
  using namespace ui;
  latch_ = newLatch();
  pv::Group& g = view();
  auto frame = addDialogFrame(g, "art/dialog_bg_small.png");
  makeExitButton(addCloseImage(g, frame), latch_, [] { pv::rt().scenes.hideOverlay(pv::Effect::SlideLeft, 300); });
  if (static_cast<int>(params.get("whichmsg", 0)) == 1) {
    sfxPlay("sfx_yay");
    addConfetti(g);
    auto t1 = pv::newText("You've earned a", kCx, kCy - 10, fontname, 18, &g);
    t1->setFillColor(1, 1, 1);
    auto t2 = pv::newText("FREE SPIN!", kCx, kCy + 10, fontname, 18, &g);
    t2->setFillColor(1, 1, 1);
  }
}

}  // namespace game
