// Sprite sequences and the timing of their events, stepped by the runtime's real frame loop.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/runtime.h"
#include "platform/sprite.h"

namespace {

// Plays sprites through the runtime's frame loop and checks which events they send, when, and on
// which frame. Tests build a sprite with make, whose listener appends phase, time and frame to
// seen, then start it with play, which stamps start, and step time with advance. The log is read
// through count and find. Neither make nor play empties it, so a test that checks a second stretch
// clears seen itself.
struct Seen {
  pv::SpritePhase phase;
  std::int64_t atMs;  // virtual time since play()
  int frame;
};

class SpriteTest : public ::testing::Test {
 protected:
  void SetUp() override { pv::resetRuntime(); }
  void TearDown() override { pv::resetRuntime(); }

  // The listener captures the raw pointer because a Ref held by the sprite's own listener would
  // make the sprite hold itself. Twenty sheet frames are enough for the longest pair used here,
  // walk on 1..10 and idle on 11..18.
  pv::Ref<pv::Sprite> make(std::vector<pv::SequenceData> seqs, int sheetFrames = 20) {
    auto sheet = pv::newImageSheet("art/test_sheet.png", 10, 10, sheetFrames);
    auto s = pv::newSprite(sheet, std::move(seqs), &pv::rt().stage.sceneLayer());
    s->addSpriteListener([this, raw = s.get()](const pv::SpriteEvent& e) {
      seen.push_back({e.phase, pv::rt().clock.nowMs() - start, raw->frame()});
    });
    return s;
  }
  // Stamps start before starting the sprite, so an event sent from within play() is timed from
  // this call. After a pause the times count from the resume, not from the first play.
  void play(pv::Sprite& s) {
    start = pv::rt().clock.nowMs();
    s.play();
  }
  int count(pv::SpritePhase p) const {
    int n = 0;
    for (auto& e : seen) n += e.phase == p;
    return n;
  }
  // Gives the first match, or null. The pointer goes into seen, so it is good only until the next
  // event is logged or the log is cleared.
  const Seen* find(pv::SpritePhase p) const {
    for (auto& e : seen)
      if (e.phase == p) return &e;
    return nullptr;
  }

  std::vector<Seen> seen;
  std::int64_t start = 0;
};

// time is the length of one pass in milliseconds, not of all loops together; a loop count of 0
// repeats without end.
pv::SequenceData seq(std::string name, int start, int count, int time, int loops) {
  pv::SequenceData d;
  d.name = std::move(name);
  d.start = start;
  d.count = count;
  d.time = time;
  d.loopCount = loops;
  return d;
}

constexpr std::int64_t kFrameMs = 34;  // one runtime frame, rounded up

// Played once: Began at the first frame, one Next per frame change at its time, Ended once the last
// frame's time has passed, the sprite left on its last frame.
struct OnceCase {
  const char* what;
  int frames, timeMs;
  float timeScale;
  std::int64_t expectEndMs;
};

// timeScale divides the duration: 5000 ms at 1.25 ends at 4000, and 2000 ms at 2 ends at 1000.
TEST_F(SpriteTest, PlayedOnceEndsAfterTheLastFramesTime) {
  const OnceCase cases[] = {
      {"patience bar", 6, 20000, 1.0f, 20000},
      {"customer walk", 10, 1000, 1.0f, 1000},
      {"drink fill at level 3 speed", 13, 5000, 5000.0f / 4000.0f, 4000},
      {"double speed", 4, 2000, 2.0f, 1000},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    seen.clear();
    auto s = make({seq("a", 1, c.frames, c.timeMs, 1)});
    s->timeScale = c.timeScale;
    play(*s);
    // The extra 500 ms give a late or repeated event time to show up in the log.
    pv::rt().advance(c.expectEndMs + 500);

    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.front().phase, pv::SpritePhase::Began);
    EXPECT_LE(seen.front().atMs, kFrameMs);
    // Began stands for the first frame, so six frames give five Nexts.
    EXPECT_EQ(count(pv::SpritePhase::Next), c.frames - 1);
    EXPECT_EQ(count(pv::SpritePhase::Loop), 0);
    ASSERT_EQ(count(pv::SpritePhase::Ended), 1);
    const Seen* end = find(pv::SpritePhase::Ended);
    EXPECT_GE(end->atMs, c.expectEndMs);
    // Events come only at frame steps, so the end may be a little late but not early: for 1000 ms
    // it must fall in 1000..1067.
    EXPECT_LT(end->atMs, c.expectEndMs + 2 * kFrameMs);
    EXPECT_EQ(seen.back().phase, pv::SpritePhase::Ended);
    EXPECT_EQ(end->frame, c.frames);
    EXPECT_EQ(s->frame(), c.frames);
    EXPECT_FALSE(s->isPlaying());
    s->removeSelf();
  }
}

TEST_F(SpriteTest, FrameChangesComeAtEvenSharesOfTheTime) {
  // Six frames over 20000 ms: frames 2..6 at about 3.3, 6.7, 10, 13.3 and 16.7 s.
  auto s = make({seq("animate", 1, 6, 20000, 1)});
  play(*s);
  pv::rt().advance(21000);
  std::vector<const Seen*> nexts;
  for (auto& e : seen)
    if (e.phase == pv::SpritePhase::Next) nexts.push_back(&e);
  ASSERT_EQ(nexts.size(), 5u);
  for (size_t i = 0; i < nexts.size(); ++i) {
    // Multiplying before dividing keeps the rounding from adding up: the fifth change is due at
    // 100000 / 6 = 16666, not 5 * 3333 = 16665.
    std::int64_t due = static_cast<std::int64_t>((i + 1) * 20000 / 6);
    EXPECT_EQ(nexts[i]->frame, static_cast<int>(i) + 2);
    EXPECT_GE(nexts[i]->atMs, due);
    EXPECT_LT(nexts[i]->atMs, due + 2 * kFrameMs);
  }
}

TEST_F(SpriteTest, LoopsThenEndsOrRunsForever) {
  auto twice = make({seq("a", 1, 3, 300, 2)});
  play(*twice);
  pv::rt().advance(1000);
  // Two passes have one join between them; the end of the second pass reports Ended instead of
  // another Loop.
  EXPECT_EQ(count(pv::SpritePhase::Loop), 1);
  EXPECT_EQ(count(pv::SpritePhase::Ended), 1);
  EXPECT_GE(find(pv::SpritePhase::Ended)->atMs, 600);

  seen.clear();
  auto forever = make({seq("b", 1, 3, 300, 0)});
  play(*forever);
  pv::rt().advance(3000);
  EXPECT_EQ(count(pv::SpritePhase::Ended), 0);
  // 3000 ms hold ten passes of 300, but the tenth boundary falls on the last instant and may slip
  // past it, hence nine.
  EXPECT_GE(count(pv::SpritePhase::Loop), 9);
  EXPECT_TRUE(forever->isPlaying());
}

TEST_F(SpriteTest, SetSequenceShowsFrameOneSilentlyAndStops) {
  auto s = make({seq("walk", 1, 10, 1000, 1), seq("idle", 11, 8, 1000, 1)});
  play(*s);
  pv::rt().advance(500);
  // Makes sure the sprite has left frame 1, or the later check for frame 1 would prove nothing.
  ASSERT_GT(s->frame(), 1);
  seen.clear();
  s->setSequence("idle");
  EXPECT_TRUE(seen.empty());
  EXPECT_EQ(s->sequence(), "idle");
  EXPECT_EQ(s->frame(), 1);
  // frame() counts within the sequence and sheetFrame() within the sheet: idle starts at 11, so
  // its eight frames end at 11 + 7 = 18.
  EXPECT_EQ(s->sheetFrame(), 11);
  EXPECT_FALSE(s->isPlaying());
  pv::rt().advance(2000);
  EXPECT_TRUE(seen.empty());
  EXPECT_EQ(s->frame(), 1);

  // An unknown name leaves the current sequence in place.
  s->setSequence("no such sequence");
  EXPECT_EQ(s->sequence(), "idle");

  // Played again, the new sequence runs its full time from its first frame.
  play(*s);
  pv::rt().advance(1100);
  ASSERT_NE(find(pv::SpritePhase::Ended), nullptr);
  EXPECT_GE(find(pv::SpritePhase::Ended)->atMs, 1000);
  EXPECT_EQ(s->sheetFrame(), 18);
}

TEST_F(SpriteTest, PauseKeepsTheFrameAndPlayGoesOn) {
  auto s = make({seq("animate", 1, 6, 6000, 1)});
  play(*s);
  pv::rt().advance(2500);
  s->pause();
  int f = s->frame();
  // Each frame lasts 1000 ms, so 2500 ms is the middle of the third.
  EXPECT_EQ(f, 3);
  pv::rt().advance(10000);
  EXPECT_EQ(s->frame(), f);
  EXPECT_EQ(count(pv::SpritePhase::Ended), 0);
  play(*s);
  pv::rt().advance(4000);
  ASSERT_EQ(count(pv::SpritePhase::Ended), 1);
  // 2500 ms were played before the pause, the rest after.
  EXPECT_GE(find(pv::SpritePhase::Ended)->atMs, 3500);
  EXPECT_LT(find(pv::SpritePhase::Ended)->atMs, 3500 + 3 * kFrameMs);
}

TEST_F(SpriteTest, PlayAfterTheEndStartsOver) {
  auto s = make({seq("fill", 1, 13, 500, 1)});
  play(*s);
  pv::rt().advance(700);
  ASSERT_EQ(count(pv::SpritePhase::Ended), 1);
  seen.clear();
  play(*s);
  pv::rt().advance(100);
  // At about 38 ms a frame, 100 ms reaches only the first few frames; a sprite still resting on
  // its end would show 13.
  EXPECT_LT(s->frame(), 13);
  EXPECT_TRUE(s->isPlaying());
  pv::rt().advance(600);
  EXPECT_EQ(count(pv::SpritePhase::Ended), 1);
}

TEST_F(SpriteTest, RemovedSpriteIsSilent) {
  int calls = 0;
  auto s = make({seq("a", 1, 4, 400, 0)});
  s->addSpriteListener([&](const pv::SpriteEvent& e) {
    ++calls;
    // Removing itself from inside its own listener must be safe.
    if (e.phase == pv::SpritePhase::Next) e.target->removeSelf();
  });
  play(*s);
  // Long enough for five passes, so a sprite that was still running would raise calls well above
  // 2.
  pv::rt().advance(2000);
  EXPECT_TRUE(s->removed());
  EXPECT_FALSE(s->isPlaying());
  EXPECT_EQ(calls, 2);  // Began, then the Next that removed it
}

}  // namespace
