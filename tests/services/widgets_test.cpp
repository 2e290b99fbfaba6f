#include "platform/widgets.h"

#include <cmath>

#include "fixture.h"

namespace {

using pv::TouchPhase;

class WidgetsTest : public PlatformTest {
 protected:
  pv::Stage& stage() { return pv::rt().stage; }
  void tap(float x, float y) {
    stage().touch(TouchPhase::Began, x, y);
    stage().touch(TouchPhase::Ended, x, y);
  }
  // A press, a vertical drag in small steps, and a release.
  void drag(float x, float y0, float y1) {
    stage().touch(TouchPhase::Began, x, y0);
    const int steps = 8;
    for (int i = 1; i <= steps; ++i) stage().touch(TouchPhase::Moved, x, y0 + (y1 - y0) * i / steps);
    stage().touch(TouchPhase::Ended, x, y1);
  }
};

// A scroll view 200 high at (100, 50) holding 10 buttons 40 high, 60 apart, like the level chooser.
struct Chooser {
  pv::Ref<pv::ScrollView> view;
  std::vector<pv::Ref<pv::ImageButton>> buttons;
  std::vector<int> released;
  std::vector<TouchPhase> phases;
};

Chooser makeChooser(pv::Group& parent) {
  Chooser c;
  pv::ScrollViewDef sd;
  sd.left = 100;
  sd.top = 50;
  sd.width = 200;
  sd.height = 200;
  sd.scrollHeight = 600;
  c.view = pv::newScrollView(sd, &parent);
  for (int i = 1; i <= 10; ++i) {
    pv::ImageButtonDef d;
    d.defaultFile = "art/none.png";
    d.width = 60;
    d.height = 40;
    d.id = i;
    d.onEvent = [&c](pv::ButtonEvent& e) { c.phases.push_back(e.phase); };
    d.onRelease = [&c](pv::ButtonEvent& e) { c.released.push_back(e.target->id()); };
    auto b = pv::newImageButton(d);
    b->x = 100;
    b->y = 30 + 60 * (i - 1);
    c.view->insertContent(b);
    c.buttons.push_back(b);
  }
  return c;
}

TEST_F(WidgetsTest, ButtonInScrollViewActsOnTapNotAfterScroll) {
  Chooser c = makeChooser(stage().sceneLayer());
  // Button 1 sits at content (100, 30): on screen (200, 80).
  tap(200, 80);
  ASSERT_EQ(c.released, std::vector<int>{1});

  // A press on button 2 (screen y 140) that drags upwards by 80 scrolls and acts on nothing.
  c.phases.clear();
  drag(200, 140, 60);
  EXPECT_EQ(c.released, std::vector<int>{1});
  ASSERT_FALSE(c.phases.empty());
  EXPECT_EQ(c.phases.front(), TouchPhase::Began);
  EXPECT_EQ(c.phases.back(), TouchPhase::Cancelled);
  EXPECT_FLOAT_EQ(c.view->scrollY(), 80);

  // Content moved with the scroll: screen y 190 now holds content y 220, button 4.
  tap(200, 190);
  EXPECT_EQ(c.released, (std::vector<int>{1, 4}));

  // Small jitter below the threshold is still a tap.
  stage().touch(TouchPhase::Began, 200, 190);
  stage().touch(TouchPhase::Moved, 203, 195);
  stage().touch(TouchPhase::Ended, 203, 195);
  EXPECT_EQ(c.released, (std::vector<int>{1, 4, 4}));
  EXPECT_FLOAT_EQ(c.view->scrollY(), 80);
}

TEST_F(WidgetsTest, ScrollStopsAtEndsAndHiddenContentTakesNoTouch) {
  Chooser c = makeChooser(stage().sceneLayer());
  drag(150, 240, -2000);  // far beyond the end, on empty space
  EXPECT_FLOAT_EQ(c.view->scrollY(), c.view->maxScrollY());
  EXPECT_FLOAT_EQ(c.view->maxScrollY(), 400);
  drag(150, 60, 3000);
  EXPECT_FLOAT_EQ(c.view->scrollY(), 0);
  // Button 5 lies at content y 270, below the 200-high window: a tap there hits nothing.
  tap(200, 50 + 270);
  EXPECT_TRUE(c.released.empty());
}

TEST_F(WidgetsTest, ButtonStatesAndReleaseOutside) {
  std::vector<int> released;
  pv::ImageButtonDef d;
  d.defaultFile = "art/a.png";
  d.overFile = "art/b.png";
  d.width = 80;
  d.height = 40;
  d.label = "$0.99";
  d.onRelease = [&](pv::ButtonEvent&) { released.push_back(1); };
  auto b = pv::newImageButton(d, &stage().sceneLayer());
  b->x = 240;
  b->y = 160;
  stage().touch(TouchPhase::Began, 240, 160);
  EXPECT_TRUE(b->isPressed());
  stage().touch(TouchPhase::Moved, 400, 300);
  EXPECT_FALSE(b->isPressed());
  stage().touch(TouchPhase::Ended, 400, 300);
  EXPECT_TRUE(released.empty());
  b->setEnabled(false);
  tap(240, 160);
  EXPECT_TRUE(released.empty());
  b->setEnabled(true);
  tap(240, 160);
  EXPECT_EQ(released.size(), 1u);
  EXPECT_EQ(b->label(), "$0.99");
}

TEST_F(WidgetsTest, ButtonMayRemoveItselfOnRelease) {
  int released = 0;
  pv::Ref<pv::ImageButton> b;
  pv::ImageButtonDef d;
  d.defaultFile = "art/a.png";
  d.width = 50;
  d.height = 50;
  d.onRelease = [&](pv::ButtonEvent& e) {
    ++released;
    e.target->removeSelf();
  };
  b = pv::newImageButton(d, &stage().sceneLayer());
  b->x = 100;
  b->y = 100;
  tap(100, 100);
  tap(100, 100);
  EXPECT_EQ(released, 1);
  EXPECT_TRUE(b->removed());
}

class TableViewTest : public WidgetsTest {
 protected:
  // 14 rows 50 high in a 380 x 230 view at (50, 57), like the achievements list.
  void build(std::int64_t delay) {
    pv::TableViewDef d;
    d.left = 50;
    d.top = 57;
    d.width = 380;
    d.height = 230;
    d.noLines = true;
    d.rowTouchDelay = delay;
    d.onRowRender = [this](pv::RowRenderEvent& e) {
      rendered.push_back(e.index);
      auto t = pv::newText("row " + std::to_string(e.index), 70, e.height / 2, "Ackbar", 12, e.row);
      t->name = "label";
    };
    d.onRowTouch = [this](pv::RowTouchEvent& e) { touches.emplace_back(e.phase, e.index); };
    table = pv::newTableView(d, &stage().sceneLayer());
    for (int i = 0; i < 14; ++i) {
      pv::RowDef r;
      r.height = 50;
      r.rowColor = {1, 1, 1, 0};
      table->insertRow(r);
    }
  }
  pv::Ref<pv::TableView> table;
  std::vector<int> rendered;
  std::vector<std::pair<TouchPhase, int>> touches;
};

TEST_F(TableViewTest, RowsRenderScrollAndTakeTouches) {
  build(10);
  ASSERT_EQ(table->numRows(), 14);
  EXPECT_EQ(rendered.size(), 14u);
  EXPECT_EQ(rendered.front(), 1);
  EXPECT_EQ(rendered.back(), 14);
  EXPECT_FLOAT_EQ(table->rowTop(3), 100);
  EXPECT_FLOAT_EQ(table->maxScrollY(), 14 * 50 - 230);

  // Row 2 spans screen y 107..157. The press begins only after the row touch delay.
  stage().touch(TouchPhase::Began, 200, 130);
  EXPECT_TRUE(touches.empty());
  pv::rt().advance(100);
  stage().touch(TouchPhase::Ended, 200, 130);
  ASSERT_EQ(touches.size(), 2u);
  EXPECT_EQ(touches[0], std::make_pair(TouchPhase::Began, 2));
  EXPECT_EQ(touches[1], std::make_pair(TouchPhase::Ended, 2));

  // A drag scrolls the list and ends with no tap.
  touches.clear();
  drag(200, 250, 150);
  EXPECT_FLOAT_EQ(table->scrollY(), 100);
  for (auto& t : touches) EXPECT_NE(t.first, TouchPhase::Ended);

  // Now screen y 130 shows content y 173: row 4.
  touches.clear();
  tap(200, 130);
  ASSERT_FALSE(touches.empty());
  EXPECT_EQ(touches.back(), std::make_pair(TouchPhase::Ended, 4));

  // Scrolling to a row over time arrives there on the clock.
  table->scrollToY(table->rowTop(9), 200);
  pv::rt().advance(400);
  EXPECT_FLOAT_EQ(table->scrollY(), 400);
}

TEST_F(TableViewTest, DeleteAndRebuild) {
  build(0);
  table->scrollToY(200);
  table->deleteAllRows();
  EXPECT_EQ(table->numRows(), 0);
  EXPECT_FLOAT_EQ(table->scrollY(), 0);
  tap(200, 130);
  EXPECT_TRUE(touches.empty());
  rendered.clear();
  table->insertRow({});
  EXPECT_EQ(rendered, std::vector<int>{1});
  // Removing the table with a pending delayed press leaves nothing behind to fire.
  table->removeSelf();
  pv::rt().advance(100);
  EXPECT_TRUE(touches.empty());
}

TEST_F(WidgetsTest, ProgressViewClampsAndAnimates) {
  struct Case {
    float in, shown;
  } cases[] = {{0.5f, 0.5f}, {1.5f, 1.0f}, {-1.0f, 0.0f}, {std::nanf(""), 0.0f}, {0.98f, 0.98f}};
  auto still = pv::newProgressView(180, 10, false, &stage().sceneLayer());
  for (const auto& c : cases) {
    still->setProgress(c.in);
    EXPECT_FLOAT_EQ(still->progress(), c.shown) << c.in;
    EXPECT_FLOAT_EQ(still->shownFraction(), c.shown) << c.in;
  }
  auto moving = pv::newProgressView(180, 10, true, &stage().sceneLayer());
  moving->setProgress(0.75f);
  EXPECT_LT(moving->shownFraction(), 0.75f);
  pv::rt().advance(1000);
  EXPECT_NEAR(moving->shownFraction(), 0.75f, 1e-4);
}

}  // namespace
