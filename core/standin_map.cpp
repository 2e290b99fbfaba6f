/*
 * Draws a plain screen with the player's figures and a dark cover that can be switched on over it.
 * create builds all objects in the scene's view and fills the texts, and later showings refresh
 * them from player.
 */
#include "core/standin_map.h"

#include <memory>
#include <string>

#include "core/globals.h"
#include "core/sounds.h"
#include "platform/runtime.h"

namespace game {

void StandInMap::create(const pv::Params& params) {
  (void)params;
  pv::Group& g = view();
  auto bg = pv::newRect(240, 160, 480, 320, &g);
  bg->setFillColor(0.18f, 0.42f, 0.30f);
  pv::newText(gametitle, 240, 70, fontname, 32, &g);
  coins_ = pv::newText("", 240, 140, fontname, 20, &g);
  gems_ = pv::newText("", 240, 175, fontname, 20, &g);
  level_ = pv::newText("", 240, 210, fontname, 20, &g);
  pv::newText(vernum, 30, 305, fontname, 10, &g);
  const pv::ScreenMetrics& m = pv::rt().stage.metrics;
  // Sized by the visible area instead of 480 by 320, so the cover also spans screen parts outside
  // the content.
  cover_ = pv::newRect(240, 160, m.visibleWidth, m.visibleHeight, &g);
  cover_->setFillColor(0, 0, 0);
  cover_->alpha = 0.4f;
  cover_->isVisible = false;
  updateText();
  playMusic("pv_menu");
}

void StandInMap::show(pv::Phase phase, pv::Scene* parent) {
  (void)parent;
  // Picks up values that changed since create or the last showing.
  if (phase == pv::Phase::Did) updateText();
}

void StandInMap::showCover() {
  if (cover_) cover_->isVisible = true;
}

void StandInMap::hideCover() {
  if (cover_) cover_->isVisible = false;
}

void StandInMap::updateText() {
  // The refs are empty until create has run, so an earlier call changes nothing.
  if (coins_) coins_->setText("Coins: " + std::to_string(player.totalcash));
  if (gems_) gems_->setText("Gems: " + std::to_string(player.totalgems));
  if (level_) level_->setText("Level: " + std::to_string(player.level));
}

void registerStandInMap() {
  if (pv::rt().scenes.isRegistered("game")) return;
  pv::rt().scenes.registerScene("game", [] { return std::make_unique<StandInMap>(); });
}

}  // namespace game
