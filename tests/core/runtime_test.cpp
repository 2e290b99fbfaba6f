// Core pieces that run on the platform's runtime: bursts, emitter files, the cover protocol,
// giveReward, the lifecycle and notification handlers, and the sound rules.
#include <cmath>
#include <memory>

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include "core/config.h"
#include "core/globals.h"
#include "core/lib_emitter.h"
#include "core/particle_designer.h"
#include "core/scene_interface.h"
#include "core/services.h"
#include "core/sounds.h"
#include "platform/device.h"
#include "platform/gamenetwork.h"
#include "platform/lifecycle.h"
#include "platform/log.h"
#include "platform/chrome.h"
#include "platform/notifications.h"
#include "platform/runtime.h"
#include "platform/services.h"
#include "test_support.h"

namespace {

// The runtime and the services are shared by the whole process, so both are reset before and after
// each test; otherwise scenes, timers, alerts or badges of one test would show up in the next.
// Time moves only when a test runs frames or advances it.
class RuntimeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    pv::resetRuntime();
    pv::resetServices();
    pv::setPrintSink([this](const std::string& line) { lines.push_back(line); });
  }
  void TearDown() override {
    // The sink captures this fixture, so it may not outlive it. Removing it first also keeps
    // prints made during the resets out of the collected lines.
    pv::setPrintSink(nullptr);
    pv::resetRuntime();
    pv::resetServices();
  }
  // Raised events and scene changes are handled in frames and not inside the call that asks for
  // them, so tests run a few frames before they look at the result.
  void frames(int n = 1) {
    for (int i = 0; i < n; ++i) pv::rt().frame();
  }
  // Matches the start of a line, for messages whose end varies, such as a path. Searching
  // backwards from position 0 can only match there, so the rest of a long line isn't scanned.
  bool printedStart(const std::string& prefix) const {
    for (const auto& l : lines)
      if (l.rfind(prefix, 0) == 0) return true;
    return false;
  }
  std::vector<std::string> lines;
};

// --- Bursts ---

TEST_F(RuntimeTest, BurstOfTwentyWhiteSquaresFliesOutAndIsRemoved) {
  auto group = pv::newGroup(&pv::rt().stage.sceneLayer());
  // The checks below rest on these numbers: 4 is the side of a square, 800 the flight time in
  // milliseconds, and the end distances of 70 to 130 lie 30 either side of 100.
  auto em = game::emitterLib().createEmitter(100, 4, 800, 1, 0);
  em->burst(*group, 240, 160, 255);
  ASSERT_EQ(group->numChildren(), game::Emitter::kBurstCount);
  std::vector<pv::DisplayObject*> squares;
  for (const auto& c : group->children()) {
    EXPECT_FLOAT_EQ(c->x, 240);
    EXPECT_FLOAT_EQ(c->y, 160);
    EXPECT_FLOAT_EQ(c->width, 4);
    EXPECT_FLOAT_EQ(c->height, 4);
    EXPECT_FLOAT_EQ(c->alpha, 1);
    EXPECT_FLOAT_EQ(c->fill.r, 1);
    EXPECT_FLOAT_EQ(c->fill.g, 1);
    EXPECT_FLOAT_EQ(c->fill.b, 1);
    squares.push_back(c.get());
  }
  // Just before the end of the flight every square is almost where it ends: 70..130 units away.
  pv::rt().advance(740);
  ASSERT_EQ(group->numChildren(), game::Emitter::kBurstCount);
  for (const auto& c : group->children()) {
    float d = std::hypot(c->x - 240, c->y - 160);
    // With 60 of the 800 ms left the squares have not quite arrived, so the lower bound allows one
    // per cent: a square bound for 70 may still be at 69.3. They come from inside, so the upper
    // bound needs no slack.
    EXPECT_GE(d, 70 * 0.99f);
    EXPECT_LE(d, 130.0f);
    EXPECT_LT(c->alpha, 0.05f);
  }
  // This brings the total to 840 ms, past the flight time of 800, when each square has to have
  // removed itself from the group.
  pv::rt().advance(100);
  EXPECT_EQ(group->numChildren(), 0);
}

TEST_F(RuntimeTest, EmitRespectsActivationAndAPointAtZero) {
  auto group = pv::newGroup(&pv::rt().stage.sceneLayer());
  auto em = game::emitterLib().createEmitter(100, 4, 800, 1, 0);
  struct Step { const char* what; void (*act)(game::Emitter&); std::optional<float> x; int made; };
  // The steps share one emitter and build on each other, so their order matters: the second
  // activation undoes the deactivation before it, and Destroy comes last. The first two rows tell
  // an x of 0, which is a real position, from no x at all, which makes nothing.
  const Step steps[] = {
      {"x at the left edge", [](game::Emitter&) {}, 0.0f, 1},
      {"no x", [](game::Emitter&) {}, std::nullopt, 0},
      {"deactivated", [](game::Emitter& e) { e.Deactivate(); }, 10.0f, 0},
      {"activated again", [](game::Emitter& e) { e.Activate(); }, 10.0f, 1},
      {"destroyed", [](game::Emitter& e) { e.Destroy(); }, 10.0f, 0},
  };
  for (const auto& s : steps) {
    SCOPED_TRACE(s.what);
    int before = group->numChildren();
    s.act(*em);
    em->emit(*group, s.x, 50);
    // No time passes between the steps, so particles made earlier are still in the group.
    // Comparing with the count before the step leaves just its own: the totals run 1, 1, 1, 2, 2.
    EXPECT_EQ(group->numChildren() - before, s.made);
  }
  EXPECT_FLOAT_EQ(group->child(0)->x, 0);
  // Removing the group takes particles in flight with it; nothing runs into them later.
  group->removeSelf();
  // The advance is longer than the 800 ms flight, so movements that were still pending would reach
  // their end here, after their particles are gone.
  pv::rt().advance(1000);
}

TEST_F(RuntimeTest, VecFromAngleFixedPointsDownAtZero) {
  auto em = game::emitterLib().createEmitter(100, 4, 800, 1, 0);
  struct Case { float angle; std::optional<float> len; float x, y; };
  // Screen y grows downwards and the angle starts there, so x is -sin(angle) times the length and
  // y is cos(angle) times the length: 90 degrees with length 10 gives -10, 0. Without a length, 1
  // is used. The comparison is approximate because the sine and cosine of converted degrees rarely
  // come out as exact zeros.
  const Case cases[] = {{0, 10.0f, 0, 10}, {90, 10.0f, -10, 0}, {180, 10.0f, 0, -10}, {270, 2.0f, 2, 0},
                        {0, std::nullopt, 0, 1}};
  for (const auto& c : cases) {
    auto [x, y] = em->VecFromAngleFixed(c.angle, c.len);
    EXPECT_NEAR(x, c.x, 1e-4) << c.angle;
    EXPECT_NEAR(y, c.y, 1e-4) << c.angle;
  }
}

TEST_F(RuntimeTest, EmitterFromAMissingFileShowsNothing) {
  coretest::TempDir dir;
  coretest::writeFile(dir.file("broken.json"), "{ not json");
  for (const char* file : {"no_such_confetti.json", "broken.json"}) {
    SCOPED_TRACE(file);
    // Both files report with the same prefix, so the lines of the first have to go before the
    // second is tried.
    lines.clear();
    auto group = pv::newGroup(&pv::rt().stage.sceneLayer());
    auto em = game::particleDesigner::emitterFromFile(file, dir.path());
    // A file that is missing or can't be parsed still gives an emitter, so callers can place and
    // insert the result without a check; it just never makes a particle.
    ASSERT_NE(em, nullptr);
    em->x = 240;
    em->y = 0;
    group->insert(em);
    pv::rt().advance(500);
    EXPECT_EQ(em->particleCount(), 0);
    EXPECT_TRUE(printedStart("emitterFromFile: "));
    group->removeSelf();
  }
}

TEST_F(RuntimeTest, EmitterFromAValidFileEmits) {
  coretest::TempDir dir;
  coretest::writeFile(dir.file("c.json"),
                      R"({"maxParticles":50,"particleLifespan":1,"speed":50,"duration":-1,"startParticleSize":4})");
  auto em = game::particleDesigner::emitterFromFile("c.json", dir.path());
  pv::rt().stage.sceneLayer().insert(em);
  pv::rt().advance(300);
  EXPECT_GT(em->particleCount(), 0);
  em->removeSelf();
}

// --- Scene interface and cover protocol ---

struct Journal {
  std::vector<std::string> events;
  void add(const std::string& e) { events.push_back(e); }
};
// The scene manager builds the scenes through factories and owns them, so a test has no object to
// hand its log to. They write through this pointer instead, which must be set whenever one of
// these scenes can be called.
Journal* journal = nullptr;

class CoveredScene : public game::GameScene {
 public:
  explicit CoveredScene(bool cover) : cover_(cover) {}
  bool hasCover() const override { return cover_; }
  void showCover() override { journal->add("showCover"); covered = true; }
  void hideCover() override { journal->add("hideCover"); covered = false; }
  bool hasUpdateText() const override { return true; }
  void updateText() override { journal->add("updateText"); }
  // Static because the tests never hold the scene object itself; they read the state of the cover
  // through the class. It outlives a test, so SetUp puts it back to false.
  static inline bool covered = false;

 private:
  bool cover_;
};

class TestOverlay : public game::Overlay {
 public:
  explicit TestOverlay(std::string tag, bool reward = false) : tag_(std::move(tag)), reward_(reward) {}
  void create(const pv::Params& p) override { journal->add(tag_ + " create " + p.getStr("which")); }
  void destroy() override { journal->add(tag_ + " destroy"); }
  // Both kinds of overlay share this class, and this answer decides whether a reward may be handed
  // to one: the two shops say yes, the plain overlays no.
  bool hasGetReward() const override { return reward_; }
  void getReward() override { journal->add(tag_ + " getReward"); }

 protected:
  void onShow(pv::Phase ph, pv::Scene*) override { journal->add(tag_ + (ph == pv::Phase::Will ? " willShow" : " didShow")); }
  void onHide(pv::Phase ph, pv::Scene*) override { journal->add(tag_ + (ph == pv::Phase::Will ? " willHide" : " didHide")); }

 private:
  std::string tag_;
  bool reward_;
};

class SceneTest : public RuntimeTest {
 protected:
  void SetUp() override {
    // The base set-up resets the runtime, so it has to come before the scenes are registered with
    // it.
    RuntimeTest::SetUp();
    journal = &log;
    CoveredScene::covered = false;
    auto& sm = pv::rt().scenes;
    sm.registerScene("game", [] { return std::make_unique<CoveredScene>(true); });
    sm.registerScene("minigame", [] { return std::make_unique<CoveredScene>(false); });
    sm.registerScene("ov_a", [] { return std::make_unique<TestOverlay>("A"); });
    sm.registerScene("ov_b", [] { return std::make_unique<TestOverlay>("B"); });
    sm.registerScene("ov_shop_coins", [] { return std::make_unique<TestOverlay>("coins", true); });
    sm.registerScene("ov_shop_gems", [] { return std::make_unique<TestOverlay>("gems", true); });
  }
  void TearDown() override {
    // The reset may still destroy scenes, and a TestOverlay writes to the journal when it is
    // destroyed. The pointer is therefore cleared only after the base tear-down.
    RuntimeTest::TearDown();
    journal = nullptr;
  }
  void show(const std::string& name, const std::string& which = "") {
    pv::SceneOptions o;
    o.params.str["which"] = which;
    pv::rt().scenes.showOverlay(name, o);
    frames(3);
  }
  // Gives the position of the first match, or -1 when the event never happened. As -1 is less than
  // any position, a check that one event came before another also needs proof that the earlier one
  // took place.
  int indexOf(const std::string& e) const {
    auto it = std::find(log.events.begin(), log.events.end(), e);
    return it == log.events.end() ? -1 : static_cast<int>(it - log.events.begin());
  }
  Journal log;
};

TEST_F(SceneTest, OverlaysDimTheSceneBelowWhileTheyShow) {
  pv::rt().scenes.gotoScene("game");
  frames(2);
  show("ov_a", "1");
  EXPECT_TRUE(CoveredScene::covered);
  ASSERT_GE(indexOf("showCover"), 0);
  // The scene below has to be dimmed before the overlay begins to appear. The assertion above
  // rules out a position of -1, which would pass this comparison as well.
  EXPECT_LT(indexOf("showCover"), indexOf("A willShow"));

  // Replacing the overlay: the first is discarded, the cover stays.
  show("ov_b", "2");
  EXPECT_TRUE(CoveredScene::covered);
  EXPECT_GE(indexOf("A destroy"), 0);
  EXPECT_GE(indexOf("B create 2"), 0);

  log.events.clear();
  pv::rt().scenes.hideOverlay();
  frames(3);
  EXPECT_FALSE(CoveredScene::covered);
  // The log was cleared and the cover is off again, so hideCover did run and its position here is
  // a real one: the dimming ends before the overlay starts to go.
  EXPECT_LT(indexOf("hideCover"), indexOf("B willHide"));

  // Shown again, an overlay is built anew from its new parameters.
  show("ov_a", "3");
  // The log now holds nothing from the first showing, and the 3 proves that the new parameters
  // arrived; an overlay kept from before would not have run create again.
  EXPECT_GE(indexOf("A create 3"), 0);
}

TEST_F(SceneTest, NoCoverCallsAboveASceneWithoutCover) {
  pv::rt().scenes.gotoScene("minigame");
  frames(2);
  show("ov_a");
  pv::rt().scenes.hideOverlay();
  frames(3);
  EXPECT_EQ(indexOf("showCover"), -1);
  EXPECT_EQ(indexOf("hideCover"), -1);
  EXPECT_EQ(game::findScene("nothing"), nullptr);
}

TEST_F(SceneTest, GiveRewardGoesToTheLoadedShopThenTheMap) {
  struct Case { const char* shop; std::string expected; };
  const Case cases[] = {{"ov_shop_coins", "coins getReward"}, {"ov_shop_gems", "gems getReward"}, {nullptr, ""}};
  pv::rt().scenes.gotoScene("game");
  frames(2);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.shop ? c.shop : "no shop");
    if (c.shop) show(c.shop);
    log.events.clear();
    game::videoAdListener("adsRequest", pv::kAdWatchedMessage);
    std::vector<std::string> expected;
    if (!c.expected.empty()) expected.push_back(c.expected);
    expected.push_back("updateText");
    // The whole log is compared, so both the order and the absence of anything else count: first
    // the loaded shop's getReward, then the updateText of the game scene. With no shop loaded, the
    // scene's text is still refreshed.
    EXPECT_EQ(log.events, expected);
    EXPECT_TRUE(printedStart("Received event from Library plugin (adsRequest): videoWatched"));
    if (c.shop) {
      // The shop has to be gone before the next case, or the last one, which expects no getReward,
      // would still find it.
      pv::rt().scenes.hideOverlay();
      frames(3);
    }
  }
  // Any other message of the service gives nothing.
  log.events.clear();
  game::videoAdListener("adsRequest", "closed");
  EXPECT_TRUE(log.events.empty());
}

// --- Lifecycle and notifications ---

TEST_F(RuntimeTest, EachSuspendReplacesTheFreeSpinReminder) {
  game::whichPlatform = "iPhone OS";
  game::gameService = "gamecenter";
  game::registerServiceListeners();
  frames(2);  // the start event
  pv::raiseSystemEvent(pv::SystemEventType::ApplicationSuspend);
  frames(2);
  // Stands for time spent away from the game. The badge set next must be cleared by the resume
  // that follows.
  pv::rt().advance(5000);
  pv::setBadge(3);
  pv::raiseSystemEvent(pv::SystemEventType::ApplicationResume);
  frames(2);
  EXPECT_EQ(pv::badge(), 0);
  pv::rt().advance(7000);
  pv::raiseSystemEvent(pv::SystemEventType::ApplicationSuspend);
  // Due on the wall clock, which the 5 s away above moved past game time.
  std::int64_t suspendAt = pv::rt().clock.epochMs();
  frames(2);
  auto pending = pv::pendingNotifications();
  // Two suspends have happened by now, and one reminder is left: the one from the first was
  // withdrawn instead of piling up. The due time below shows that the later one stayed.
  ASSERT_EQ(pending.size(), 1u);
  EXPECT_EQ(pending[0].def.alert, "You've earned a FREE SPIN in Pantovia! Redeem it now?");
  EXPECT_EQ(pending[0].def.badge, 1);
  EXPECT_EQ(pending[0].def.sound, "alarm.caf");
  EXPECT_GE(pending[0].dueMs, suspendAt + 86400 * 1000);
  EXPECT_LE(pending[0].dueMs, suspendAt + 86400 * 1000 + 200);
}

TEST_F(RuntimeTest, GameNetworkSignInFollowsOnlyOnAndroid) {
  struct Case { const char* platform; const char* name; const char* provider; bool succeeds; bool login; };
  const Case cases[] = {{"android", "Android", "google", true, true},
                        {"ios", "iPhone OS", "gamecenter", true, false},
                        {"android", "Android", "google", false, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.name) + (c.succeeds ? " ok" : " fail"));
    pv::resetServices();
    pv::resetRuntime();
    ASSERT_TRUE(pv::setPlatform(c.platform));
    // The outcome of the sign-in has to be chosen before the listeners are registered and the
    // frames run, because the start event already triggers the first init.
    pv::setGameNetworkSucceeds(c.succeeds);
    game::whichPlatform = c.name;
    game::gameService = c.provider;
    game::registerServiceListeners();
    frames(5);
    pv::raiseSystemEvent(pv::SystemEventType::ApplicationSuspend);
    frames(2);
    pv::raiseSystemEvent(pv::SystemEventType::ApplicationResume);
    frames(5);
    int inits = 0, logins = 0;
    for (const auto& call : pv::gameNetworkCalls()) {
      if (call == std::string("init ") + c.provider) ++inits;
      if (call.rfind("login", 0) == 0) {
        ++logins;
        EXPECT_EQ(call, "login userInitiated");
      }
    }
    EXPECT_EQ(inits, 2);  // start and resume
    // Each successful init on Android is followed by one login, so start and resume make 2. The
    // last case still counts two inits but no login, which shows that the login waits for the init
    // to succeed.
    EXPECT_EQ(logins, c.login ? 2 : 0);
  }
}

TEST_F(RuntimeTest, NotificationsWhileRunning) {
  game::registerServiceListeners();
  frames(2);
  pv::setBadge(4);
  pv::NotificationEvent remote;
  remote.type = "remote";
  remote.alert = "ignored";
  // A remote notification must leave things as they are: no alert, and the badge stays at 4. The
  // local one further down clears the badge and shows its text, so the type alone decides.
  pv::deliverNotification(remote);
  frames(2);
  EXPECT_FALSE(pv::alertShowing());
  EXPECT_EQ(pv::badge(), 4);

  pv::NotificationEvent local;
  local.type = "local";
  local.alert = "Spin now!";
  pv::deliverNotification(local);
  frames(2);
  EXPECT_EQ(pv::badge(), 0);
  ASSERT_TRUE(pv::alertShowing());
  auto a = pv::currentAlert();
  EXPECT_EQ(a.title, "Pantovia");
  EXPECT_EQ(a.message, "Spin now!");
  EXPECT_EQ(a.buttons, std::vector<std::string>{"OK"});
  EXPECT_EQ(pv::answerAlert(1), "");
}

TEST_F(RuntimeTest, DelegateEventShowsItsAlert) {
  game::registerDelegateListener();
  pv::dispatchAppEvent("delegate");
  frames(2);
  ASSERT_TRUE(pv::alertShowing());
  EXPECT_EQ(pv::currentAlert().title, "Event dispatched from didLoadMain:");
  EXPECT_EQ(pv::currentAlert().message, "of type: delegate");
}

TEST_F(RuntimeTest, DateKeyHasNoSeparatorsOrLeadingZeros) {
  // The key and the UTC text can only be compared for the same day when the local zone is UTC; at
  // 23:59 a zone further east would already be on the next date.
  setenv("TZ", "UTC", 1);
  tzset();
  struct Case { const char* when; const char* key; const char* utc; };
  // Month, day and year are joined without padding, so 9 October 2027 becomes 10, 9, 2027 and then
  // 1092027, while the UTC text keeps its zeros. Two of the times lie close to midnight, where a
  // slip in the zone would change the day.
  const Case cases[] = {{"2027-01-03T10:00:00", "132027", "2027-01-03"},
                        {"2026-12-25T23:59:00", "12252026", "2026-12-25"},
                        {"2027-10-09T00:00:01", "1092027", "2027-10-09"}};
  for (const auto& c : cases) {
    std::int64_t ms = 0;
    ASSERT_TRUE(pv::parseLocalDateTime(c.when, ms));
    pv::rt().clock.setEpochStartMs(ms - pv::rt().clock.nowMs());
    EXPECT_EQ(game::dateKey(), c.key);
    EXPECT_EQ(game::utcDateText(), c.utc);
  }
}

}  // namespace

namespace {

// A short silent WAV: the mixer recognises the format by its content, whatever the file is called.
std::string silentWav(int ms) {
  // For 300 ms this gives 22050 * 300 / 1000 = 6615 samples, or 13230 bytes at two bytes each. The
  // product is worked out in int, so the length has to stay below about 97 seconds.
  const int rate = 22050, samples = rate * ms / 1000;
  std::string w;
  // WAV numbers are stored lowest byte first. Shifting the bytes out one by one gives that order
  // whatever the machine's own is.
  auto u32 = [&](std::uint32_t v) { for (int i = 0; i < 4; ++i) w.push_back(static_cast<char>((v >> (8 * i)) & 0xff)); };
  auto u16 = [&](std::uint16_t v) { for (int i = 0; i < 2; ++i) w.push_back(static_cast<char>((v >> (8 * i)) & 0xff)); };
  w += "RIFF";
  // The size counts everything after this field: 4 bytes for WAVE, 24 for the format chunk, 8 for
  // the data chunk's header, then the samples. For 300 ms that is 36 + 13230 = 13266.
  u32(36 + static_cast<std::uint32_t>(samples) * 2);
  w += "WAVEfmt ";
  // In order: a 16-byte format chunk, plain PCM, one channel, the sample rate, bytes per second,
  // bytes per sample frame and bits per sample. The last three must agree with each other: 16 bits
  // in one channel make 2 bytes a frame.
  u32(16); u16(1); u16(1); u32(rate); u32(rate * 2); u16(2); u16(16);
  w += "data";
  u32(static_cast<std::uint32_t>(samples) * 2);
  w.append(static_cast<std::size_t>(samples) * 2, '\0');
  return w;
}

class SoundTest : public RuntimeTest {
 protected:
  void SetUp() override {
    RuntimeTest::SetUp();
    for (const char* key : {"sfx_tap", "sfx_coins", "sfx_error", "sfx_beverage", "sfx_sizzle", "sfx_wheelspin",
                            "sfx_yay", "sfx_cheer", "sfx_tryagain", "pv_menu", "pv_game"})
      coretest::writeFile(res.file(game::soundFile(key)), silentWav(300));
    // The folder has to be set and the audio opened before loadSounds looks for the files.
    // Recording is switched on as well, because the tests count and inspect the recorded calls
    // instead of listening.
    pv::rt().resourceDir = res.path();
    pv::rt().audio.open(true);
    pv::setAudioRecording(true);
    game::sounds.clear();
    game::loadSounds();
    game::availableChannel = 0;
  }
  void TearDown() override {
    pv::setAudioRecording(false);
    game::sounds.clear();
    // The switches are global and the tests here leave them off or unset, so they go back to 1 for
    // whatever runs next.
    game::sfx = 1;
    game::music = 1;
    RuntimeTest::TearDown();
  }
  // Counts the plays recorded so far, so tests compare the number before and after a call instead
  // of expecting a fixed total.
  int plays() const {
    int n = 0;
    for (const auto& r : pv::rt().audio.records()) n += r.op == "play";
    return n;
  }
  coretest::TempDir res;
};

TEST_F(SoundTest, EffectsPlayOnlyWhileTheSwitchIsOne) {
  EXPECT_EQ(game::sounds.size(), 11u);
  struct Case { std::optional<int> sfx; bool plays; };
  // Exactly 1 means on. An unset switch and a 2 are both silent, so a test for "not zero" would be
  // wrong here. A call that plays nothing returns channel 0.
  const Case cases[] = {{1, true}, {0, false}, {std::nullopt, false}, {2, false}};
  for (const auto& c : cases) {
    game::sfx = c.sfx;
    int before = plays();
    int ch = game::playSfx("sfx_tap");
    EXPECT_EQ(ch != 0, c.plays);
    EXPECT_EQ(plays() - before, c.plays ? 1 : 0);
  }
}

TEST_F(SoundTest, MusicStartStopsTheOldChannelAndLoopsOnAFreeOne) {
  game::music = 1;
  game::playMusic("pv_menu");
  int first = game::availableChannel;
  ASSERT_NE(first, 0);
  ASSERT_FALSE(pv::rt().audio.records().empty());
  EXPECT_TRUE(pv::rt().audio.isPlaying(first));
  const auto& rec = pv::rt().audio.records().back();
  EXPECT_EQ(rec.op, "play");
  // In the mixer's convention -1 means repeat without end, which is what keeps a track going until
  // it is stopped.
  EXPECT_EQ(rec.loops, -1);
  EXPECT_EQ(rec.sound, "track_pv_menu.mp3");

  game::playMusic("pv_game");
  bool stoppedFirst = false;
  for (const auto& r : pv::rt().audio.records()) stoppedFirst |= r.op == "stop" && r.channel == first;
  EXPECT_TRUE(stoppedFirst);
  // The stopped channel is free again, so the new track may land on the same one. It would then
  // rightly be playing, and silence can only be expected when the numbers differ.
  if (game::availableChannel != first) {
    EXPECT_FALSE(pv::rt().audio.isPlaying(first));
  }
  EXPECT_TRUE(pv::rt().audio.isPlaying(game::availableChannel));
  EXPECT_EQ(pv::rt().audio.records().back().sound, "track_pv_game.mp3");

  // Switched off, nothing starts.
  for (std::optional<int> off : {std::optional<int>(0), std::optional<int>()}) {
    game::music = off;
    int before = plays();
    game::playMusic("pv_menu");
    EXPECT_EQ(plays(), before);
  }
}

}  // namespace

namespace {

TEST(Config, PlatformLaysOutTheLandscapeContentArea) {
  // The smaller ratio wins: 1024 / 480 is about 2.133 and 768 / 320 is 2.4. At 2.133 the screen is
  // 360 units high, 40 more than the content, so a bar of 20 lies above and below and the screen
  // starts at y = -20. The width fits exactly, so x starts at 0.
  pv::ScreenMetrics m = pv::ScreenMetrics::letterbox(1024, 768);
  EXPECT_FLOAT_EQ(m.contentWidth, game::config::kLayoutWidth);
  EXPECT_FLOAT_EQ(m.contentHeight, game::config::kLayoutHeight);
  // Letterbox: the content area fits whole and centred; the bars share the rest.
  EXPECT_FLOAT_EQ(m.contentScale, 1024.0f / 480.0f);
  EXPECT_NEAR(m.screenOriginY, -(768.0f / m.contentScale - 320.0f) / 2, 1e-3);
  EXPECT_NEAR(m.screenOriginX, 0, 1e-3);
}

}  // namespace

namespace {

// The game's own resources: every sound key finds its file, and the confetti description plays.
TEST_F(RuntimeTest, ShippedSoundsAndConfettiLoad) {
  pv::rt().resourceDir = PANTOVIA_RESOURCES;
  pv::rt().audio.open(true);
  game::sounds.clear();
  game::loadSounds();
  ASSERT_EQ(game::sounds.size(), 11u);
  // Headless nothing is decoded: each length comes from the file's header and must be what a
  // decoder makes of the file, or channels would free at other times than in the window.
  SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_AUDIO), 0);
  ASSERT_EQ(Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024), 0);
  for (const auto& [key, id] : game::sounds) {
    EXPECT_GT(pv::rt().audio.lengthMs(id), 0) << key;
    Mix_Chunk* decoded = Mix_LoadWAV((std::string(PANTOVIA_RESOURCES) + "/" + game::soundFile(key)).c_str());
    ASSERT_NE(decoded, nullptr) << key;
    // The mixer converts each file to the format opened above, 16-bit stereo, which is 4 bytes a
    // frame: 176400 bytes are 44100 frames, or 1000 ms. Multiplying before the last division keeps
    // the milliseconds, and 64 bits keep the product from overflowing.
    EXPECT_EQ(pv::rt().audio.lengthMs(id), std::int64_t(decoded->alen) / 4 * 1000 / 44100) << key;
    Mix_FreeChunk(decoded);
  }
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  game::sounds.clear();

  // No folder is passed this time, so the file is looked up in the resource folder set at the top
  // of the test.
  auto em = game::particleDesigner::emitterFromFile("confetti.json");
  pv::rt().stage.sceneLayer().insert(em);
  pv::rt().advance(500);
  EXPECT_GT(em->particleCount(), 0);
  EXPECT_FALSE(printedStart("emitterFromFile: "));
  em->removeSelf();
}

}  // namespace
