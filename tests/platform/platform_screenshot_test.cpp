// Screenshots: the stage drawn at content scale 2 with the software renderer, read back pixel by
// pixel. Checks placement, anchors, rotation, mirroring, "_2x" files, trimmed sprite frames, the
// placeholder of a missing picture, pictures at other scales, and the window's software renderer.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "platform/log.h"
#include "platform/renderer.h"
#include "platform/runtime.h"
#include "platform/script.h"
#include "platform/sprite.h"

namespace {

namespace fs = std::filesystem;

struct Rgb {
  int r, g, b;
};

class ScreenshotTest : public ::testing::Test {
 protected:
  void SetUp() override {
    pv::resetRuntime();
    pv::rt().headless = true;
    dir = fs::temp_directory_path() / ("pv_shot_" + std::to_string(::getpid()) + "_" +
                                       ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(dir / "art");
    pv::rt().resourceDir = dir.string();
    pv::setPrintSink([this](const std::string& l) { lines.push_back(l); });
  }
  void TearDown() override {
    pv::setPrintSink(nullptr);
    if (shot) SDL_FreeSurface(shot);
    pv::resetRuntime();
    fs::remove_all(dir);
  }
  // A PNG of w x h in one colour, with an optional opaque block of another colour.
  void writePng(const std::string& file, int w, int h, Uint32 fillRgba, SDL_Rect block = {0, 0, 0, 0},
                Uint32 blockRgba = 0) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA8888);
    ASSERT_NE(s, nullptr);
    SDL_FillRect(s, nullptr, fillRgba);
    if (block.w > 0) SDL_FillRect(s, &block, blockRgba);
    ASSERT_EQ(IMG_SavePNG(s, (dir / file).c_str()), 0);
    SDL_FreeSurface(s);
  }
  void take(int w = 960, int h = 640) {
    std::string path = (dir / "shot.png").string();
    ASSERT_TRUE(pv::screenshot(path));
    SDL_Surface* raw = IMG_Load(path.c_str());
    ASSERT_NE(raw, nullptr);
    shot = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(raw);
    ASSERT_EQ(shot->w, w);
    ASSERT_EQ(shot->h, h);
  }
  Rgb at(int x, int y) const {
    const Uint8* p = static_cast<const Uint8*>(shot->pixels) + y * shot->pitch + x * 4;
    return {p[0], p[1], p[2]};
  }
  void expectPixel(int x, int y, Rgb want) const {
    Rgb got = at(x, y);
    EXPECT_TRUE(std::abs(got.r - want.r) < 8 && std::abs(got.g - want.g) < 8 && std::abs(got.b - want.b) < 8)
        << "pixel (" << x << ", " << y << ") is " << got.r << "," << got.g << "," << got.b << " wanted "
        << want.r << "," << want.g << "," << want.b;
  }
  pv::Group& layer() { return pv::rt().stage.sceneLayer(); }
  // A w x h picture of the file centred at (x, y) on the scene's layer.
  pv::Ref<pv::Image> showPicture(const std::string& file, float w, float h, float x, float y) {
    auto img = pv::newImage(file, w, h, &layer());
    img->x = x;
    img->y = y;
    return img;
  }
  // A plain blue w x h picture in the middle of the screen.
  pv::Ref<pv::Image> blueInTheMiddle(int w, int h) {
    writePng("art/blue.png", w, h, 0x0000FFFF);
    return showPicture("art/blue.png", w, h, 240, 160);
  }

  fs::path dir;
  SDL_Surface* shot = nullptr;
  std::vector<std::string> lines;
};

constexpr Rgb kBlack{0, 0, 0}, kRed{255, 0, 0}, kGreen{0, 255, 0}, kBlue{0, 0, 255}, kWhite{255, 255, 255};

TEST_F(ScreenshotTest, RectanglesLandAtTwiceTheirContentPlace) {
  auto bg = pv::newRect(240, 160, 480, 320, &layer());
  bg->setFillColor(1, 1, 1);
  auto red = pv::newRect(50, 40, 40, 20, &layer());  // 30..70 x 30..50
  red->setFillColor(1, 0, 0);
  auto blue = pv::newRect(0, 0, 20, 20, &layer());  // top-left anchor at (400, 250)
  blue->anchorX = blue->anchorY = 0;
  blue->x = 400;
  blue->y = 250;
  blue->setFillColor(0, 0, 1);
  auto g = pv::newGroup(&layer());  // scaled group: a 10 x 10 green at (200, 100) covers 180..220
  g->x = 200;
  g->y = 100;
  g->xScale = g->yScale = 4;
  auto green = pv::newRect(0, 0, 10, 10, g.get());
  green->setFillColor(0, 1, 0);
  auto hidden = pv::newRect(300, 200, 40, 40, &layer());
  hidden->setFillColor(1, 0, 0);
  hidden->isVisible = false;
  take();
  expectPixel(100, 80, kRed);    // (50, 40)
  expectPixel(62, 62, kRed);     // just inside (31, 31)
  expectPixel(56, 56, kWhite);   // just outside (28, 28)
  expectPixel(810, 510, kBlue);  // (405, 255)
  expectPixel(795, 495, kWhite);
  expectPixel(364, 164, kGreen);  // (182, 82)
  expectPixel(444, 200, kWhite);  // (222, 100)
  expectPixel(600, 400, kWhite);  // hidden rect not drawn
}

// A screen taller than the content area's proportions: the picture has the screen's size, the
// content area sits in its middle, and what lies above and below it shows in the bands.
TEST_F(ScreenshotTest, ATallerScreenShowsItsBandsAboveAndBelowTheContent) {
  pv::rt().stage.metrics = pv::ScreenMetrics::letterbox(960, 720);
  auto bg = pv::newRect(240, 160, 480, 320, &layer());
  bg->setFillColor(1, 1, 1);
  auto top = pv::newRect(240, -10, 480, 20, &layer());  // content y -20..0: the band above
  top->setFillColor(1, 0, 0);
  auto bottom = pv::newRect(240, 330, 480, 20, &layer());  // 320..340: the band below
  bottom->setFillColor(0, 0, 1);
  take(960, 720);
  expectPixel(480, 20, kRed);
  expectPixel(480, 60, kWhite);  // content y 10
  expectPixel(480, 700, kBlue);
}

TEST_F(ScreenshotTest, RotationAndMirroring) {
  auto bg = pv::newRect(240, 160, 480, 320, &layer());
  bg->setFillColor(1, 1, 1);
  // A 100 x 10 bar turned a quarter: it stands upright, 10 wide and 100 high, around (100, 160).
  auto bar = pv::newRect(100, 160, 100, 10, &layer());
  bar->rotation = 90;
  bar->setFillColor(0, 0, 1);
  // A picture red on its left half and green on its right, drawn mirrored: green left, red right.
  writePng("art/half.png", 40, 20, 0xFF0000FF, SDL_Rect{20, 0, 20, 20}, 0x00FF00FF);
  auto img = showPicture("art/half.png", 40, 20, 300, 160);
  img->xScale = -1;
  take();
  expectPixel(200, 320 - 90, kBlue);  // (100, 115): inside the upright bar
  expectPixel(200, 320 + 90, kBlue);
  expectPixel(200, 320 - 110, kWhite);  // (100, 105): above it
  expectPixel(200 + 30, 320, kWhite);   // (115, 160): the bar is only 10 wide
  expectPixel(600 - 20, 320, kGreen);   // left of centre
  expectPixel(600 + 20, 320, kRed);
}

TEST_F(ScreenshotTest, TurnedPicturesLandWhereTheyTurnTo) {
  auto bg = pv::newRect(240, 160, 480, 320, &layer());
  bg->setFillColor(1, 1, 1);
  // Red on the left half, green on the right: a quarter turn clockwise puts red on top.
  writePng("art/half.png", 40, 20, 0xFF0000FF, SDL_Rect{20, 0, 20, 20}, 0x00FF00FF);
  auto quarter = showPicture("art/half.png", 40, 20, 100, 160);
  quarter->rotation = 90;
  // A large picture (drawn by the renderer's own turned copy on the software renderer), turned half.
  writePng("art/big.png", 300, 100, 0x0000FFFF, SDL_Rect{0, 0, 150, 100}, 0xFF0000FF);
  auto half = showPicture("art/big.png", 300, 100, 320, 160);
  half->rotation = 180;
  take();
  expectPixel(200, 320 - 30, kRed);  // (100, 145)
  expectPixel(200, 320 + 30, kGreen);
  expectPixel(200 - 30, 320, kWhite);  // only 20 wide once turned
  expectPixel(2 * 320 - 100, 320, kBlue);  // the red left half is on the right now
  expectPixel(2 * 320 + 100, 320, kRed);
  expectPixel(2 * 320, 320 - 120, kWhite);  // (320, 100): above it
}

TEST_F(ScreenshotTest, TexturesNotWantedLatelyGoOnceOverTheBudget) {
  // Pictures shown one after another, each long enough to be let go of, under a budget of about
  // two of them: the bytes held stay within it, and a picture let go draws again as before.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 960, 640, 32, SDL_PIXELFORMAT_XBGR8888);
  SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);
  ASSERT_NE(sdl, nullptr);
  {
    pv::Renderer r(sdl, surface);
    // The 1x file, and the copy at twice its size that it is drawn at.
    const std::size_t onePicture = 100 * 100 * 4 + 200 * 200 * 4;
    r.setTextureBudget(2 * onePicture + onePicture / 2);
    const Uint32 colours[] = {0xFF0000FF, 0x00FF00FF, 0x0000FFFF, 0xFFFF00FF, 0x00FFFFFF, 0xFF00FFFF};
    for (int i = 0; i < 6; ++i) writePng("art/p" + std::to_string(i) + ".png", 100, 100, colours[i]);
    auto centre = [&] {
      SDL_RenderFlush(sdl);
      const Uint8* p = static_cast<const Uint8*>(surface->pixels) + 320 * surface->pitch + 480 * 4;
      return Rgb{p[0], p[1], p[2]};
    };
    for (int round = 0; round < 2; ++round) {
      for (int i = 0; i < 6; ++i) {
        layer().removeAll();
        auto img = pv::newImageNatural("art/p" + std::to_string(i) + ".png", &layer());
        img->x = 240;
        img->y = 160;
        for (int f = 0; f < 100; ++f) r.drawStage(pv::rt().stage);
        EXPECT_LE(r.textureBytes(), 3 * onePicture) << "round " << round << " picture " << i;
        const Rgb want{int(colours[i] >> 24), int((colours[i] >> 16) & 0xFF), int((colours[i] >> 8) & 0xFF)};
        const Rgb got = centre();
        EXPECT_EQ(got.r, want.r);
        EXPECT_EQ(got.g, want.g);
        EXPECT_EQ(got.b, want.b);
      }
    }
    layer().removeAll();
  }
  SDL_DestroyRenderer(sdl);
  SDL_FreeSurface(surface);
}

// A renderer of its own on a surface of the given size, the stage laid out for it; frames drawn one
// by one.
struct OwnTarget {
  SDL_Surface* surface;
  SDL_Renderer* sdl;
  std::unique_ptr<pv::Renderer> renderer;
  OwnTarget(int w, int h)
      : surface(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_XBGR8888)),
        sdl(SDL_CreateSoftwareRenderer(surface)),
        renderer(std::make_unique<pv::Renderer>(sdl, surface)) {
    pv::rt().stage.metrics = pv::ScreenMetrics::letterbox(w, h);
  }
  ~OwnTarget() {
    renderer.reset();
    SDL_DestroyRenderer(sdl);
    SDL_FreeSurface(surface);
  }
  void draw() {
    renderer->drawStage(pv::rt().stage);
    SDL_RenderFlush(sdl);
  }
  std::vector<Uint8> pixels() const {
    const auto* p = static_cast<const Uint8*>(surface->pixels);
    return std::vector<Uint8>(p, p + std::size_t(surface->pitch) * surface->h);
  }
  Rgb at(int x, int y) const {
    const Uint8* p = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch + x * 4;
    return {p[0], p[1], p[2]};
  }
};

void expectNear(Rgb got, Rgb want, const std::string& where) {
  EXPECT_TRUE(std::abs(got.r - want.r) < 8 && std::abs(got.g - want.g) < 8 && std::abs(got.b - want.b) < 8)
      << where << " is " << got.r << "," << got.g << "," << got.b << " wanted " << want.r << "," << want.g << ","
      << want.b;
}

// At a content scale of 3.375 every picture is drawn at another size than its own: sampled the
// first frame, from a copy at that size kept from the second frame on. Each frame shows the same,
// the picture at its place and size, mirrored where it is.
TEST_F(ScreenshotTest, PicturesAtAnotherScaleLandAtTheirSizeFrameAfterFrame) {
  OwnTarget t(1620, 1080);
  auto bg = pv::newRect(240, 160, 480, 320, &layer());
  bg->setFillColor(1, 1, 1);
  // Red on the left half, green on the right; a 40 x 20 picture at (100, 100) covers pixels
  // 270..405 x 303.75..371.25.
  writePng("art/half.png", 40, 20, 0xFF0000FF, SDL_Rect{20, 0, 20, 20}, 0x00FF00FF);
  auto plain = showPicture("art/half.png", 40, 20, 100, 100);
  auto mirrored = showPicture("art/half.png", 40, 20, 300, 100);
  mirrored->xScale = -1;
  auto faded = showPicture("art/half.png", 40, 20, 100, 200);  // half see-through over the white
  faded->alpha = 0.5f;
  t.draw();
  const std::vector<Uint8> first = t.pixels();
  const std::size_t sampled = t.renderer->textureBytes();
  t.draw();
  const std::size_t kept = t.renderer->textureBytes();
  EXPECT_GT(kept, sampled);  // the copies at the drawn size
  t.draw();
  EXPECT_EQ(t.renderer->textureBytes(), kept);
  EXPECT_TRUE(t.pixels() == first) << "the kept copies draw what was sampled";
  const int top = 304, bottom = 368;
  for (int y : {top, 337, bottom}) {
    const std::string row = " at y " + std::to_string(y);
    expectNear(t.at(272, y), kRed, "left edge" + row);
    expectNear(t.at(335, y), kRed, "left of the middle" + row);
    expectNear(t.at(340, y), kGreen, "right of the middle" + row);
    expectNear(t.at(403, y), kGreen, "right edge" + row);
    expectNear(t.at(267, y), kWhite, "beside it" + row);
    expectNear(t.at(408, y), kWhite, "beside it" + row);
    expectNear(t.at(948, y), kGreen, "mirrored, left" + row);
    expectNear(t.at(1077, y), kRed, "mirrored, right" + row);
    expectNear(t.at(942, y), kWhite, "beside the mirrored one" + row);
  }
  expectNear(t.at(337, 300), kWhite, "above it");
  expectNear(t.at(337, 373), kWhite, "below it");
  expectNear(t.at(300, 675), Rgb{255, 128, 128}, "faded red");
  expectNear(t.at(375, 675), Rgb{128, 255, 128}, "faded green");
}

// A picture that grows frame by frame is sampled anew each frame: no copy is kept of any size.
TEST_F(ScreenshotTest, APictureGrowingFrameByFrameKeepsNoCopies) {
  OwnTarget t(1620, 1080);
  auto img = blueInTheMiddle(40, 40);
  t.draw();
  const std::size_t picture = t.renderer->textureBytes();
  for (int f = 1; f <= 60; ++f) {
    img->xScale = img->yScale = 1 + 0.02f * f;
    t.draw();
    ASSERT_EQ(t.renderer->textureBytes(), picture) << "frame " << f;
  }
  // 40 x 2.2 x 3.375 = 297 pixels wide around pixel 810.
  expectNear(t.at(810 - 146, 540), kBlue, "left edge");
  expectNear(t.at(810 + 146, 540), kBlue, "right edge");
  expectNear(t.at(810 - 152, 540), kBlack, "beside it");
}

// The copies are for one screen scale: when it changes (a window being resized), they all go, and
// only those of the new one are made.
TEST_F(ScreenshotTest, CopiesGoWhenTheScreenScaleChanges) {
  OwnTarget t(1620, 1080);
  auto img = blueInTheMiddle(40, 20);
  t.draw();
  const std::size_t picture = t.renderer->textureBytes();
  t.draw();
  EXPECT_EQ(t.renderer->textureBytes(), picture + 135 * 67 * 4);  // 40 x 20 at 3.375 pixels a unit
  pv::rt().stage.metrics.contentScale = 2.25f;  // a layout kept on a wider screen
  for (int f = 0; f < 3; ++f) t.draw();
  EXPECT_EQ(t.renderer->textureBytes(), picture + 90 * 45 * 4);
  expectNear(t.at(540, 360), kBlue, "the middle at 2.25 pixels a unit");
}

TEST_F(ScreenshotTest, DoubleResolutionFileAndMissingPlaceholder) {
  // The "_2x" file is drawn at content scale 2, at the 1x file's size.
  writePng("art/pic.png", 20, 20, 0xFF0000FF);
  writePng("art/pic_2x.png", 40, 40, 0x0000FFFF);
  auto img = pv::newImageNatural("art/pic.png", &layer());
  img->x = 100;
  img->y = 100;
  auto missing = pv::newImageNatural("art/gone.png", &layer());
  missing->x = 300;
  missing->y = 100;
  take();
  expectPixel(200, 200, kBlue);
  expectPixel(200 + 18, 200 + 18, kBlue);
  expectPixel(200 + 24, 200, kBlack);
  expectPixel(600 + 10, 200 - 20, Rgb{255, 0, 255});  // the magenta placeholder, 32 x 32
  expectPixel(600 + 40, 200, kBlack);
  int missingLines = 0;
  for (auto& l : lines) missingLines += l == "Missing image: art/gone.png";
  EXPECT_EQ(missingLines, 1);
}

TEST_F(ScreenshotTest, SpriteFramesAreTrimmedButKeepTheirPlace) {
  // Two 20 x 20 frames, transparent but for a 4 x 4 block: in frame 1 at (2, 2), in frame 2 at
  // (14, 10). Only the "_2x" sheet exists at this scale, so the block is 8 x 8 pixels there.
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 80, 40, 32, SDL_PIXELFORMAT_RGBA8888);
  SDL_FillRect(s, nullptr, 0);
  SDL_Rect b1{4, 4, 8, 8}, b2{40 + 28, 20, 8, 8};
  SDL_FillRect(s, &b1, 0xFF0000FF);
  SDL_FillRect(s, &b2, 0x00FF00FF);
  ASSERT_EQ(IMG_SavePNG(s, (dir / "art/spr_dot_2x.png").c_str()), 0);
  SDL_FreeSurface(s);
  writePng("art/spr_dot.png", 40, 20, 0x0000FFFF);

  auto bg = pv::newRect(240, 160, 480, 320, &layer());
  bg->setFillColor(1, 1, 1);
  pv::SequenceData seq;
  seq.name = "a";
  seq.count = 2;
  seq.time = 200;
  seq.loopCount = 1;
  auto sheet = pv::newImageSheet("art/spr_dot.png", 20, 20, 2);
  auto sp = pv::newSprite(sheet, {seq}, &layer());
  sp->anchorX = sp->anchorY = 0;
  sp->x = 100;
  sp->y = 100;
  take();
  expectPixel(200 + 6, 200 + 6, kRed);  // content (103, 103)
  expectPixel(200 + 30, 200 + 22, kWhite);
  SDL_FreeSurface(shot);
  shot = nullptr;
  sp->setFrame(2);
  take();
  expectPixel(200 + 6, 200 + 6, kWhite);
  expectPixel(200 + 30, 200 + 22, kGreen);  // content (115, 111)
}

// The runner's "screenshot" line writes the same picture, after the clock moved as the script says.
TEST_F(ScreenshotTest, ScriptLineWritesTheCurrentFrame) {
  auto box = pv::newRect(40, 40, 20, 20, &layer());
  box->setFillColor(0, 1, 0);
  pv::Tween tw;
  tw.x = 440;
  tw.time = 1000;
  pv::rt().transitions.to(box, tw);
  std::string path = (dir / "runner.png").string();
  ASSERT_EQ(pv::scriptRunner().runText("wait 1100\nscreenshot " + path + "\n", "shot.txt"), 0);
  SDL_Surface* raw = IMG_Load(path.c_str());
  ASSERT_NE(raw, nullptr);
  shot = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(raw);
  expectPixel(880, 80, kGreen);
  expectPixel(80, 80, kBlack);
}

// A scene filled red far beyond the content area; `redo` says whether it lays itself out again.
class RedScene : public pv::Scene {
 public:
  explicit RedScene(bool redo) : redo_(redo) {}
  void create(const pv::Params&) override { pv::newRect(240, 160, 4000, 4000, &view())->setFillColor(1, 0, 0); }
  bool relayout() override {
    ++relayouts;
    return redo_;
  }
  int relayouts = 0;

 private:
  bool redo_;
};

// The screen changes shape: a scene that cannot lay itself out again keeps its layout, fitted with
// black bars, until it is built anew; one that can fills the new screen; a new scene lays out on it.
TEST_F(ScreenshotTest, AChangedScreenIsLaidOutAgainOrKeepsTheLayoutBehindBars) {
  pv::SceneManager& sm = pv::rt().scenes;
  sm.registerScene("kept", [] { return std::make_unique<RedScene>(false); });
  sm.registerScene("redone", [] { return std::make_unique<RedScene>(true); });
  auto shoot = [&](int w, int h) {
    if (shot) SDL_FreeSurface(shot);
    shot = nullptr;
    const std::string path = (dir / "sized.png").string();
    ASSERT_TRUE(pv::screenshot(path));
    SDL_Surface* raw = IMG_Load(path.c_str());
    ASSERT_NE(raw, nullptr);
    shot = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(raw);
    ASSERT_EQ(shot->w, w);
    ASSERT_EQ(shot->h, h);
  };
  auto resize = [&](int w, int h) {
    pv::rt().stage.screen = pv::ScreenMetrics::letterbox(w, h);
    sm.screenChanged();
  };

  sm.gotoScene("kept");  // laid out for 960 x 640
  resize(1680, 720);     // 21:9: the layout's 480 x 320 stands in the middle, 2.25 px per unit
  EXPECT_EQ(static_cast<RedScene*>(sm.getScene("kept"))->relayouts, 1);
  EXPECT_NEAR(pv::rt().stage.metrics.contentScale, 2.25f, 1e-4);
  EXPECT_NEAR(pv::rt().stage.metrics.screenOriginX, -133.33f, 0.01);
  shoot(1680, 720);
  expectPixel(20, 360, kBlack);
  expectPixel(300, 360, kRed);  // content x 0.0 is pixel 300
  expectPixel(295, 360, kBlack);
  expectPixel(1660, 360, kBlack);

  sm.gotoScene("redone");  // built now: the whole 21:9 screen is its own
  shoot(1680, 720);
  expectPixel(20, 360, kRed);
  resize(960, 720);  // 4:3: it lays itself out again, no bars
  EXPECT_EQ(static_cast<RedScene*>(sm.getScene("redone"))->relayouts, 1);
  shoot(960, 720);
  expectPixel(480, 10, kRed);

  sm.gotoScene("kept");  // still built for 960 x 640: bars above and below on the 4:3 screen
  shoot(960, 720);
  expectPixel(480, 10, kBlack);
  expectPixel(480, 360, kRed);
  expectPixel(480, 710, kBlack);
}

TEST_F(ScreenshotTest, FailsWithAConsoleLineOnAnUnwritablePath) {
  EXPECT_FALSE(pv::screenshot((dir / "no/such/folder/x.png").string()));
  ASSERT_EQ(lines.size(), 1u);
}

// A screenshot is written beside its path and renamed over it once whole: a failed write (here a
// disk that takes only 100 bytes) leaves the file that stood there as it was, and nothing half
// written beside it; a link there is replaced, not written through.
TEST_F(ScreenshotTest, AFailedWriteLeavesWhatStoodAtThePath) {
  auto readAll = [](const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  };
  struct Case {
    const char* name;
    bool link;      // the path is a link to a file elsewhere
    bool diskFull;  // files cannot grow past 100 bytes
  };
  for (const Case c : {Case{"a file, disk full", false, true}, Case{"a file", false, false},
                       Case{"a link, disk full", true, true}, Case{"a link", true, false}}) {
    SCOPED_TRACE(c.name);
    const fs::path shots = dir / "shots", path = shots / "shot.png", victim = dir / "victim.txt";
    fs::remove_all(shots);
    fs::create_directories(shots);
    {
      std::ofstream(c.link ? victim : path) << "an earlier picture";
    }
    if (c.link) fs::create_symlink(victim, path);
    fs::permissions(c.link ? victim : path, fs::perms::owner_read | fs::perms::owner_write);
    rlimit old{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
    void (*oldHandler)(int) = std::signal(SIGXFSZ, SIG_IGN);
    if (c.diskFull) {
      rlimit small = old;
      small.rlim_cur = 100;
      ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    }
    std::string why;
    const bool ok = pv::screenshot(path.string(), &why);
    ::setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);
    EXPECT_EQ(ok, !c.diskFull) << why;
    EXPECT_EQ(why, c.diskFull ? std::string(std::strerror(EFBIG)) : std::string());
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(shots)) names.push_back(e.path().filename().string());
    EXPECT_EQ(names, std::vector<std::string>{"shot.png"}) << "nothing left beside the screenshot";
    if (c.link) {
      EXPECT_EQ(readAll(victim), "an earlier picture") << "never written through the link";
    }
    if (c.diskFull) {
      EXPECT_EQ(fs::is_symlink(path), c.link);
      EXPECT_EQ(readAll(path), "an earlier picture");
      continue;
    }
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(path)));
    SDL_Surface* png = IMG_Load(path.c_str());
    EXPECT_NE(png, nullptr);
    if (png) SDL_FreeSurface(png);
    // A file written over keeps its permissions.
    if (!c.link) {
      EXPECT_EQ(fs::status(path).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
    }
  }
}

TEST_F(ScreenshotTest, AFullDiskIsAFailureOfTheScriptLine) {
  std::string why;
  EXPECT_FALSE(pv::screenshot("/dev/full", &why));
  EXPECT_EQ(why, std::strerror(ENOSPC));
  lines.clear();
  pv::ScriptRunner runner;
  EXPECT_EQ(runner.runText("wait 10\nscreenshot /dev/full\nwait 10\n", "shot.txt"), 2);
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.back(), "shot.txt:2: couldn't write screenshot /dev/full: " + std::string(std::strerror(ENOSPC)));
}

// SDL's software renderer asked for by name is the one the window falls back to on its own: it draws
// straight into the window's framebuffer, not into a texture of another renderer (which on a display
// would also wait for that renderer's vertical sync at every frame).
TEST(WindowRenderer, SoftwareByNameIsTheWindowsOwnSoftwareRenderer) {
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
  SDL_Window* window = SDL_CreateWindow("Pantovia", 0, 0, 320, 200, SDL_WINDOW_HIDDEN);
  ASSERT_NE(window, nullptr) << SDL_GetError();
  SDL_Renderer* r = pv::createWindowRenderer(window);
  ASSERT_NE(r, nullptr) << SDL_GetError();
  SDL_RendererInfo info{};
  ASSERT_EQ(SDL_GetRendererInfo(r, &info), 0);
  EXPECT_STREQ(info.name, "software");
  const char* framebuffer = SDL_GetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION);
  EXPECT_STREQ(framebuffer ? framebuffer : "(unset)", "0");
  SDL_DestroyRenderer(r);
  SDL_DestroyWindow(window);
  SDL_ResetHint(SDL_HINT_RENDER_DRIVER);
  SDL_ResetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace
