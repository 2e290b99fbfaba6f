#pragma once
// The scene interface every screen of the game follows, and the cover protocol of overlays.
//
// Screens call a few methods of other loaded scenes by name (the map's cover and updateText, a
// restaurant's cover, a shop's getReward). A scene that has such a method says so with has*();
// callers look the scene up with findScene() and do nothing when it is not loaded or lacks it.

#include <string>

#include "platform/scene.h"

namespace game {

class GameScene : public pv::Scene {
 public:
  // Dims / undims the scene below an overlay (map and restaurants).
  virtual bool hasCover() const { return false; }
  virtual void showCover() {}
  virtual void hideCover() {}
  // Refreshes the map's coin and gem counters.
  virtual bool hasUpdateText() const { return false; }
  virtual void updateText() {}
  // Gives a shop's rewarded-video reward.
  virtual bool hasGetReward() const { return false; }
  virtual void getReward() {}
};

// A loaded scene (full scene or the showing overlay) by name, or nullptr.
GameScene* findScene(const std::string& name);

// Base of every overlay: before its showing transition it calls showCover of its parent scene,
// before its hiding transition hideCover, each only when the parent has a cover. Subclasses
// override the on*() hooks instead of show()/hide().
class Overlay : public GameScene {
 public:
  void show(pv::Phase phase, pv::Scene* parent) final;
  void hide(pv::Phase phase, pv::Scene* parent) final;

 protected:
  virtual void onShow(pv::Phase phase, pv::Scene* parent) { (void)phase; (void)parent; }
  virtual void onHide(pv::Phase phase, pv::Scene* parent) { (void)phase; (void)parent; }
};

}  // namespace game
