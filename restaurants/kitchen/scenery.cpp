/*
 * Builds scenery pictures and runs them on sideways until the shift's scenery edges are covered.
 * Both the tables and the serving bar are first placed in their group and then given to
 * continueToSceneryEdges, which reads the picture's place, anchor and visibility once, so later
 * changes to the picture do not reach its copies. TablesPictures keeps its copies and switches
 * them together with their picture.
 */
#include "restaurants/kitchen/scenery.h"

#include "core/images.h"

namespace game {

TablesPictures::TablesPictures(ShiftEngine& shift, const std::string& firstFile, const std::string& secondFile, float x,
                               float y) {
  first_ = newImageNoDimensions(firstFile);
  second_ = newImageNoDimensions(secondFile);
  for (auto* t : {&first_, &second_}) {
    (*t)->x = x;
    (*t)->y = y;
    shift.view().insert(*t);
  }
  firstSides_ = continueToSceneryEdges(shift, first_, shift.view());
  secondSides_ = continueToSceneryEdges(shift, second_, shift.view());
  // Runs last, since it must also hide the second picture's copies, which exist only now.
  applyUpgrade(0);
}

void TablesPictures::applyUpgrade(int tablesLevel) {
  const bool second = tablesLevel == 3;
  second_->isVisible = second;
  first_->isVisible = !second;
  for (auto& side : secondSides_) side->isVisible = second;
  for (auto& side : firstSides_) side->isVisible = !second;
}

std::vector<pv::Ref<pv::Image>> continueToSceneryEdges(ShiftEngine& shift, const pv::Ref<pv::Image>& pic,
                                                       pv::Group& layer) {
  std::vector<pv::Ref<pv::Image>> sides;
  const float w = pic->width;
  // A width of zero or less would keep the loops below from ever reaching an edge.
  if (w <= 0) return sides;
  const float left = pic->x - pic->anchorX * w, right = left + w;
  // Taken once: inserting at this index pushes the picture and the earlier copies forward, so all
  // copies stay behind it. A negative index means the picture is not in the layer, and the copies
  // go on top.
  const int index = layer.indexOf(pic.get());
  auto copy = [&](int step) {
    auto side = newImageNoDimensions(pic->file());
    side->anchorX = 0.5f;
    side->anchorY = pic->anchorY;
    side->x = left + 0.5f * w + static_cast<float>(step) * w;
    side->y = pic->y;
    // Every other copy mirrored: each meets its neighbour with the same column of pixels.
    side->xScale = step % 2 == 0 ? 1.f : -1.f;
    side->isVisible = pic->isVisible;
    if (index >= 0)
      layer.insert(index, side);
    else
      layer.insert(side);
    sides.push_back(side);
  };
  // With a picture from 0 to 480 and sceneryRight at 600, step 1 runs (480 < 600) and covers 480
  // to 960; step 2 stops, as 960 is past the edge.
  for (int step = 1; right + static_cast<float>(step - 1) * w < shift.sceneryRight; ++step) copy(step);
  for (int step = 1; left - static_cast<float>(step - 1) * w > shift.sceneryLeft; ++step) copy(-step);
  return sides;
}

pv::Ref<pv::RectShape> buildCounterBand(ShiftEngine& shift, float height, float r, float g, float b) {
  auto band = pv::newRect(0.5f * ShiftEngine::W, 0, shift.visibleW, height, shift.layers.counter.get());
  band->setFillColor(r, g, b);
  band->anchorY = 1;
  band->y = ShiftEngine::H - shift.oy;
  return band;
}

pv::Ref<pv::Image> buildServingBar(ShiftEngine& shift, const std::string& file, float x, float bottomY) {
  auto bar = newImageNoDimensions(file);
  anchor::BottomCenter(bar);
  bar->x = x;
  bar->y = bottomY;
  shift.layers.counter->insert(bar);
  continueToSceneryEdges(shift, bar, *shift.layers.counter);
  return bar;
}

}  // namespace game
