// Benchmark: a scene of 300 pictures (some turned, some mirrored, some fading), a few sprites and
// texts, stepped frame by frame. Prints frames per second headless (frame step only) and with the
// software renderer drawing every frame at 960 x 640.
//
//   bench_render [RESOURCE_DIR] [SECONDS]
//
// Without the game's art (or with a folder that lacks it), it writes its own test pictures into a
// temporary folder first.
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/display.h"
#include "platform/renderer.h"
#include "platform/runtime.h"
#include "platform/sprite.h"
#include "platform/transition.h"

namespace fs = std::filesystem;

namespace {

constexpr int kImages = 300;
const std::vector<std::string> kArt = {"art/balloon.png", "art/CashPayment.png", "art/bar_star.png",
                                       "art/button_back.png", "art/bar_goals.png"};
const std::string kSheet = "art/spr_char1_walkIn.png";

bool haveArt(const std::string& dir) {
  for (const auto& f : kArt)
    if (!fs::exists(fs::path(dir) / f)) return false;
  return fs::exists(fs::path(dir) / kSheet);
}

void writeTestPng(const fs::path& path, int w, int h, Uint32 rgba) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA8888);
  SDL_FillRect(s, nullptr, 0);
  SDL_Rect inner{w / 8, h / 8, w - w / 4, h - h / 4};
  SDL_FillRect(s, &inner, rgba);
  IMG_SavePNG(s, path.c_str());
  SDL_FreeSurface(s);
}

// Pictures of sizes like the game's, each in 1x and "_2x"; a ten-frame sheet of 128 x 160 frames.
std::string makeTestArt() {
  fs::path dir = fs::temp_directory_path() / "pantovia_bench_art";
  fs::create_directories(dir / "art");
  const int sizes[][2] = {{96, 80}, {60, 40}, {24, 24}, {48, 48}, {186, 20}};
  for (size_t i = 0; i < kArt.size(); ++i) {
    Uint32 col = 0x204080FF + static_cast<Uint32>(i) * 0x30200000;
    writeTestPng(dir / kArt[i], sizes[i][0], sizes[i][1], col);
    writeTestPng(dir / pv::variant2x(kArt[i]), sizes[i][0] * 2, sizes[i][1] * 2, col);
  }
  writeTestPng(dir / kSheet, 1280, 160, 0xC06040FF);
  writeTestPng(dir / pv::variant2x(kSheet), 2560, 320, 0xC06040FF);
  return dir.string();
}

// Keeps a picture moving and fading for the whole run, so the frame step always has work.
void sway(const pv::Ref<pv::DisplayObject>& obj, bool out) {
  pv::Tween tw;
  tw.alpha = out ? 0.3f : 1.0f;
  tw.x = obj->x + (out ? 40.0f : -40.0f);
  tw.time = 1500;
  tw.easing = pv::Easing::InOutQuad;
  std::weak_ptr<pv::DisplayObject> weak = obj;
  tw.onComplete = [weak, out] {
    if (auto o = weak.lock()) sway(o, !out);
  };
  pv::rt().transitions.to(obj, tw);
}

void buildScene() {
  pv::Group& layer = pv::rt().stage.sceneLayer();
  auto bg = pv::newRect(240, 160, 480, 320, &layer);
  bg->setFillColor(0.95f, 0.85f, 0.6f);
  for (int i = 0; i < kImages; ++i) {
    auto img = pv::newImageNatural(kArt[static_cast<size_t>(i) % kArt.size()], &layer);
    img->x = static_cast<float>((i * 37) % 480);
    img->y = static_cast<float>((i * 53) % 320);
    if (i % 7 == 0) img->rotation = static_cast<float>(i % 360);
    if (i % 11 == 0) img->xScale = -1;
    if (i % 5 == 0) sway(img, true);
  }
  auto sheet = pv::newImageSheet(kSheet, 128, 160, 10);
  for (int i = 0; i < 6; ++i) {
    pv::SequenceData walk;
    walk.name = "walk";
    walk.count = 10;
    walk.time = 1000;
    auto s = pv::newSprite(sheet, {walk}, &layer);
    s->x = 40.0f + 80.0f * static_cast<float>(i);
    s->y = 200;
    s->play();
  }
  for (int i = 0; i < 5; ++i) {
    auto t = pv::newEmbossedText("Score " + std::to_string(i * 100), 60.0f + 90.0f * static_cast<float>(i),
                                 20, "Ackbar", 16, &layer);
  }
}

double secondsSince(std::chrono::steady_clock::time_point t0) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

// Processor time of this process: on a busy machine it shows the cost apart from waiting for a core.
double cpuSeconds() { return static_cast<double>(std::clock()) / CLOCKS_PER_SEC; }

}  // namespace

int main(int argc, char** argv) {
  std::string dir = argc > 1 ? argv[1] : "resources";
  double seconds = argc > 2 ? std::atof(argv[2]) : 3.0;
  if (!haveArt(dir)) dir = makeTestArt();
  pv::rt().headless = true;
  pv::rt().resourceDir = dir;
  std::printf("resources: %s\n", dir.c_str());
  buildScene();

  // Headless: the frame step alone (timers, transitions, sprites, scenes).
  auto t0 = std::chrono::steady_clock::now();
  double c0 = cpuSeconds();
  long frames = 0;
  while (secondsSince(t0) < seconds) {
    pv::rt().frame();
    ++frames;
  }
  double headless = frames / secondsSince(t0);
  double headlessCpu = frames / std::max(1e-9, cpuSeconds() - c0);

  // Software renderer: frame step plus drawing into a 960 x 640 surface (opaque, as screenshots are).
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 960, 640, 32, SDL_PIXELFORMAT_XBGR8888);
  SDL_Renderer* sr = SDL_CreateSoftwareRenderer(surface);
  if (!sr) {
    std::printf("no software renderer: %s\n", SDL_GetError());
    return 1;
  }
  double drawn = 0, drawnCpu = 0;
  {
    pv::Renderer r(sr);
    r.drawStage(pv::rt().stage);  // first use decodes and uploads: not part of the rate
    t0 = std::chrono::steady_clock::now();
    c0 = cpuSeconds();
    frames = 0;
    while (secondsSince(t0) < seconds) {
      pv::rt().frame();
      r.drawStage(pv::rt().stage);
      SDL_RenderFlush(sr);
      ++frames;
    }
    drawn = frames / secondsSince(t0);
    drawnCpu = frames / std::max(1e-9, cpuSeconds() - c0);
  }

  std::printf("scene: %d images, 6 sprites, 5 texts; %zu transitions running\n", kImages,
              pv::rt().transitions.size());
  std::printf("headless frame step: %.0f fps (%.0f per CPU second)\n", headless, headlessCpu);
  std::printf("software renderer 960x640: %.1f fps (%.1f per CPU second)\n", drawn, drawnCpu);

  // Memory of every customer sheet at "_2x", decoded and trimmed as a shift would use them.
  if (fs::exists(fs::path(dir) / "art/spr_char20_walkIn_2x.png")) {
    const char* kinds[][2] = {{"walkIn", "10"},        {"idle", "8"},        {"impatient", "8"},
                              {"react_happy", "6"},    {"react_sad", "10"},  {"talk", "10"},
                              {"walkOut_happy", "10"}, {"walkOut_sad", "10"}};
    pv::rt().scenes.removeAll();
    pv::rt().stage.sceneLayer().removeAll();
    pv::Renderer r(sr);
    auto c0 = std::chrono::steady_clock::now();
    for (int i = 1; i <= 20; ++i) {
      for (auto& k : kinds) {
        std::string file = "art/spr_char" + std::to_string(i) + "_" + k[0] + ".png";
        int n = std::atoi(k[1]);
        auto s = pv::newSprite(pv::newImageSheet(file, 128, 160, n), {}, &pv::rt().stage.sceneLayer());
        for (int f = 1; f <= n; ++f) {
          s->setFrame(f);
          r.drawStage(pv::rt().stage);
        }
        s->removeSelf();
      }
    }
    auto st = pv::spriteCacheStats();
    std::printf(
        "customer sheets decoded: %zu sheets, %zu frames in %.2f s; trimmed %.1f MB (untrimmed %.1f MB)\n",
        st.sheets, st.frames, secondsSince(c0), st.trimmedBytes / 1048576.0, st.fullBytes / 1048576.0);
  }
  SDL_DestroyRenderer(sr);
  SDL_FreeSurface(surface);

  pv::rt().scenes.removeAll();
  return 0;
}
