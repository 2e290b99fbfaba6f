/*
 * Looks scenes up by name and ties a parent scene's cover to overlay transitions: the final show
 * and hide touch the cover in the Will phase only, then pass every phase on to the subclass hook.
 */
#include "core/scene_interface.h"

#include "platform/runtime.h"

namespace game {

GameScene* findScene(const std::string& name) {
  // The cast yields null both when nothing is loaded and when the scene is no GameScene.
  return dynamic_cast<GameScene*>(pv::rt().scenes.getScene(name));
}

namespace {
GameScene* coverOf(pv::Scene* parent) {
  auto* scene = dynamic_cast<GameScene*>(parent);
  return scene && scene->hasCover() ? scene : nullptr;
}
}  // namespace

void Overlay::show(pv::Phase phase, pv::Scene* parent) {
  // The scene below is dimmed before the overlay starts sliding in.
  if (phase == pv::Phase::Will)
    if (GameScene* below = coverOf(parent)) below->showCover();
  onShow(phase, parent);
}

void Overlay::hide(pv::Phase phase, pv::Scene* parent) {
  if (phase == pv::Phase::Will)
    if (GameScene* below = coverOf(parent)) below->hideCover();
  onHide(phase, parent);
}

}  // namespace game
