// Timers, transitions, posts and the frame clock, driven through the runtime's frame step.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/runtime.h"

namespace {

// Registers timers, transitions, posts and frame listeners, steps virtual time with advance or
// frame, and compares what the callbacks wrote into the test's local variables. The runtime is
// reset around each test, so times and frame counts start from 0. Expected times are ends of
// frames, since callbacks run only when a frame is stepped. The clock's date reading is tested
// apart, on a clock of its own.
class TimeTest : public ::testing::Test {
 protected:
  void SetUp() override { pv::resetRuntime(); }
  void TearDown() override { pv::resetRuntime(); }
  pv::Runtime& r() { return pv::rt(); }
};

TEST_F(TimeTest, FramesLandOnExactMilliseconds) {
  // Thirty frames make exactly one second. Frame n ends at n * 1000 / 30 rounded down, so frames
  // 31, 32 and 33 end at 1033, 1066 and 1100; a fixed step of 33 ms would have reached only 990
  // here.
  r().advance(1000);
  EXPECT_EQ(r().frameCount(), 30);
  EXPECT_EQ(r().clock.nowMs(), 1000);
  r().frame();
  EXPECT_EQ(r().clock.nowMs(), 1033);
  r().frame();
  EXPECT_EQ(r().clock.nowMs(), 1066);
  r().frame();
  EXPECT_EQ(r().clock.nowMs(), 1100);
}

TEST_F(TimeTest, PauseAndResumeKeepTheRemainingTime) {
  std::int64_t firedAt = -1;
  auto id = r().timers.performWithDelay(1000, [&] { firedAt = r().clock.nowMs(); });
  r().advance(300);
  // pause returns the time left, 1000 - 300 = 700, and resume counts on from it.
  EXPECT_EQ(r().timers.pause(id), 700);
  EXPECT_TRUE(r().timers.isPaused(id));
  r().advance(5000);
  EXPECT_EQ(firedAt, -1);
  EXPECT_EQ(r().timers.resume(id), 700);
  // Resumed at 5300, the timer is due at 6000. This step stops at 5900 and the next one passes the
  // due time.
  r().advance(600);
  EXPECT_EQ(firedAt, -1);
  r().advance(200);
  EXPECT_EQ(firedAt, 6000);
  // Once fired, every operation is a no-op.
  EXPECT_FALSE(r().timers.cancel(id));
  EXPECT_EQ(r().timers.pause(id), 0);
  EXPECT_EQ(r().timers.resume(id), 0);
  EXPECT_FALSE(r().timers.isActive(id));
}

TEST_F(TimeTest, TimersFireInDueOrderAndRepeat) {
  std::vector<std::string> log;
  // Both timers fall due within the first frame and the later one is registered first, so only
  // sorting by due time gives "a" before "b".
  r().timers.performWithDelay(20, [&] { log.push_back("b"); });
  r().timers.performWithDelay(10, [&] { log.push_back("a"); });
  // Declared before the call because the callback captures it by reference and reads it when it
  // fires, after the id has been assigned.
  pv::TimerId rep = 0;
  rep = r().timers.performWithDelay(100, [&] { log.push_back("r" + std::to_string(r().timers.count(rep))); }, 3);
  r().advance(1000);
  // count already includes the firing in progress, so the first call logs r1.
  EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "r1", "r2", "r3"}));
  EXPECT_EQ(r().timers.size(), 0u);
}

TEST_F(TimeTest, ATimerCancelledInsideItsCallbackStops) {
  int n = 0;
  pv::TimerId id = 0;
  // The last argument, 0, repeats without end; left alone, the timer would fire about twenty times
  // in the second stepped below.
  id = r().timers.performWithDelay(50, [&] {
    if (++n == 2) r().timers.cancel(id);
  }, 0);
  r().advance(1000);
  EXPECT_EQ(n, 2);
}

TEST_F(TimeTest, WorkStartedInsideAFrameCountsFromThatFrame) {
  // A post runs at the start of frame 1 (33 ms); its 100 ms timer is due at 133 ms, so fires at
  // the frame ending at 133 ms, not one frame early.
  std::int64_t firedAt = -1;
  r().post([&] { r().timers.performWithDelay(100, [&] { firedAt = r().clock.nowMs(); }); });
  r().advance(1000);
  EXPECT_EQ(firedAt, 133);
}

TEST_F(TimeTest, CancelledTransitionsNeverComplete) {
  enum How { Handle, Target, Tag, Owner, All, Removed };
  for (How how : {Handle, Target, Tag, Owner, All, Removed}) {
    // The framework calls SetUp once per test, so each way of cancelling resets the runtime by
    // hand to start without the previous one's objects.
    SetUp();
    auto obj = pv::newRect(0, 0, 10, 10, &r().stage.sceneLayer());
    bool started = false, completed = false;
    pv::Tween tw;
    tw.x = 100;
    tw.time = 300;
    tw.tag = "walk";
    tw.onStart = [&] { started = true; };
    tw.onComplete = [&] { completed = true; };
    pv::OwnerId owner = pv::newOwnerId();
    auto id = r().transitions.to(obj, tw, owner);
    r().advance(100);
    EXPECT_TRUE(started);
    // Taken at 100 of 300 ms, in mid-course; the object must stay at this value instead of jumping
    // to the target or back.
    float xAtCancel = obj->x;
    switch (how) {
      case Handle: EXPECT_TRUE(r().transitions.cancel(id)); break;
      case Target: r().transitions.cancelTarget(obj.get()); break;
      case Tag: r().transitions.cancelTag("walk"); break;
      case Owner: r().cancelOwner(owner); break;
      case All: r().transitions.cancelAll(); break;
      // No cancel call here: taking the object off the stage must end its transition. The Ref in
      // obj keeps it readable afterwards.
      case Removed: obj->removeSelf(); break;
    }
    r().advance(1000);
    EXPECT_FALSE(completed) << "case " << how;
    EXPECT_FLOAT_EQ(obj->x, xAtCancel) << "case " << how;
    EXPECT_FALSE(r().transitions.isActive(id)) << "case " << how;
    // A second cancel finds nothing and answers false, whichever way the first one came.
    EXPECT_FALSE(r().transitions.cancel(id)) << "case " << how;
  }
}

TEST_F(TimeTest, TransitionReachesItsValuesAfterDelayAndTime) {
  auto obj = pv::newRect(0, 0, 10, 10, &r().stage.sceneLayer());
  std::vector<std::string> log;
  pv::Tween tw;
  tw.x = 90;
  tw.alpha = 0;
  tw.delay = 200;
  tw.time = 300;
  tw.easing = pv::Easing::OutQuad;
  tw.onStart = [&] { log.push_back("start@" + std::to_string(r().clock.nowMs())); };
  tw.onComplete = [&] { log.push_back("done@" + std::to_string(r().clock.nowMs())); };
  r().transitions.to(obj, tw);
  r().advance(150);
  EXPECT_FLOAT_EQ(obj->x, 0);
  // At 350 ms the delay of 200 is over and half of the 300 ms has run, so x lies strictly between
  // its ends.
  r().advance(200);
  EXPECT_GT(obj->x, 0);
  EXPECT_LT(obj->x, 90);
  r().advance(400);
  EXPECT_FLOAT_EQ(obj->x, 90);
  EXPECT_FLOAT_EQ(obj->alpha, 0);
  ASSERT_EQ(log.size(), 2u);
  // The delay is not part of the run: onStart comes at 200, onComplete at 200 + 300 = 500, and
  // both are ends of frames.
  EXPECT_EQ(log[0], "start@200");
  EXPECT_EQ(log[1], "done@500");
}

TEST_F(TimeTest, EasingsStartAtZeroAndEndAtOne) {
  using E = pv::Easing;
  // Some of these curves leave the range 0..1 on the way, so only their two ends are tested in
  // common.
  for (E e : {E::Linear, E::InQuad, E::OutQuad, E::InOutQuad, E::InCubic, E::OutCubic, E::InOutCubic, E::InSine,
              E::OutSine, E::InOutSine, E::InExpo, E::OutExpo, E::InOutExpo, E::InBack, E::OutBack, E::InOutBack,
              E::OutElastic, E::OutBounce}) {
    EXPECT_NEAR(pv::ease(e, 0), 0, 1e-3) << static_cast<int>(e);
    EXPECT_NEAR(pv::ease(e, 1), 1, 1e-3) << static_cast<int>(e);
  }
  // OutQuad is 1 - (1 - t)^2, which gives 1 - 0.25 = 0.75 at the middle and tells it from InQuad's
  // 0.25.
  EXPECT_NEAR(pv::ease(E::OutQuad, 0.5f), 0.75f, 1e-6);
}

TEST_F(TimeTest, CancellingAnOwnerSilencesTimersListenersAndPosts) {
  pv::OwnerId owner = pv::newOwnerId();
  int fired = 0;
  {
    // While the scope lives, whatever is registered belongs to owner without naming it; the block
    // ends before the program's own post is made.
    pv::OwnerScope scope(owner);
    r().timers.performWithDelay(100, [&] { ++fired; });
    r().addEnterFrame([&](std::int64_t) { ++fired; });
    r().post([&] { ++fired; });
  }
  // Registered under the program: survives.
  int programFired = 0;
  r().post([&] { ++programFired; });
  // Cancelled before the first frame, so not even the post may run.
  r().cancelOwner(owner);
  r().advance(500);
  EXPECT_EQ(fired, 0);
  EXPECT_EQ(programFired, 1);
}

TEST_F(TimeTest, SameSeedSameNumbers) {
  std::vector<int> a, b;
  r().random.seed(42);
  // Both bounds are included, as for a die.
  for (int i = 0; i < 20; ++i) a.push_back(r().random.range(1, 6));
  r().random.seed(42);
  for (int i = 0; i < 20; ++i) b.push_back(r().random.range(1, 6));
  EXPECT_EQ(a, b);
  for (int v : a) {
    EXPECT_GE(v, 1);
    EXPECT_LE(v, 6);
  }
}

// Away, the wall clock goes on and game time stands still: timers, transitions and frames wait,
// posts wait (but the system's own), and a night away gives the next day's date at the return.
TEST_F(TimeTest, AwayOnlyTheWallClockMoves) {
  std::int64_t start = 0;
  // One minute before local midnight, so the two minutes away end on 4 January.
  ASSERT_TRUE(pv::parseLocalDateTime("2027-01-03T23:59:00", start));
  r().clock.setEpochStartMs(start);
  std::vector<std::string> log;
  r().timers.performWithDelay(100, [&] { log.push_back("timer"); });
  auto obj = pv::newRect(0, 0, 10, 10, &r().stage.sceneLayer());
  pv::Tween tw;
  tw.x = 10;
  tw.time = 200;
  r().transitions.to(obj, tw);
  r().advance(50);
  // Game time, frame count and position are kept here, to be compared after the absence.
  const std::int64_t game = r().clock.nowMs(), frames = r().frameCount();
  const float at = obj->x;
  r().setAway(true);
  r().post([&] { log.push_back("post"); });
  r().postSystem([&] { log.push_back("system"); });
  r().advance(120000);
  r().frame();
  EXPECT_EQ(log, std::vector<std::string>{"system"});
  EXPECT_EQ(r().clock.nowMs(), game);
  EXPECT_EQ(r().frameCount(), frames);
  EXPECT_EQ(obj->x, at);
  EXPECT_EQ(pv::localDate(r().clock).day, 4);
  r().setAway(false);
  r().advance(60);
  // The waiting post runs at the start of the first frame after the return, ahead of the timer,
  // which needs about 50 ms more of game time.
  EXPECT_EQ(log, (std::vector<std::string>{"system", "post", "timer"}));
  EXPECT_LE(r().clock.nowMs(), game + 100) << "no catch-up for the time away";
  r().advance(200);
  EXPECT_FLOAT_EQ(obj->x, 10);
}

TEST(ClockTest, StartTimeIsReadAsLocalTime) {
  struct Case { const char* text; bool ok; };
  // An impossible day is refused instead of rolling over into March; so are a space in place of
  // the T, a zone suffix and an empty text.
  for (Case c : {Case{"2027-01-03T10:00:00", true}, Case{"2027-02-31T10:00:00", false},
                 Case{"2027-01-03 10:00:00", false}, Case{"2027-01-03T10:00:00Z", false}, Case{"", false}}) {
    std::int64_t ms = 0;
    EXPECT_EQ(pv::parseLocalDateTime(c.text, ms), c.ok) << c.text;
  }
  std::int64_t ms = 0;
  ASSERT_TRUE(pv::parseLocalDateTime("2027-01-03T10:00:00", ms));
  pv::Clock clock;
  clock.setEpochStartMs(ms);
  // 5,400,000 ms, an hour and a half: 10:00 becomes 11:30 on the same day.
  clock.advance(90 * 60 * 1000);
  pv::Date d = pv::localDate(clock);
  EXPECT_EQ(d.year, 2027);
  EXPECT_EQ(d.month, 1);
  EXPECT_EQ(d.day, 3);
  EXPECT_EQ(d.hour, 11);
  EXPECT_EQ(d.minute, 30);
  EXPECT_EQ(pv::formatDate(clock, "%Y-%m-%d %H:%M", false), "2027-01-03 11:30");
}

}  // namespace
