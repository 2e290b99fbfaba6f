// Touch dispatch through the real stage: order, pass-through, focus, hidden objects, modality.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/runtime.h"

namespace {

using pv::TouchEvent;
using pv::TouchPhase;

// Sends touches at chosen points to the real stage and compares the log of who was called, in
// order. Boxes made by box write their name and the phase's number, 0 for Began, 1 for Moved and 2
// for Ended, and their answer decides whether the touch goes on to what lies beneath. touch
// dispatches straight to the stage without stepping a frame. Tests that loop over cases call SetUp
// and clear the log themselves.
class TouchTest : public ::testing::Test {
 protected:
  void SetUp() override { pv::resetRuntime(); }
  void TearDown() override { pv::resetRuntime(); }
  pv::Group& layer() { return pv::rt().stage.sceneLayer(); }

  // A 100 x 100 box centred at (cx, cy) that logs "name:phase" and answers `takes`.
  pv::Ref<pv::RectShape> box(const std::string& name, float cx, float cy, bool takes, pv::Group* parent = nullptr) {
    // Without a parent the box goes into the scene layer. The position is relative to the parent,
    // so inside a moved or scaled group it is not a screen position.
    auto r = pv::newRect(cx, cy, 100, 100, parent ? parent : &layer());
    r->name = name;
    // name and takes are copied because the listener runs after box has returned.
    r->addTouchListener([this, name, takes](TouchEvent& e) {
      log.push_back(name + ":" + std::to_string(static_cast<int>(e.phase)));
      return takes;
    });
    return r;
  }
  void touch(TouchPhase p, float x, float y) {
    pv::rt().stage.touch(p, x, y);
    // No frame runs in these tests, so work that a handler put off is done here, before the next
    // touch.
    pv::rt().scenes.flushDeferred();
  }
  std::vector<std::string> log;
};

TEST_F(TouchTest, TopmostFirstAndUntakenTouchesPassBeneath) {
  struct Case { bool topTakes; std::vector<std::string> expected; };
  for (const Case& c : {Case{true, {"top:0"}}, Case{false, {"top:0", "bottom:0"}}}) {
    SetUp();
    log.clear();
    // The boxes cover 0..100 and 10..110 on both axes, so the touch at 55, 55 is inside both; the
    // one created later lies on top.
    auto bottom = box("bottom", 50, 50, true);
    auto top = box("top", 60, 60, c.topTakes);
    touch(TouchPhase::Began, 55, 55);
    EXPECT_EQ(log, c.expected) << "top takes: " << c.topTakes;
  }
}

TEST_F(TouchTest, DrawOrderNotCreationOrderDecides) {
  auto a = box("a", 50, 50, true);
  auto b = box("b", 50, 50, true);
  // Created last, b would be on top; this puts it under a.
  b->toBack();
  touch(TouchPhase::Began, 50, 50);
  EXPECT_EQ(log, (std::vector<std::string>{"a:0"}));
}

TEST_F(TouchTest, FocusSendsLaterPhasesToTheTaker) {
  auto other = box("other", 300, 200, true);
  auto drag = pv::newRect(50, 50, 40, 40, &layer());
  drag->addTouchListener([&](TouchEvent& e) {
    log.push_back("drag:" + std::to_string(static_cast<int>(e.phase)));
    if (e.phase == TouchPhase::Began) pv::rt().stage.setFocus(e.target);
    // The focus must be given back, or the next touch would go to drag as well instead of being
    // hit-tested.
    if (e.phase == TouchPhase::Ended) pv::rt().stage.setFocus(nullptr);
    return true;
  });
  touch(TouchPhase::Began, 50, 50);
  touch(TouchPhase::Moved, 300, 200);  // over `other`, far outside drag's bounds
  touch(TouchPhase::Ended, 300, 200);
  EXPECT_EQ(log, (std::vector<std::string>{"drag:0", "drag:1", "drag:2"}));
  // The next touch is hit-tested again.
  log.clear();
  touch(TouchPhase::Began, 300, 200);
  EXPECT_EQ(log, (std::vector<std::string>{"other:0"}));
}

TEST_F(TouchTest, FocusedObjectRemovedMidTouchGetsNothingMore) {
  // Lies under the same point and takes touches, so a fall-through would show in the log.
  auto below = box("below", 50, 50, true);
  auto drag = pv::newRect(50, 50, 40, 40, &layer());
  int calls = 0;
  drag->addTouchListener([&](TouchEvent& e) {
    ++calls;
    // The focus is set while the object is still on the stage, and the removal then happens with
    // the touch still in progress.
    pv::rt().stage.setFocus(e.target);
    e.target->removeSelf();  // removes itself from inside its own handler
    return true;
  });
  touch(TouchPhase::Began, 50, 50);
  touch(TouchPhase::Moved, 52, 52);
  touch(TouchPhase::Ended, 52, 52);
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(log.empty()) << "the rest of a removed taker's touch must not fall through to what lies below";
}

TEST_F(TouchTest, WhoIsTouchableWhenHidden) {
  // The two visibility flags and alpha set up the case, objHit and groupHit let a hidden object or
  // group still be hit, and gets is the expected outcome. A hidden group must be hit-testable
  // itself for its children to be reached.
  struct Case { const char* what; bool objVisible; float alpha; bool objHit; bool groupVisible; bool groupHit; bool gets; };
  const Case cases[] = {
      {"visible", true, 1, false, true, false, true},
      {"hidden", false, 1, false, true, false, false},
      {"alpha 0", true, 0, false, true, false, false},
      {"hidden but hit-testable", false, 1, true, true, false, true},
      {"alpha 0 but hit-testable", true, 0, true, true, false, true},
      {"hit-testable inside a hidden group", false, 1, true, false, false, false},
      {"hit-testable inside a hidden hit-testable group", false, 1, true, false, true, true},
  };
  for (const Case& c : cases) {
    SetUp();
    log.clear();
    auto g = pv::newGroup(&layer());
    g->isVisible = c.groupVisible;
    g->isHitTestable = c.groupHit;
    auto r = box("r", 50, 50, true, g.get());
    r->isVisible = c.objVisible;
    r->alpha = c.alpha;
    r->isHitTestable = c.objHit;
    touch(TouchPhase::Began, 50, 50);
    EXPECT_EQ(!log.empty(), c.gets) << c.what;
  }
}

TEST_F(TouchTest, ModalRootKeepsTouchesFromTheSceneBelow) {
  auto below = box("below", 50, 50, true);
  auto modal = pv::newGroup(&pv::rt().stage.overlayLayer());
  pv::rt().stage.setModalRoot(modal.get());
  // Even an empty modal group stops the touch from reaching the scene.
  touch(TouchPhase::Began, 50, 50);
  EXPECT_TRUE(log.empty());
  auto inModal = box("modal", 50, 50, false, modal.get());
  touch(TouchPhase::Began, 50, 50);
  EXPECT_EQ(log, (std::vector<std::string>{"modal:0"})) << "a modal's untaken touch stops at the modal";
  pv::rt().stage.setModalRoot(nullptr);
  log.clear();
  touch(TouchPhase::Began, 50, 50);
  // With the modal root cleared, the overlay is still asked first, but its untaken touch now goes
  // on to the scene.
  EXPECT_EQ(log, (std::vector<std::string>{"modal:0", "below:0"}));
}

TEST_F(TouchTest, HitTestUsesBoundsThroughScaledGroups) {
  auto g = pv::newGroup(&layer());
  g->x = 200;
  g->xScale = g->yScale = 2;
  auto r = box("r", 0, 0, true, g.get());  // covers 100..300 x -100..100 on the content area
  // Inside only because of the scale: unscaled, the box would end at x = 250. The second touch is
  // 10 units past the scaled edge.
  touch(TouchPhase::Began, 290, 90);
  touch(TouchPhase::Began, 310, 50);
  EXPECT_EQ(log, (std::vector<std::string>{"r:0"}));
}

}  // namespace
