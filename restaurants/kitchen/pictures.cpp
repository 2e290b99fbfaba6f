/*
 * Appends each picture to its layer, so the order of calls decides which picture covers which.
 */
#include "restaurants/kitchen/pictures.h"

#include "core/images.h"

namespace game {

pv::Ref<pv::Image> placedImage(pv::Group& layer, const std::string& file, float x, float y, bool shown) {
  auto img = newImageNoDimensions(file);
  img->x = x;
  img->y = y;
  img->isVisible = shown;
  layer.insert(img);
  return img;
}

}  // namespace game
