// Screenshots of the stage: drawn with SDL's software renderer, so no display is needed. The
// renderer and its decoded pictures are kept for the runtime's life, so a run of screenshots
// decodes each picture once.
#include <SDL.h>
#include <SDL_image.h>

#include <memory>
#include <string>

#include "platform/log.h"
#include "platform/renderer.h"
#include "platform/runtime.h"
#include "platform/script.h"

namespace pv {

namespace {
constexpr int kShotWidth = 960;
constexpr int kShotHeight = 640;
// No alpha channel: a screenshot is opaque, and blending onto it takes the blitter's fast path.
constexpr std::uint32_t kShotFormat = SDL_PIXELFORMAT_XBGR8888;

struct ShotTarget {
  SDL_Surface* surface = nullptr;
  SDL_Renderer* sdl = nullptr;
  std::unique_ptr<Renderer> renderer;
  ~ShotTarget() {
    renderer.reset();
    if (sdl) SDL_DestroyRenderer(sdl);
    if (surface) SDL_FreeSurface(surface);
  }
};

std::unique_ptr<ShotTarget>& shotTarget() {
  static std::unique_ptr<ShotTarget> t;
  return t;
}
}  // namespace

void releaseScreenshots() { shotTarget().reset(); }

bool screenshot(const std::string& path) {
  auto& t = shotTarget();
  if (!t) {
    auto made = std::make_unique<ShotTarget>();
    made->surface = SDL_CreateRGBSurfaceWithFormat(0, kShotWidth, kShotHeight, 32, kShotFormat);
    if (made->surface) made->sdl = SDL_CreateSoftwareRenderer(made->surface);
    if (!made->sdl) {
      print("Couldn't take screenshot: " + std::string(SDL_GetError()));
      return false;
    }
    made->renderer = std::make_unique<Renderer>(made->sdl, made->surface);
    t = std::move(made);
  }
  t->renderer->drawStage(rt().stage);
  SDL_RenderFlush(t->sdl);
  bool ok = IMG_SavePNG(t->surface, path.c_str()) == 0;
  if (!ok) print("Couldn't write screenshot " + path + ": " + SDL_GetError());
  return ok;
}

}  // namespace pv
