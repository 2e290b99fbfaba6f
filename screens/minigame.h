#pragma once
// The spin wheel scene "minigame".

#include <cstdint>
#include <memory>
#include <vector>

#include "core/scene_interface.h"
#include "platform/display.h"
#include "screens/ui.h"

namespace pv {
class PhysicsWorld;
class PhysicsBody;
}  // namespace pv

namespace game {

class Emitter;

class MinigameScene : public GameScene {
 public:
  void create(const pv::Params& params) override;
  // Shows the current totals in the balance header.
  void refreshCounters();
  // The back and spin buttons and the balance header follow their corners of the screen.
  bool relayout() override;

 private:
  void spinWheel(const pv::Ref<pv::Image>& pressed);
  void tickPointer();
  void checkWheelStop(std::int64_t nowMs);
  void givePrize(int segment);
  void spawnRewardIcons(int count, int kind);

  std::shared_ptr<pv::PhysicsWorld> world_;
  std::shared_ptr<pv::PhysicsBody> body_;
  std::shared_ptr<Emitter> burst_;
  pv::Ref<pv::Image> wheel_, pointer_, spin_, freeSpin_;
  ui::Balance balance_;
  // A piece kept at its distance from a corner of the screen.
  struct Corner {
    pv::Ref<pv::DisplayObject> obj;
    bool right, bottom;
  };
  std::vector<Corner> corners_;
  // The visible edges the corners were placed for.
  pv::Bounds edges_;
  bool spinning_ = false;
  double startingAngle_ = 0;
  std::int64_t spinStartMs_ = 0;
  std::uint64_t ticker_ = 0;
};

}  // namespace game
