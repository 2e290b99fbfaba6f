// Screenshots of the stage: drawn with SDL's software renderer, so no display is needed.
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <string>

#include "platform/log.h"
#include "platform/renderer.h"
#include "platform/runtime.h"
#include "platform/script.h"

namespace pv {

bool screenshot(const std::string& path) {
  // The screen's own size: 960 x 640 unless --screen-size or a `resize` line gave another.
  const ScreenMetrics& screen = rt().stage.screen ? *rt().stage.screen : rt().stage.metrics;
  const int w = std::max(1, screen.pixelWidth), h = std::max(1, screen.pixelHeight);
  // No alpha channel: a screenshot is opaque, and blending onto it takes the blitter's fast path.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_XBGR8888);
  if (!surface) {
    print("Couldn't take screenshot: " + std::string(SDL_GetError()));
    return false;
  }
  bool ok = false;
  if (SDL_Renderer* sr = SDL_CreateSoftwareRenderer(surface)) {
    {
      Renderer r(sr);
      r.drawStage(rt().stage);
      SDL_RenderFlush(sr);
    }
    SDL_DestroyRenderer(sr);
    ok = IMG_SavePNG(surface, path.c_str()) == 0;
    if (!ok) print("Couldn't write screenshot " + path + ": " + SDL_GetError());
  } else {
    print("Couldn't take screenshot: " + std::string(SDL_GetError()));
  }
  SDL_FreeSurface(surface);
  return ok;
}

}  // namespace pv
