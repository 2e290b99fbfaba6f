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
  second_->isVisible = false;
}

void TablesPictures::applyUpgrade(int tablesLevel) {
  second_->isVisible = tablesLevel == 3;
  first_->isVisible = tablesLevel != 3;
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
  return bar;
}

}  // namespace game
