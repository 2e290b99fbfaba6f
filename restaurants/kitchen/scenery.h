#pragma once
// The scenery every kitchen shares besides the engine's background, side masks and cover: the two
// tables pictures swapped by the `tables` upgrade, the counter band and the serving bar. Pictures
// drawn for the content area's width are continued, mirrored, up to the side masks, so a wide screen
// (16:9, 21:9) sees the tables and the counter run on where the background does.

#include <string>
#include <vector>

#include "platform/display.h"
#include "restaurants/shift_engine.h"

namespace game {

// The tables pictures, in the shift's view under the layers, centred on (x, y).
class TablesPictures {
 public:
  TablesPictures(ShiftEngine& shift, const std::string& firstFile, const std::string& secondFile, float x, float y);
  // The second picture at `tables` level 3, the first at any other level.
  void applyUpgrade(int tablesLevel);
  const pv::Ref<pv::Image>& first() const { return first_; }
  const pv::Ref<pv::Image>& second() const { return second_; }

 private:
  pv::Ref<pv::Image> first_, second_;
  // The mirrored continuations of each, shown with it.
  std::vector<pv::Ref<pv::Image>> firstSides_, secondSides_;
};

// A band of the visible width and `height`, its bottom on the visible bottom edge, in the counter
// layer.
pv::Ref<pv::RectShape> buildCounterBand(ShiftEngine& shift, float height, float r, float g, float b);

// The serving bar picture in the counter layer, bottom centre on (x, bottomY), continued to the side
// masks.
pv::Ref<pv::Image> buildServingBar(ShiftEngine& shift, const std::string& file, float x, float bottomY);

// Mirrored copies of `pic` (in `layer`, just behind it) on either side until the shift's scenery
// edges are covered: each copy meets its neighbour edge to edge, so the picture runs on without a
// seam. The copies take no touches. Returns them (none when the picture already reaches the edges).
std::vector<pv::Ref<pv::Image>> continueToSceneryEdges(ShiftEngine& shift, const pv::Ref<pv::Image>& pic,
                                                       pv::Group& layer);

}  // namespace game
