// Measures one level-15 burger shift played by a simple cook: how fast it runs headless, what a
// frame of its busiest moment costs with the software renderer at 960 x 640, and peak memory.
// Usage: bench_shift [RESOURCE_DIR [SCREENSHOT.png]] (the screenshot shows the busiest moment).
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "core/globals.h"
#include "core/profile.h"
#include "core/scene_catalog.h"
#include "core/settings.h"
#include "platform/log.h"
#include "platform/renderer.h"
#include "platform/runtime.h"
#include "platform/script.h"

namespace {

struct P {
  float x, y;
};
// Kitchen places of the burger layout (see the shift tests).
constexpr P kBreadL{200, 300}, kBreadR{272, 300}, kMeatL{360, 295}, kMeatR{410, 295}, kGrill1{356, 230},
    kSausage1{432, 230}, kBurger1{212, 208}, kHotdog1{293, 210}, kTap2{70, 135}, kCup2{72, 193}, kFryer{110, 290},
    kFries1{158, 188}, kLettuce{387, 183}, kTomato{430, 183}, kGarnishL{380, 199}, kGarnishR{420, 199},
    kKetchup{340, 173}, kTrash{40, 290};
constexpr P kZones[3] = {{75, 80}, {240, 80}, {410, 80}};

void touch(pv::TouchPhase ph, P p) { pv::rt().stage.touch(ph, p.x, p.y); }
void tap(P p) {
  touch(pv::TouchPhase::Began, p);
  touch(pv::TouchPhase::Ended, p);
}
void drag(P a, P b) {
  touch(pv::TouchPhase::Began, a);
  touch(pv::TouchPhase::Moved, b);
  touch(pv::TouchPhase::Ended, b);
}
void offer(P item) {
  for (P z : kZones) drag(item, z);
}

// One round of the cook: start everything, let it cook, build and offer every dish.
void cookRound(std::int64_t& simulated) {
  for (P p : {kBreadL, kBreadR, kMeatL, kMeatR, kFryer, kTap2, kGarnishL, kGarnishR}) tap(p);
  pv::rt().advance(5200);
  simulated += 5200;
  drag(kGrill1, kBurger1);
  drag(kLettuce, kBurger1);
  drag(kSausage1, kHotdog1);
  tap(kKetchup);
  drag(kKetchup, kHotdog1);
  for (P item : {kBurger1, kHotdog1, kCup2, kFries1}) offer(item);
  drag(kGrill1, kTrash);
  drag(kSausage1, kTrash);
}

double nowSeconds() {
  using namespace std::chrono;
  return duration<double>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace

int main(int argc, char** argv) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  SDL_Init(SDL_INIT_VIDEO);
  IMG_Init(IMG_INIT_PNG);
  TTF_Init();
  pv::setPrintSink(nullptr);
  const std::string saveDir = (std::filesystem::temp_directory_path() / "pantovia_bench_shift").string();
  std::filesystem::remove_all(saveDir);

  pv::resetRuntime();
  pv::rt().headless = true;
  pv::rt().resourceDir = argc > 1 ? argv[1] : PANTOVIA_RESOURCES;
  pv::rt().audio.open(true);
  game::resetPlayer();
  game::settings().setDirectory(saveDir);
  game::settings().load();
  game::loadData();
  game::sfx = 1;
  game::music = 1;
  game::setRestoNumber(1, "maxLevelReached", 14);
  game::registerScenes();
  game::cur_level = 15;
  game::which_resto = 1;
  // 1. A whole shift, played; the building of the restaurant is timed apart.
  const double b0 = nowSeconds();
  pv::rt().scenes.gotoScene("game_station_1");
  pv::rt().frame();
  const double build = nowSeconds() - b0;
  std::int64_t simulated = 0;
  const double t0 = nowSeconds();
  pv::rt().advance(4000);
  simulated += 4000;
  for (int round = 0; round < 27 && !pv::rt().scenes.overlay(); ++round) cookRound(simulated);
  const double wall = nowSeconds() - t0;
  std::printf("building the restaurant (startGame): %.1f ms\n", build * 1000.0);
  std::printf(
      "level-15 shift: %.1f simulated s in %.3f wall s = %.0f "
      "simulated s per wall s\n",
      simulated / 1000.0, wall, simulated / 1000.0 / wall);

  // 2. The busiest moment: a fresh shift 30 s in, three customers waiting, devices running.
  pv::rt().scenes.removeScene("game_station_1");
  pv::rt().scenes.gotoScene("game");
  pv::rt().advance(300);
  pv::rt().scenes.gotoScene("game_station_1");
  pv::rt().advance(4000);
  std::int64_t dummy = 0;
  for (int round = 0; round < 4; ++round) cookRound(dummy);
  for (P p : {kBreadL, kBreadR, kMeatL, kMeatR, kFryer, kTap2}) tap(p);
  pv::rt().advance(1500);
  // A held tomato over the counter, as a player mid-drag.
  touch(pv::TouchPhase::Began, kTomato);
  touch(pv::TouchPhase::Moved, P{300, 150});
  if (argc > 2) pv::screenshot(argv[2]);
  pv::rt().stage.metrics = pv::ScreenMetrics::letterbox(960, 640);
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 960, 640, 32, SDL_PIXELFORMAT_XBGR8888);
  SDL_Renderer* sr = SDL_CreateSoftwareRenderer(surface);
  double perFrameMs = 0;
  {
    pv::Renderer r(sr);
    r.drawStage(pv::rt().stage);  // first draw decodes and caches the art
    const int kFrames = 120;
    const double f0 = nowSeconds();
    for (int i = 0; i < kFrames; ++i) {
      r.drawStage(pv::rt().stage);
      SDL_RenderFlush(sr);
    }
    perFrameMs = (nowSeconds() - f0) * 1000.0 / kFrames;
  }
  SDL_DestroyRenderer(sr);
  SDL_FreeSurface(surface);
  std::printf(
      "busiest frame, software renderer 960x640: %.2f ms per frame "
      "(%.0f fps)\n",
      perFrameMs, 1000.0 / perFrameMs);

  struct rusage ru {};
  getrusage(RUSAGE_SELF, &ru);
  const pv::SpriteCacheStats sc = pv::spriteCacheStats();
  std::printf(
      "peak memory (ru_maxrss): %.1f MB; sprite frames decoded: %zu "
      "sheets, %.1f MB trimmed\n",
      ru.ru_maxrss / 1024.0, sc.sheets, sc.trimmedBytes / 1048576.0);

  std::fflush(stdout);
  pv::shutdownRuntime();
  // SDL is left to the process exit: the renderer's font cache closes its fonts at exit.
  return 0;
}
