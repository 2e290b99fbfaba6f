// The scene manager: handler order, overlays, removal, ownership of what scenes start.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/log.h"
#include "platform/runtime.h"

namespace {

using pv::Phase;

// Handler calls in the order they happen, written as scene name, colon, handler. It is global
// because the manager builds the scenes through factories that take no arguments. Tests clear it
// midway to look at later steps alone.
std::vector<std::string> gLog;

// A scene that logs its handlers, keeps a cover like the game's screens, and runs a hook on show Did.
class LogScene : public pv::Scene {
 public:
  // Adds the parameter n to the log entry when there is one, so "create2" and "create1" tell which
  // options a scene was built from. The cover belongs to the view and starts hidden.
  void create(const pv::Params& p) override {
    gLog.push_back(name() + ":create" + (p.has("n") ? std::to_string(static_cast<int>(p.get("n"))) : ""));
    cover = pv::newRect(240, 160, 480, 320, &view());
    cover->isVisible = false;
  }
  // Will switches on the parent's cover and Did runs the hook. The parent may be null or of
  // another class; the cast then gives null and no cover is touched.
  void show(Phase ph, pv::Scene* parent) override {
    gLog.push_back(name() + ":show" + (ph == Phase::Will ? "Will" : "Did"));
    if (ph == Phase::Will) {
      if (auto* p = dynamic_cast<LogScene*>(parent)) p->cover->isVisible = true;
    } else if (onShown) {
      onShown(*this);
    }
  }
  // The mirror of show: the parent's cover goes off at Will, before a slide out has ended. When
  // one overlay replaces another, the new one's show turns it on again.
  void hide(Phase ph, pv::Scene* parent) override {
    gLog.push_back(name() + ":hide" + (ph == Phase::Will ? "Will" : "Did"));
    if (ph == Phase::Will)
      if (auto* p = dynamic_cast<LogScene*>(parent)) p->cover->isVisible = false;
  }
  void destroy() override { gLog.push_back(name() + ":destroy"); }
  pv::Ref<pv::RectShape> cover;
  // Lets a test act from inside a handler, at the point where the scene is fully shown.
  std::function<void(LogScene&)> onShown;
};

class SceneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    pv::resetRuntime();
    gLog.clear();
    // Registering stores a factory; a scene is built when it is entered, which is why create shows
    // up in the logs.
    for (const char* n : {"game", "game_station_1", "minigame", "ov_dialog", "ov_end_level"})
      sm().registerScene(n, [] { return std::make_unique<LogScene>(); });
  }
  void TearDown() override { pv::resetRuntime(); }
  pv::SceneManager& sm() { return pv::rt().scenes; }
  // Null when the scene is not loaded, so tests that expect it to be gone ask the manager
  // directly.
  LogScene* scene(const std::string& n) { return dynamic_cast<LogScene*>(sm().getScene(n)); }
  pv::SceneOptions with(int n) {
    pv::SceneOptions o;
    o.params.num["n"] = n;
    return o;
  }
};

TEST_F(SceneTest, GotoRunsHandlersAroundTheSlideAndKeepsTheOldSceneLoaded) {
  sm().gotoScene("game");
  gLog.clear();
  pv::SceneOptions o;
  o.effect = pv::Effect::SlideLeft;
  o.time = 400;
  sm().gotoScene("minigame", o);
  // Only the first half has run: building the new scene and both Will handlers happen inside the
  // call, and the Did handlers wait for the 400 ms slide.
  EXPECT_EQ(gLog, (std::vector<std::string>{"minigame:create", "game:hideWill", "minigame:showWill"}));
  EXPECT_TRUE(sm().inTransition());
  pv::rt().transitions.cancelAll();  // a shift cancelling its transitions must not stop a slide
  // Past the end of the slide, so both Did handlers have run.
  pv::rt().advance(500);
  EXPECT_FALSE(sm().inTransition());
  EXPECT_EQ(gLog, (std::vector<std::string>{"minigame:create", "game:hideWill", "minigame:showWill", "game:hideDid",
                                            "minigame:showDid"}));
  EXPECT_EQ(sm().getSceneName(), "minigame");
  EXPECT_EQ(sm().getSceneName("previous"), "game");
  ASSERT_NE(scene("game"), nullptr);
  EXPECT_FLOAT_EQ(scene("minigame")->view().x, 0);
  // Entering it again shows it without building it anew.
  gLog.clear();
  sm().gotoScene("game");
  // Without an effect all four handlers run within the call, and create is missing because the
  // scene stayed loaded.
  EXPECT_EQ(gLog, (std::vector<std::string>{"minigame:hideWill", "game:showWill", "minigame:hideDid", "game:showDid"}));
}

TEST_F(SceneTest, OverlayReplacementHidesTheOldBeforeShowingTheNew) {
  sm().gotoScene("game");
  sm().showOverlay("ov_dialog", with(2));
  ASSERT_TRUE(scene("game")->cover->isVisible);
  gLog.clear();
  sm().showOverlay("ov_end_level", with(1));
  // The old overlay is destroyed before the new one is created, so the two do not exist together.
  EXPECT_EQ(gLog, (std::vector<std::string>{"ov_dialog:hideWill", "ov_dialog:hideDid", "ov_dialog:destroy",
                                            "ov_end_level:create1", "ov_end_level:showWill", "ov_end_level:showDid"}));
  EXPECT_TRUE(scene("game")->cover->isVisible) << "the parent's cover stays shown across a replacement";
  EXPECT_EQ(sm().getSceneName("overlay"), "ov_end_level");
  EXPECT_EQ(sm().getScene("ov_dialog"), nullptr);
}

TEST_F(SceneTest, AHiddenOverlayIsBuiltAnewFromItsNewParams) {
  sm().gotoScene("game");
  sm().showOverlay("ov_dialog", with(2));
  sm().hideOverlay(pv::Effect::SlideRight, 300);
  EXPECT_NE(sm().overlay(), nullptr) << "still sliding out";
  // Outlasts the 300 ms slide; until then the overlay still counts as present.
  pv::rt().advance(400);
  EXPECT_EQ(sm().overlay(), nullptr);
  EXPECT_FALSE(scene("game")->cover->isVisible);
  gLog.clear();
  sm().showOverlay("ov_dialog", with(1));
  // The number shows a fresh build: the first overlay was made with 2, and keeping it would leave
  // no create entry at all.
  EXPECT_EQ(gLog.front(), "ov_dialog:create1");
  EXPECT_EQ(scene("ov_dialog")->params().get("n"), 1);
}

TEST_F(SceneTest, EnteringAFullSceneDiscardsTheOverlay) {
  sm().gotoScene("game");
  sm().showOverlay("ov_dialog", with(1));
  gLog.clear();
  sm().gotoScene("game_station_1");
  // The overlay is taken down completely before the next scene is even created, and game, unlike
  // the overlay, is hidden but not destroyed.
  EXPECT_EQ(gLog, (std::vector<std::string>{"ov_dialog:hideWill", "ov_dialog:hideDid", "ov_dialog:destroy",
                                            "game_station_1:create", "game:hideWill", "game_station_1:showWill",
                                            "game:hideDid", "game_station_1:showDid"}));
  EXPECT_EQ(sm().overlay(), nullptr);
}

TEST_F(SceneTest, RemovingTheCurrentSceneUnderAnOverlay) {
  sm().gotoScene("game_station_1");
  sm().showOverlay("ov_end_level");
  int fired = 0;
  {
    // Timers started inside this block belong to the scene. The block ends before the removal so
    // that nothing later is tied to it by accident.
    pv::OwnerScope scope(scene("game_station_1")->owner());
    pv::rt().timers.performWithDelay(100, [&] { ++fired; });
  }
  // Holding the view keeps it readable after its scene is gone, so the test can ask whether it was
  // removed.
  auto viewRef = scene("game_station_1")->viewRef();
  gLog.clear();
  sm().removeScene("game_station_1");
  EXPECT_EQ(sm().getScene("game_station_1"), nullptr) << "a scene asked to go is no longer found";
  // Gives the removal time to be carried out, and passes the 100 ms at which the scene's timer
  // would have fired.
  pv::rt().advance(300);
  // A removed scene is destroyed without any hide handlers, so cleanup that must happen has to be
  // in destroy.
  EXPECT_EQ(gLog, (std::vector<std::string>{"game_station_1:destroy"}));
  EXPECT_EQ(fired, 0);
  EXPECT_TRUE(viewRef->removed());
  ASSERT_NE(sm().overlay(), nullptr);
  // The overlay outlives the scene below it, so its parent must read as null and not point at a
  // destroyed scene.
  EXPECT_EQ(sm().overlay()->parentScene(), nullptr);
  // The overlay hides safely with no parent below, and the scene is built anew on the next entry.
  sm().hideOverlay();
  gLog.clear();
  sm().gotoScene("game_station_1");
  EXPECT_EQ(gLog.front(), "game_station_1:create");
}

TEST_F(SceneTest, ASceneMayRemoveItselfAndOthersFromItsHandlers) {
  sm().gotoScene("game");
  int mapTimer = 0;
  {
    pv::OwnerScope scope(scene("game")->owner());
    // Due after 1000 ms, while the map is removed at the end of a 300 ms slide. The 5000 ms below
    // would give it time to fire if it had survived.
    pv::rt().timers.performWithDelay(1000, [&] { ++mapTimer; }, 0);
  }
  sm().registerScene("game_station_2", [] {
    auto s = std::make_unique<LogScene>();
    // Like a restaurant: once shown it frees the map.
    s->onShown = [](LogScene&) { pv::rt().scenes.removeScene("game"); };
    return s;
  });
  pv::SceneOptions o;
  o.effect = pv::Effect::SlideLeft;
  o.time = 300;
  sm().gotoScene("game_station_2", o);
  pv::rt().advance(5000);
  EXPECT_EQ(sm().getScene("game"), nullptr);
  EXPECT_EQ(mapTimer, 0);

  // A touch handler in the current scene removes that scene.
  auto btn = pv::newRect(240, 160, 100, 100, &scene("game_station_2")->view());
  btn->addTouchListener([](pv::TouchEvent&) {
    pv::rt().scenes.removeScene("game_station_2");
    return true;
  });
  pv::rt().stage.touch(pv::TouchPhase::Began, 240, 160);
  // Removals asked for inside a handler are carried out here, once the touch has been dealt with
  // and its button is no longer in use.
  pv::rt().scenes.flushDeferred();
  EXPECT_EQ(sm().getScene("game_station_2"), nullptr);
  EXPECT_EQ(sm().getSceneName(), "");
}

TEST_F(SceneTest, HandlersRunAsTheirSceneSoTheirTimersDieWithIt) {
  int fired = 0;
  sm().registerScene("busy", [&fired] {
    struct Busy : LogScene {
      int* fired = nullptr;
      void create(const pv::Params& p) override {
        LogScene::create(p);
        // No owner is named, so the timer can die with the scene only if the manager runs create
        // under that scene's owner. The lambda copies the counter's address and does not reach
        // into the scene.
        pv::rt().timers.performWithDelay(200, [f = fired] { ++*f; });
        pv::rt().addEnterFrame([f = fired](std::int64_t) { ++*f; });
      }
    };
    auto s = std::make_unique<Busy>();
    // Set before the factory returns, because create reads the pointer.
    s->fired = &fired;
    return s;
  });
  sm().gotoScene("busy");
  sm().removeScene("busy");
  // Covers the 200 ms timer and many frames; a single count would mean that one of the callbacks
  // outlived its scene.
  pv::rt().advance(1000);
  EXPECT_EQ(fired, 0);
}

TEST_F(SceneTest, UnknownNamesDoNothing) {
  std::vector<std::string> lines;
  pv::setPrintSink([&](const std::string& l) { lines.push_back(l); });
  sm().gotoScene("nowhere");
  sm().showOverlay("nothing");
  sm().removeScene("nobody");
  // The sink refers to a local vector, so it is unset before that goes out of scope.
  pv::setPrintSink(nullptr);
  EXPECT_EQ(sm().getSceneName(), "");
  // Entering or overlaying an unknown name prints a line, while removing one is silent, so callers
  // may remove a scene without checking that it exists.
  EXPECT_EQ(lines, (std::vector<std::string>{"Unknown scene: nowhere", "Unknown scene: nothing"}));
}

}  // namespace
