// The one thing bench_start's copy of the program adds to the real one (app/main.cpp, built into
// it unchanged): the script line `first-frame FILE`, which draws the current frame as a screenshot
// draws it (the software renderer into a surface of the screen's size, every picture decoded),
// writes no PNG, and puts into FILE the steady-clock time at which the frame was done, in ms (the
// clock runs from boot: the launching process reads the same one).
#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <string>

#include "platform/renderer.h"
#include "platform/runtime.h"
#include "platform/script.h"

namespace {

std::string firstFrame(const std::vector<std::string>& args, const std::string& rest) {
  if (args.empty()) return "expected: first-frame FILE";
  const pv::ScreenMetrics& screen = pv::rt().stage.screen ? *pv::rt().stage.screen : pv::rt().stage.metrics;
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormat(0, screen.pixelWidth, screen.pixelHeight, 32, SDL_PIXELFORMAT_XBGR8888);
  SDL_Renderer* sdl = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
  if (!sdl) {
    if (surface) SDL_FreeSurface(surface);
    return std::string("no software renderer: ") + SDL_GetError();
  }
  double doneMs = 0;
  {
    pv::Renderer renderer(sdl, surface);
    renderer.drawStage(pv::rt().stage);
    SDL_RenderFlush(sdl);
    using namespace std::chrono;
    doneMs = duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
  }
  SDL_DestroyRenderer(sdl);
  SDL_FreeSurface(surface);
  FILE* f = std::fopen(rest.c_str(), "w");
  if (!f) return "cannot write " + rest;
  std::fprintf(f, "%.3f\n", doneMs);
  std::fclose(f);
  return "";
}

// Registered before main() runs, so the program's own start-up is untouched.
const bool kRegistered = [] {
  pv::scriptRunner().addCommand(
      "first-frame", "first-frame FILE   draw the frame as a screenshot does, no PNG; FILE gets the time", firstFrame);
  return true;
}();

}  // namespace
