#pragma once
// A minimal map scene "game" that shows the player's coins, gems and level, so start-up runs to its
// end before the real map is registered. Registered only when no other "game" is.

#include "platform/display.h"
#include "core/scene_interface.h"

namespace game {

class StandInMap : public GameScene {
 public:
  void create(const pv::Params& params) override;
  void show(pv::Phase phase, pv::Scene* parent) override;
  bool hasCover() const override { return true; }
  void showCover() override;
  void hideCover() override;
  bool hasUpdateText() const override { return true; }
  void updateText() override;

 private:
  pv::Ref<pv::Text> coins_, gems_, level_;
  pv::Ref<pv::RectShape> cover_;
};

// Registers "game" as the stand-in unless a scene of that name is registered already.
void registerStandInMap();

}  // namespace game
