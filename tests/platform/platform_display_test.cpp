// The display list: bounds through scaled, rotated and mirrored parents, reparenting, removal,
// taps, draw order, letterboxing, natural image sizes and text measuring.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/log.h"
#include "platform/runtime.h"
#include "platform/transition.h"

namespace {

namespace fs = std::filesystem;

// Gives every test a fresh runtime and collects what the platform prints, so that a test can count
// messages as well as look at objects.
class DisplayTest : public ::testing::Test {
 protected:
  void SetUp() override {
    pv::resetRuntime();
    pv::setPrintSink([this](const std::string& l) { lines.push_back(l); });
  }
  void TearDown() override {
    // The sink holds a pointer to this fixture, so it is taken away before the fixture is
    // destroyed.
    pv::setPrintSink(nullptr);
    pv::resetRuntime();
  }
  pv::Group& layer() { return pv::rt().stage.sceneLayer(); }
  // Counts whole-line matches, so a message with anything before or after it is not counted.
  int printedCount(const std::string& line) const {
    int n = 0;
    for (auto& l : lines) n += l == line;
    return n;
  }
  std::vector<std::string> lines;
};

// Takes left, top, right, bottom in content units. The tolerance leaves room for float rounding
// through scales and rotations.
void expectBounds(const pv::Bounds& b, float x0, float y0, float x1, float y1) {
  EXPECT_NEAR(b.xMin, x0, 1e-3);
  EXPECT_NEAR(b.yMin, y0, 1e-3);
  EXPECT_NEAR(b.xMax, x1, 1e-3);
  EXPECT_NEAR(b.yMax, y1, 1e-3);
}

// A 20 x 10 picture at (5, 5) inside a group, with the picture, the group or both hidden: the
// rectangle it covers on the content area is the same as when shown.
TEST_F(DisplayTest, BoundsIncludeEveryParentAndExistWhileHidden) {
  struct Case {
    const char* what;
    float gx, gy, gScale, gRot, imgXScale, anchorX;
    float x0, y0, x1, y1;
  };
  // The picture spans -5 to 15 by 0 to 10 in its group. At scale 2 from (100, 50) that is 90 to
  // 130 by 50 to 70. A quarter turn sends (x, y) to (100 - y, 50 + x), giving 90 to 100 by 45 to
  // 65. The mirrored case moves only anchorX: 0 to 20 flips to -20 to 0, then shifts by 5, while y
  // still spans 0 to 10.
  const Case cases[] = {
      {"plain", 0, 0, 1, 0, 1, 0.5f, -5, 0, 15, 10},
      {"scaled group", 100, 50, 2, 0, 1, 0.5f, 90, 50, 130, 70},
      {"half scale", 100, 50, 0.5f, 0, 1, 0.5f, 97.5f, 50, 107.5f, 55},
      {"quarter turn", 100, 50, 1, 90, 1, 0.5f, 90, 45, 100, 65},
      {"mirrored, top-left anchor", 0, 0, 1, 0, -1, 0, -15, 0, 5, 10},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Two bits choose what is hidden: 1 the picture, 2 the group, 3 both, 0 neither.
    for (int hide = 0; hide < 4; ++hide) {
      auto g = pv::newGroup(&layer());
      g->x = c.gx;
      g->y = c.gy;
      g->xScale = g->yScale = c.gScale;
      g->rotation = c.gRot;
      auto img = pv::newImage("art/none.png", 20, 10, g.get());
      img->anchorX = c.anchorX;
      img->x = 5;
      img->y = 5;
      img->xScale = c.imgXScale;
      img->isVisible = (hide & 1) == 0;
      g->isVisible = (hide & 2) == 0;
      expectBounds(img->contentBounds(), c.x0, c.y0, c.x1, c.y1);
      g->removeSelf();
    }
  }
}

// The hidden rectangle reaches 55 by 25 and the shown one starts at -5, -5, so their union fails
// if hidden children are skipped. Local bounds leave out the group's own scale of 2; content
// bounds include it.
TEST_F(DisplayTest, GroupBoundsUniteChildrenHiddenOnesToo) {
  auto outer = pv::newGroup(&layer());
  outer->xScale = outer->yScale = 2;
  auto a = pv::newRect(0, 0, 10, 10, outer.get());
  auto b = pv::newRect(50, 20, 10, 10, outer.get());
  b->isVisible = false;
  expectBounds(outer->localBounds(), -5, -5, 55, 25);
  expectBounds(outer->contentBounds(), -10, -10, 110, 50);
}

// Moving an object into another group keeps where it is, how big it looks and how it is turned.
TEST_F(DisplayTest, ReparentingKeepsThePlace) {
  struct Case {
    const char* what;
    float fromX, fromY, fromScale, fromRot, toX, toY, toScale, toRot, objRot, objXScale;
  };
  // Into the half-size layer at x 240, an object seen at (12, 34) needs local position (-456, 68)
  // and twice its scale to look the same.
  const Case cases[] = {
      {"translated", 10, 20, 1, 0, 200, 100, 1, 0, 0, 1},
      {"into a scaled layer", 0, 0, 1, 0, 240, 0, 0.5f, 0, 0, 1},
      {"out of a scaled layer", 30, 40, 2, 0, 0, 0, 1, 0, 15, 1},
      {"mirrored object", 0, 0, 1, 0, 50, 50, 2, 0, 0, -1},
      {"rotated groups", 100, 100, 1, 30, 20, 10, 1.5f, -45, 10, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto from = pv::newGroup(&layer());
    from->x = c.fromX;
    from->y = c.fromY;
    from->xScale = from->yScale = c.fromScale;
    from->rotation = c.fromRot;
    auto to = pv::newGroup(&layer());
    to->x = c.toX;
    to->y = c.toY;
    to->xScale = to->yScale = c.toScale;
    to->rotation = c.toRot;
    auto obj = pv::newRect(12, 34, 30, 10, from.get());
    obj->rotation = c.objRot;
    obj->xScale = c.objXScale;
    // Taken before the move, since afterwards the old parent's transform no longer applies to the
    // object.
    pv::Bounds before = obj->contentBounds();
    float px, py;
    obj->localToContent(15, 5, px, py);  // a corner, so a flip or turn would show

    to->insertKeepingPlace(obj);
    EXPECT_EQ(obj->parent(), to.get());
    // The object must have left its old group, or it would be a child of two.
    EXPECT_EQ(from->numChildren(), 0);
    pv::Bounds after = obj->contentBounds();
    expectBounds(after, before.xMin, before.yMin, before.xMax, before.yMax);
    float qx, qy;
    obj->localToContent(15, 5, qx, qy);
    EXPECT_NEAR(qx, px, 1e-3);
    EXPECT_NEAR(qy, py, 1e-3);
    // A mirror can also be written as a vertical flip with a half turn, which puts the corner in
    // the same place. This pins the flip to xScale.
    if (c.objXScale < 0) {
      EXPECT_LT(obj->xScale, 0);
    }
    from->removeSelf();
    to->removeSelf();
  }
}

// Indices start at 0 at the back. The children go from a, b to a, c, b on the insert, to c, b, a
// on toFront, and to a, c, b again on toBack. Index 99 is past the end and means the last place.
TEST_F(DisplayTest, InsertAtIndexAndFrontBack) {
  auto g = pv::newGroup(&layer());
  auto a = pv::newRect(0, 0, 1, 1, g.get());
  auto b = pv::newRect(0, 0, 1, 1, g.get());
  auto c = pv::newRect(0, 0, 1, 1);
  g->insert(1, c);
  EXPECT_EQ(g->indexOf(c.get()), 1);
  a->toFront();
  EXPECT_EQ(g->indexOf(a.get()), 2);
  a->toBack();
  EXPECT_EQ(g->indexOf(a.get()), 0);
  g->insert(99, b);  // re-inserting moves it, never duplicates
  EXPECT_EQ(g->numChildren(), 3);
  EXPECT_EQ(g->indexOf(b.get()), 2);
  g->insert(0, g);  // into itself: refused
  auto inner = pv::newGroup(g.get());
  inner->insert(g);  // into its own child: refused
  EXPECT_EQ(g->parent(), &layer());
}

// Removing an object silences everything it owns, even from inside its own handler, and frees it
// although its handler held a reference to it.
TEST_F(DisplayTest, RemovalSilencesAndFrees) {
  // A weak reference watches the object without keeping it alive; the block below lets go of the
  // test's own strong ones.
  std::weak_ptr<pv::DisplayObject> weak;
  int completed = 0, fired = 0, taps = 0;
  {
    auto g = pv::newGroup(&layer());
    auto r = pv::newRect(100, 100, 40, 40, g.get());
    weak = r;
    pv::Tween tw;
    tw.x = 300;
    tw.time = 1000;
    tw.onComplete = [&] { ++completed; };
    pv::rt().transitions.to(r, tw);
    // The timer is tied to the rectangle through its owner id, so removing the rectangle has to
    // cancel it.
    pv::rt().timers.performWithDelay(
        500, [&] { ++fired; }, 1, r->ownerId());
    r->addTouchListener([r](pv::TouchEvent& e) {
      // Captures itself: removal must break the cycle.
      if (e.phase == pv::TouchPhase::Began) r->parent()->removeSelf();
      return true;
    });
    r->addTapListener([&](pv::TouchEvent&) { return ++taps > 0; });
  }
  // The tween and the timer are both still under way when the press removes their object.
  pv::rt().advance(100);
  pv::rt().stage.touch(pv::TouchPhase::Began, 100, 100);
  // The release would complete a tap if the removed object could still hear it.
  pv::rt().stage.touch(pv::TouchPhase::Ended, 100, 100);
  pv::rt().scenes.flushDeferred();
  // Long enough for the 500 ms timer and the 1000 ms tween to have ended, so zero counts mean they
  // were cancelled and not merely late.
  pv::rt().advance(2000);
  EXPECT_EQ(completed, 0);
  EXPECT_EQ(fired, 0);
  EXPECT_EQ(taps, 0);
  EXPECT_TRUE(weak.expired());
  EXPECT_EQ(layer().numChildren(), 0);
}

TEST_F(DisplayTest, TapIsPressAndReleaseWithoutMoving) {
  struct Case {
    const char* what;
    float moveX, endX;
    bool taps;
  };
  // The rectangle spans 60 to 140, so even 125 lies on it. It is the distance from the press that
  // spoils the tap, also when the finger comes back to where it began.
  const Case cases[] = {
      {"still", 100, 100, true},
      {"small wobble", 104, 102, true},
      {"moved over it and back", 125, 100, false},
      {"released elsewhere", 100, 125, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    int taps = 0;
    auto r = pv::newRect(100, 100, 80, 80, &layer());
    r->addTapListener([&](pv::TouchEvent&) { return ++taps > 0; });
    auto& st = pv::rt().stage;
    st.touch(pv::TouchPhase::Began, 100, 100);
    st.touch(pv::TouchPhase::Moved, c.moveX, 100);
    st.touch(pv::TouchPhase::Ended, c.endX, 100);
    EXPECT_EQ(taps, c.taps ? 1 : 0);
    // The next case puts its rectangle in the same place, so this one must not stay there to take
    // touches.
    r->removeSelf();
  }
}

TEST_F(DisplayTest, LetterboxCentresOnBothAxes) {
  struct Case {
    int w, h;
    float scale, ox, oy, vw, vh;
  };
  // The content area is 480 x 320 and the smaller ratio sets the scale. For 1136 x 640 that is
  // min(2.37, 2) = 2, so 568 units are visible across and the extra 88 are split, putting the left
  // edge at -44. For 960 x 800 the spare 80 units are vertical, so the top is at -40.
  const Case cases[] = {
      {960, 640, 2, 0, 0, 480, 320},   {480, 320, 1, 0, 0, 480, 320},     {1136, 640, 2, -44, 0, 568, 320},
      {960, 800, 2, 0, -40, 480, 400}, {1440, 640, 2, -120, 0, 720, 320},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
    auto m = pv::ScreenMetrics::letterbox(c.w, c.h);
    EXPECT_FLOAT_EQ(m.contentScale, c.scale);
    EXPECT_FLOAT_EQ(m.screenOriginX, c.ox);
    EXPECT_FLOAT_EQ(m.screenOriginY, c.oy);
    EXPECT_FLOAT_EQ(m.visibleWidth, c.vw);
    EXPECT_FLOAT_EQ(m.visibleHeight, c.vh);
  }
}

TEST_F(DisplayTest, NaturalSizeFromTheFileOrAPlaceholder) {
  // The process id keeps test processes running side by side out of one another's files.
  fs::path dir = fs::temp_directory_path() / ("pv_display_" + std::to_string(::getpid()));
  fs::create_directories(dir / "art");
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 37, 21, 32, SDL_PIXELFORMAT_RGBA32);
  ASSERT_NE(s, nullptr);
  ASSERT_EQ(IMG_SavePNG(s, (dir / "art/pic.png").c_str()), 0);
  SDL_FreeSurface(s);
  pv::rt().resourceDir = dir.string();

  auto img = pv::newImageNatural("art/pic.png", &layer());
  EXPECT_FLOAT_EQ(img->width, 37);
  EXPECT_FLOAT_EQ(img->height, 21);
  // The image sits at (0, 0) by its centre, so half of 37 x 21 lies on either side.
  expectBounds(img->contentBounds(), -18.5f, -10.5f, 18.5f, 10.5f);

  auto missing = pv::newImageNatural("art/not_there.png", &layer());
  auto again = pv::newImageNatural("art/not_there.png", &layer());
  EXPECT_FLOAT_EQ(missing->width, pv::kPlaceholderSize);
  EXPECT_FLOAT_EQ(again->height, pv::kPlaceholderSize);
  // Two requests for one missing file print a single line, so a picture asked for again and again
  // does not flood the log.
  EXPECT_EQ(printedCount("Missing image: art/not_there.png"), 1);
  fs::remove_all(dir);
}

TEST_F(DisplayTest, TextWithoutItsFontStillHasASize) {
  // No font file can be found here, so sizes have to come from a fallback. The checks compare
  // sizes and avoid exact numbers.
  pv::rt().resourceDir = "/nonexistent";
  auto t = pv::newText("Hello", 240, 160, "NoSuchFont", 20, &layer());
  auto longer = pv::newText("Hello there, chef", 240, 160, "NoSuchFont", 20, &layer());
  EXPECT_EQ(printedCount("Missing font: NoSuchFont"), 1);
  EXPECT_GT(t->width, 10);
  EXPECT_GT(t->height, 10);
  EXPECT_GT(longer->width, t->width);
  // Kept before wrapping, because setWrapWidth changes the height.
  float oneLine = longer->height;
  // Four fifths of its own width is too narrow for one line but leaves room to break at a space
  // into two.
  longer->setWrapWidth(longer->width * 0.8f);
  EXPECT_EQ(longer->lines().size(), 2u);
  EXPECT_GT(longer->height, oneLine);
  // A newline in the text breaks the line with no wrap width set.
  t->setText("Hi\nthere");
  EXPECT_EQ(t->lines().size(), 2u);
}

}  // namespace
