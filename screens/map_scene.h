#pragma once
// The map scene "game".

#include <vector>

#include "core/scene_interface.h"
#include "platform/display.h"
#include "screens/ui.h"

namespace game {

class MapScene : public GameScene {
 public:
  void create(const pv::Params& params) override;
  void show(pv::Phase phase, pv::Scene* parent) override;
  // The masks, the cover and what stands at the top and bottom edges follow the screen's new shape.
  bool relayout() override;

  bool hasCover() const override { return true; }
  void showCover() override;
  void hideCover() override;
  bool hasUpdateText() const override { return true; }
  // Refreshes the coin and gem counters (experience and level stay as built).
  void updateText() override;

  // An area was released: the wheel for area 3, the restaurant card for 1, 2, 4..7.
  static void onAreaTouch(int id);
  // The restaurant card of restaurant index id, over the map.
  static void showDialogOverlay(int id);
  // The free-spin message.
  static void showFreeSpinDialog();

 private:
  // An object kept at a distance from the visible top or bottom edge.
  struct EdgePlace {
    pv::Ref<pv::DisplayObject> obj;
    float offset;
  };
  void placeEdges();
  pv::Ref<pv::RectShape> cover_, leftMask_, rightMask_;
  float backgroundWidth_ = 0;
  std::vector<EdgePlace> topRow_, bottomRow_;
  ui::Balance balance_;
};

}  // namespace game
