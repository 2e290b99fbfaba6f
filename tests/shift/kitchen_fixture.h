#pragma once
// An in-process shift of any restaurant data with any kitchen, on the virtual clock: for tests of
// kitchen devices that need exact timing, touches at exact points or a look at display objects.
// The real program is played through shift_runner.h instead wherever a script can reach.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/globals.h"
#include "core/profile.h"
#include "core/scene_interface.h"
#include "core/settings.h"
#include "platform/log.h"
#include "platform/runtime.h"
#include "platform/touch.h"
#include "restaurants/restaurants.h"
#include "restaurants/shift_engine.h"
#include "shift_runner.h"

namespace shifttest {

class KitchenFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    pv::resetRuntime();
    pv::rt().headless = true;
    pv::rt().resourceDir = PANTOVIA_RESOURCES;
    game::resetPlayer();
    game::settings().reset();
    game::settings().setDirectory(freshDir("save"));
    game::settings().load();
    game::loadData();
    game::sfx = 1;
    game::music = 0;
    lines_.clear();
    pv::setPrintSink([this](const std::string& l) { lines_.push_back({pv::rt().clock.nowMs(), l}); });
    pv::rt().scenes.registerScene("game", [] { return std::make_unique<game::GameScene>(); });
    pv::rt().scenes.registerScene("ov_end_level", [] { return std::make_unique<game::Overlay>(); });
  }
  void TearDown() override {
    pv::rt().scenes.removeAll();
    pv::setPrintSink(nullptr);
  }

  // Enters `data`'s scene at `level` with a kitchen from `kitchen` and returns the virtual time at
  // which its shift started. `data` is copied and kept for the shift.
  std::int64_t start(const game::RestaurantData& data, game::KitchenFactory kitchen, int level = 1) {
    data_ = data;
    const std::string scene = "game_station_" + std::to_string(data_.index);
    game::registerRestaurantScene(scene, data_, kitchen);
    game::cur_level = level;
    pv::rt().scenes.gotoScene(scene);
    pv::rt().advance(40);
    for (const auto& [t, l] : lines_)
      if (l == "start game") return t;
    ADD_FAILURE() << "the shift did not start";
    return 0;
  }
  // The shift's engine view (the restaurant scene's view).
  pv::Group* view() const {
    pv::Scene* s = pv::rt().scenes.getScene("game_station_" + std::to_string(data_.index));
    return s ? &s->view() : nullptr;
  }
  void advanceTo(std::int64_t t) { pv::rt().advance(t - pv::rt().clock.nowMs()); }
  void advance(std::int64_t ms) { pv::rt().advance(ms); }
  void press(Point p) { pv::rt().stage.touch(pv::TouchPhase::Began, p.x, p.y); }
  void move(Point p) { pv::rt().stage.touch(pv::TouchPhase::Moved, p.x, p.y); }
  void lift(Point p) { pv::rt().stage.touch(pv::TouchPhase::Ended, p.x, p.y); }
  // The system takes the touch away (an incoming call, a gesture of the OS).
  void cancel(Point p) { pv::rt().stage.touch(pv::TouchPhase::Cancelled, p.x, p.y); }
  void tap(Point p) {
    press(p);
    lift(p);
  }
  // Press at `from`, move to `to`, release there.
  void drag(Point from, Point to) {
    press(from);
    move(to);
    lift(to);
  }
  int count(const std::string& text) const {
    int n = 0;
    for (const auto& [t, l] : lines_)
      if (l == text) ++n;
    return n;
  }

  game::RestaurantData data_;
  std::vector<std::pair<std::int64_t, std::string>> lines_;
};

// The display object of that name under `group` (depth first), or nullptr.
inline pv::DisplayObject* findNamed(const pv::Group& group, const std::string& name) {
  for (const auto& child : group.children()) {
    if (child->name == name) return child.get();
    if (child->kind() == pv::ObjectKind::Group)
      if (auto* found = findNamed(static_cast<const pv::Group&>(*child), name)) return found;
  }
  return nullptr;
}

}  // namespace shifttest
