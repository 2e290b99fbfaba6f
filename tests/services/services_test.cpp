/*
 * Exercises the simulated platform services: alerts, store, lifecycle, notifications, ads, device
 * options and game network. A test calls a service or feeds it a script line, option or SDL event,
 * then steps the runtime and compares what the listeners recorded. Store and game network answers
 * are held until a later frame, so the tests check that nothing arrives inside the call and then
 * advance. Service state is shared, which is why loops over several setups reset the services
 * before each round.
 */
#include <SDL.h>

#include "fixture.h"
#include "platform/ads.h"
#include "platform/device.h"
#include "platform/gamenetwork.h"
#include "platform/lifecycle.h"
#include "platform/chrome.h"
#include "platform/notifications.h"
#include "platform/options.h"
#include "platform/renderer.h"
#include "platform/script.h"
#include "platform/store.h"
#include "platform/window_loop.h"

namespace {

class ServicesTest : public PlatformTest {
 protected:
  // The base runtime is set up before the options are registered. Registration outlasts
  // resetServices(), as the tests below reset and then parse again.
  void SetUp() override {
    PlatformTest::SetUp();
    pv::registerServiceOptions();
  }
  // Returns 0 when the script ran through and 2 when a line was refused.
  int script(const std::string& text) { return pv::scriptRunner().runText(text, "test"); }
};

TEST_F(ServicesTest, AlertsPrintAndAreAnsweredByScript) {
  // Callbacks get the button number counted from 1. The second alert adds 10, so its answer shows
  // as 11 and cannot be mistaken for one from the first.
  std::vector<int> answers;
  pv::showAlert("Pantovia", "Would you like to watch a video ad in exchange for 150 coins?", {"Yes", "No"},
                [&](int b) { answers.push_back(b); });
  // A second alert waits for the first.
  pv::showAlert("Pantovia", "Thank you for your purchase!", {"OK"}, [&](int b) { answers.push_back(10 + b); });
  EXPECT_TRUE(printed("ALERT Pantovia | Would you like to watch a video ad in exchange for 150 coins? | Yes | No"));
  EXPECT_FALSE(printed("ALERT Pantovia | Thank you for your purchase! | OK"));
  EXPECT_EQ(script("alert 2\n"), 0);
  EXPECT_EQ(answers, std::vector<int>{2});
  // Answering the first alert is what opens, and so prints, the waiting one.
  EXPECT_TRUE(printed("ALERT Pantovia | Thank you for your purchase! | OK"));
  // A refused answer leaves the alert open, so the next line can still close it.
  EXPECT_EQ(script("alert 2\n"), 2);  // the open alert has one button
  EXPECT_EQ(script("alert 1\n"), 0);
  EXPECT_EQ(answers, (std::vector<int>{2, 11}));
  EXPECT_FALSE(pv::alertShowing());
  EXPECT_EQ(script("alert 1\n"), 2);  // none open
}

// In the window the alert is drawn and its buttons take taps; the purchase sheet is such an alert.
TEST_F(ServicesTest, WindowAlertButtonsAndPurchaseSheet) {
  // With headless off, alerts become groups in the chrome layer instead of printed lines.
  pv::rt().headless = false;
  // Finds the open alert by name and taps the middle of button n. Removed alerts are skipped
  // because they may still be among the layer's children when a new one opens.
  auto tapButton = [](int n) {
    pv::Group* view = nullptr;
    for (auto& c : pv::rt().stage.chromeLayer().children())
      if (c->name == "alert" && !c->removed()) view = static_cast<pv::Group*>(c.get());
    ASSERT_NE(view, nullptr);
    for (auto& c : view->children()) {
      if (c->name != "alert_button_" + std::to_string(n)) continue;
      pv::Bounds b = c->contentBounds();
      float x = (b.xMin + b.xMax) / 2, y = (b.yMin + b.yMax) / 2;
      pv::rt().stage.touch(pv::TouchPhase::Began, x, y);
      pv::rt().stage.touch(pv::TouchPhase::Ended, x, y);
      // Leaves at once, since the tap may close the alert whose children are being walked.
      return;
    }
    FAIL() << "no button " << n;
  };
  int answer = 0;
  pv::showAlert("Pantovia", "Transaction cancelled.", {"OK", "Retry"}, [&](int b) { answer = b; });
  for (const auto& l : lines) EXPECT_NE(l.rfind("ALERT", 0), 0u) << "the window draws alerts instead of printing them";
  tapButton(2);
  EXPECT_EQ(answer, 2);
  EXPECT_FALSE(pv::alertShowing());

  std::vector<std::string> states;
  pv::store().init("apple", [&](const pv::StoreTransaction& t) { states.push_back(t.state); });
  pv::store().purchase("p.iap1");
  ASSERT_TRUE(pv::alertShowing());
  tapButton(2);  // Cancel
  // The sheet names what is bought and its price, not the product id.
  pv::store().setProductTitle("p.iap2", "8,000 coins");
  pv::store().purchase("p.iap2");
  EXPECT_EQ(pv::currentAlert().message, "Buy 8,000 coins for $2.99?\n(Simulated store: nothing is charged.)");
  tapButton(1);  // Buy
  // Both outcomes are already decided by the taps, yet the listener hears of them only in the next
  // frame, in the order of purchase.
  EXPECT_TRUE(states.empty());
  pv::rt().frame();
  EXPECT_EQ(states, (std::vector<std::string>{"cancelled", "purchased"}));
}

TEST_F(ServicesTest, AlertAndIndicatorHoldTouchesBack) {
  int taps = 0;
  auto r = pv::newRect(240, 160, 100, 100, &pv::rt().stage.sceneLayer());
  r->addTapListener([&](pv::TouchEvent&) {
    ++taps;
    return true;
  });
  auto tap = [] {
    pv::rt().stage.touch(pv::TouchPhase::Began, 240, 160);
    pv::rt().stage.touch(pv::TouchPhase::Ended, 240, 160);
  };
  pv::showActivityIndicator();
  tap();
  // This alert has no buttons, so the test closes it by its id. The indicator is still up
  // afterwards and must block the third tap by itself.
  pv::AlertId id = pv::showAlert("t", "m", {});
  tap();
  pv::cancelAlert(id);
  tap();
  EXPECT_EQ(taps, 0);
  pv::hideActivityIndicator();
  tap();
  // The same tap now counts, which shows that the earlier ones were held back and did not merely
  // miss the rectangle.
  EXPECT_EQ(taps, 1);
}

TEST_F(ServicesTest, StoreOutcomesReachTheListenerOnceLaterInOrder) {
  std::vector<pv::StoreTransaction> got;
  ASSERT_TRUE(pv::store().init("apple", [&](const pv::StoreTransaction& t) { got.push_back(t); }));
  // Outcomes queue up and each purchase takes one: the first three get cancelled, failed and
  // restored, and the fourth, with the queue empty, gets the default, purchased.
  ASSERT_EQ(script("store-next cancelled\nstore-next failed\nstore-next restored\n"), 0);
  // An unknown outcome is refused and adds nothing to the queue; otherwise the fourth purchase
  // would not end as purchased.
  EXPECT_EQ(script("store-next refunded\n"), 2);
  for (int i = 1; i <= 4; ++i) pv::store().purchase("com.example.iap" + std::to_string(i));
  EXPECT_TRUE(got.empty()) << "an answer arrived inside the call";
  pv::rt().frame();
  ASSERT_EQ(got.size(), 4u);
  const char* states[] = {"cancelled", "failed", "restored", "purchased"};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(got[i].state, states[i]);
    EXPECT_EQ(got[i].productIdentifier, "com.example.iap" + std::to_string(i + 1));
  }
  EXPECT_FALSE(got[1].errorType.empty());
  EXPECT_FALSE(got[1].errorString.empty());
  // A further second passes to show that no transaction is delivered twice.
  pv::rt().advance(1000);
  EXPECT_EQ(got.size(), 4u);

  // Consuming what was bought answers "consumed", later; consuming it again fails.
  got.clear();
  // Product 4 is the one that ended as purchased. Both requests are made before any answer, so the
  // second must fail because the first has used the purchase up.
  pv::store().consumePurchase({"com.example.iap4"});
  pv::store().consumePurchase({"com.example.iap4"});
  EXPECT_TRUE(got.empty());
  pv::rt().frame();
  ASSERT_EQ(got.size(), 2u);
  EXPECT_EQ(got[0].state, "consumed");
  EXPECT_EQ(got[1].state, "failed");
}

TEST_F(ServicesTest, ProductAnswersFollowTheCatalog) {
  // A null option stands for the default catalog. Valid products come back in the order asked for,
  // not that of the catalog: "p.iap5,p.iap2" still gives iap2 before iap5.
  struct Case {
    const char* option;
    std::vector<std::string> valid;
  } cases[] = {
      {nullptr, {"p.iap1", "p.iap2", "p.iap5"}},
      {"--store-catalog=p.iap5,p.iap2", {"p.iap2", "p.iap5"}},
      {"--store-catalog=none", {}},
      {"--offline", {}},
  };
  for (const auto& c : cases) {
    // Drops the option set by the previous case, so each case starts from the defaults.
    pv::resetServices();
    if (c.option) {
      // The parser is given an option and its value as separate words, so "--store-catalog=none"
      // is split into "--store-catalog" and "none", while "--offline" stays a single word.
      std::string opt = c.option, arg;
      if (auto eq = opt.find('='); eq != std::string::npos) {
        arg = opt.substr(eq + 1);
        opt = opt.substr(0, eq);
      }
      std::vector<std::string> words{"pantovia", opt};
      if (!arg.empty()) words.push_back(arg);
      // The pointers lead into the strings of words, so that list must be complete before they are
      // taken and must outlive the parse.
      std::vector<char*> argv;
      for (auto& w : words) argv.push_back(w.data());
      ASSERT_TRUE(pv::options().parse(static_cast<int>(argv.size()), argv.data())) << c.option;
    }
    pv::store().init("google", [](const pv::StoreTransaction&) {});
    int answers = 0;
    pv::ProductsEvent ev;
    pv::store().loadProducts({"p.iap1", "p.iap2", "p.iap5"}, [&](const pv::ProductsEvent& e) {
      ++answers;
      ev = e;
    });
    EXPECT_EQ(answers, 0);
    pv::rt().advance(500);
    // One answer comes in every case, also offline, where all three products are reported as
    // invalid.
    EXPECT_EQ(answers, 1);
    std::vector<std::string> ids;
    for (auto& p : ev.products) ids.push_back(p.productIdentifier);
    EXPECT_EQ(ids, c.valid) << (c.option ? c.option : "default");
    // Each product asked for lands in exactly one of the two lists, so the sizes add up to 3.
    EXPECT_EQ(ev.products.size() + ev.invalidProducts.size(), 3u);
    for (auto& p : ev.products) EXPECT_EQ(p.localizedPrice.front(), '$');
  }
  // An unknown store name is refused by the return value.
  EXPECT_FALSE(pv::store().init("amazon", {}));
}

TEST_F(ServicesTest, PurchaseUnheardByAClosedShopComesBackAtTheNextInit) {
  std::vector<std::string> first, second;
  pv::OwnerId shop = pv::newOwnerId();
  {
    // A listener added inside this scope belongs to the shop's owner id, which lets cancelOwner()
    // below silence it.
    pv::OwnerScope scope(shop);
    pv::store().init("apple", [&](const pv::StoreTransaction& t) { first.push_back(t.state); });
  }
  // Made outside the scope, and its answer is still waiting when the shop's owner is cancelled.
  pv::store().purchase("p.iap3");
  pv::rt().cancelOwner(shop);  // the shop closes before the answer arrives
  pv::rt().frame();
  EXPECT_TRUE(first.empty());
  // The transaction nobody heard was kept, so the new listener receives it although it made no
  // purchase itself.
  pv::store().init("apple",
                   [&](const pv::StoreTransaction& t) { second.push_back(t.state + " " + t.productIdentifier); });
  pv::rt().frame();
  EXPECT_EQ(second, std::vector<std::string>{"purchased p.iap3"});
}

TEST_F(ServicesTest, LifecycleStartOnceThenSuspendResumeByScript) {
  std::vector<std::string> events;
  pv::addSystemListener([&](const pv::SystemEvent& e) { events.push_back(pv::systemEventName(e.type)); });
  EXPECT_TRUE(events.empty());
  // The start event is raised by the first frame, not by adding the listener, so listeners added
  // before that frame hear it.
  pv::rt().frame();
  EXPECT_EQ(events, std::vector<std::string>{"applicationStart"});
  // The second suspend changes nothing and raises no event, hence only one applicationSuspend in
  // the list.
  ASSERT_EQ(script("suspend\nsuspend\nwait 100\nresume\nwait 100\n"), 0);
  EXPECT_EQ(events, (std::vector<std::string>{"applicationStart", "applicationSuspend", "applicationResume"}));
  // The command takes no arguments, so an extra word is an error rather than being ignored.
  EXPECT_EQ(script("suspend now\n"), 2);
}

// The window: minimising suspends, restoring resumes, closing exits, with no code in the loop.
TEST_F(ServicesTest, WindowEventsDriveTheLifecycle) {
  // Starting SDL's video subsystem also starts its event subsystem, which SDL_PushEvent needs.
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
  pv::rt().headless = false;
  std::vector<std::string> events;
  pv::addSystemListener([&](const pv::SystemEvent& e) { events.push_back(pv::systemEventName(e.type)); });
  pv::rt().frame();
  auto window = [](Uint32 type, Uint8 what) {
    SDL_Event ev{};
    ev.type = type;
    ev.window.event = what;
    SDL_PushEvent(&ev);
  };
  window(SDL_WINDOWEVENT, SDL_WINDOWEVENT_MINIMIZED);
  // A repeated minimise must not raise a second suspend.
  window(SDL_WINDOWEVENT, SDL_WINDOWEVENT_MINIMIZED);
  pv::rt().frame();
  window(SDL_WINDOWEVENT, SDL_WINDOWEVENT_RESTORED);
  pv::rt().frame();
  // No frame or poll follows, so the exit has to be noticed while the event is being pushed. The
  // flush then empties the queue so that later tests do not meet these events.
  window(SDL_QUIT, 0);
  SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
  EXPECT_EQ(events, (std::vector<std::string>{"applicationStart", "applicationSuspend", "applicationResume",
                                              "applicationExit"}));
}

// The window's loop, on real time of the test's own: minimised, it steps and draws nothing while a
// minute passes (only the wall clock moves on); restored, it draws at once and goes on from where
// it stood, with no catch-up for the minute away.
TEST_F(ServicesTest, AMinimisedWindowSleepsAndGoesOnWhereItStood) {
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
  pv::rt().headless = false;
  std::vector<std::string> events;
  pv::addSystemListener([&](const pv::SystemEvent& e) { events.push_back(pv::systemEventName(e.type)); });
  SDL_Window* window = SDL_CreateWindow("test", 0, 0, 480, 320, 0);
  ASSERT_NE(window, nullptr) << SDL_GetError();
  SDL_Renderer* renderer = pv::createWindowRenderer(window);
  ASSERT_NE(renderer, nullptr) << SDL_GetError();
  {
    // The loop reads time through a lambda holding this variable by reference, so raising ticks is
    // all it takes to let time pass, and a minute costs no real waiting.
    std::uint64_t ticks = 1000;
    pv::WindowLoop loop(window, renderer, [&] { return ticks; });
    int fired = 0;
    // Due after 500 ms of game time. Only 300 ms pass before the window is minimised, so the timer
    // is still pending then and shows whether time away is counted.
    pv::rt().timers.performWithDelay(500, [&] { ++fired; });
    // Moves time on in slices of 10 ms with one turn of the loop for each, and requires the loop
    // to keep going.
    auto run = [&](int ms) {
      for (int t = 0; t < ms; t += 10) {
        ticks += 10;
        ASSERT_TRUE(loop.turn(0));
      }
    };
    auto windowEvent = [](Uint8 what) {
      SDL_Event ev{};
      ev.type = SDL_WINDOWEVENT;
      ev.window.event = what;
      SDL_PushEvent(&ev);
    };
    run(300);
    // At 30 frames a second, 300 ms hold nine frames; eight allows for one not yet due.
    EXPECT_GE(pv::rt().frameCount(), 8);
    // Snapshots taken just before minimising. Everything after the minute away is measured against
    // them.
    const std::int64_t frames = pv::rt().frameCount(), game = pv::rt().clock.nowMs(),
                       wall = pv::rt().clock.epochMs(), drawn = loop.framesDrawn();
    windowEvent(SDL_WINDOWEVENT_MINIMIZED);
    run(60000);
    EXPECT_EQ(pv::rt().frameCount(), frames);
    EXPECT_EQ(pv::rt().clock.nowMs(), game);
    EXPECT_EQ(loop.framesDrawn(), drawn) << "nothing drawn while away";
    // The wall clock may trail by one 10 ms slice: 60000 - 10 = 59990.
    EXPECT_GE(pv::rt().clock.epochMs(), wall + 59990);
    EXPECT_EQ(fired, 0);
    EXPECT_EQ(events, (std::vector<std::string>{"applicationStart", "applicationSuspend"}));

    windowEvent(SDL_WINDOWEVENT_RESTORED);
    // A single slice is shorter than a frame, so the drawing expected here is caused by the return
    // itself and not by a frame falling due.
    ticks += 10;
    ASSERT_TRUE(loop.turn(0));
    EXPECT_EQ(loop.framesDrawn(), drawn + 1) << "drawn at once on the return";
    EXPECT_LE(pv::rt().frameCount(), frames + 1) << "the minute away is not caught up";
    EXPECT_EQ(events.back(), "applicationResume");
    EXPECT_GE(pv::rt().clock.epochMs(), wall + 60000);
    run(300);
    // Game time since the timer was set is about 300 + 10 + 300 = 610 ms, past its 500 ms. It
    // fires once, and only now, because the minute away did not count.
    EXPECT_EQ(fired, 1);
    // The expected 310 ms are the 10 ms turn and the 300 ms run. The margin of 40 covers one frame
    // of about 33 ms, the step in which game time moves.
    EXPECT_NEAR(static_cast<double>(pv::rt().clock.nowMs() - game), 310, 40);

    // Hidden is away too, shown is back; a closed window ends the loop.
    windowEvent(SDL_WINDOWEVENT_HIDDEN);
    run(1000);
    EXPECT_EQ(events.back(), "applicationSuspend");
    // Read after the hidden second, so the check below measures only the 100 ms since the window
    // was shown again.
    const std::int64_t hiddenAt = pv::rt().clock.nowMs();
    windowEvent(SDL_WINDOWEVENT_SHOWN);
    run(100);
    EXPECT_EQ(events.back(), "applicationResume");
    EXPECT_NEAR(static_cast<double>(pv::rt().clock.nowMs() - hiddenAt), 100, 40);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    // A turn returns false once it meets the quit event, which is how the caller learns to stop.
    EXPECT_FALSE(loop.turn(0));
  }
  // The loop's scope has ended by now, so it is gone before the renderer and window it was given
  // are destroyed, the renderer first.
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
}

TEST_F(ServicesTest, NotificationsArriveWhenDueOrAtResume) {
  std::vector<std::string> got;
  pv::addNotificationListener([&](const pv::NotificationEvent& e) { got.push_back(e.type + ":" + e.alert); });
  // The first field is the delay in seconds. This one is due at 2000 ms, between the checks at
  // 1900 and 2100 ms.
  pv::scheduleNotification({2, "soon", 1, "alarm.caf"});
  pv::NotificationId later = pv::scheduleNotification({5, "later", 1, "alarm.caf"});
  pv::rt().advance(1900);
  EXPECT_TRUE(got.empty());
  pv::rt().advance(200);
  EXPECT_EQ(got, std::vector<std::string>{"local:soon"});
  pv::cancelNotification(later);
  // The clock reaches 7100 ms, well past the 5000 ms of the cancelled one, and nothing more is
  // heard.
  pv::rt().advance(5000);
  EXPECT_EQ(got.size(), 1u);

  // Falling due in the background: the badge shows and the app hears of it on return.
  pv::cancelAllNotifications();
  // Raised directly, without a script or window. The clock can still be advanced while suspended,
  // which lets a notification fall due in the background.
  pv::raiseSystemEvent(pv::SystemEventType::ApplicationSuspend);
  pv::scheduleNotification({10, "You've earned a FREE SPIN in Pantovia! Redeem it now?", 1, "alarm.caf"});
  ASSERT_EQ(pv::pendingNotifications().size(), 1u);
  // Due times are kept on the wall clock in milliseconds, so 10 seconds become 10000 added to the
  // present epoch time.
  EXPECT_EQ(pv::pendingNotifications()[0].dueMs, pv::rt().clock.epochMs() + 10000);
  pv::rt().advance(10100);
  EXPECT_EQ(pv::badge(), 1);
  // The badge is already up, but the listener's count is unchanged until the app resumes.
  EXPECT_EQ(got.size(), 1u);
  pv::raiseSystemEvent(pv::SystemEventType::ApplicationResume);
  pv::rt().frame();
  ASSERT_EQ(got.size(), 2u);
  EXPECT_EQ(got[1], "local:You've earned a FREE SPIN in Pantovia! Redeem it now?");

  ASSERT_EQ(script("notify remote hello there\nnotify local Come back\nwait 50\n"), 0);
  // Unlike the scheduled ones, these carry no delay. The two commands add one event each, in
  // script order, and the rest of the line becomes the text.
  EXPECT_EQ(got.size(), 4u);
  EXPECT_EQ(got[2], "remote:hello there");
  EXPECT_EQ(got[3], "local:Come back");
  EXPECT_EQ(script("notify push hi\n"), 2);
}

TEST_F(ServicesTest, AdsOfBothFormsCloseAfterTheirTime) {
  pv::setAdDurationMs(1000);
  std::vector<std::string> heard;
  pv::videoAdsInit([&](const pv::AdEvent& e) { heard.push_back(e.kind + ":" + e.message); });
  pv::videoAdsShowRewardedVideo();
  pv::videoAdsShowInterstitial();  // dropped while the video shows
  EXPECT_TRUE(pv::adShowing());
  EXPECT_TRUE(printed("AD rewardedVideo"));
  // Ads close by the runtime's clock: 1200 ms is past the 1000 ms set above.
  pv::rt().advance(1200);
  EXPECT_FALSE(pv::adShowing());
  // The full list is compared, so it also proves that the dropped interstitial reported nothing.
  // The watched message comes between opened and closed.
  EXPECT_EQ(heard,
            (std::vector<std::string>{"rewardedVideo:opened", std::string("rewardedVideo:") + pv::kAdWatchedMessage,
                                      "rewardedVideo:closed"}));
  heard.clear();
  pv::AdMediationHandle h = pv::adMediationInit();
  // Zero is not a usable handle, so it must differ from what a successful init returns.
  ASSERT_NE(h, 0u);
  pv::adMediationShowInterstitial(h, true);
  EXPECT_TRUE(pv::adShowing());
  pv::rt().advance(1200);
  EXPECT_FALSE(pv::adShowing());
  EXPECT_TRUE(heard.empty()) << "the mediation form reports nothing";
  pv::adMediationShowVideo(h + 1);  // a wrong handle shows nothing
  EXPECT_FALSE(pv::adShowing());
}

TEST_F(ServicesTest, DeviceAndGameNetworkOptions) {
  // Platform and store are compared only when the options are accepted. The first case takes the
  // platform name while the table is built, before any option is parsed, so it expects the
  // machine's own.
  struct Case {
    std::vector<std::string> args;
    bool ok;
    std::string platform, store;
  } cases[] = {
      {{}, true, pv::platformName(), "none"},
      {{"--platform", "ios", "--store", "apple"}, true, "iPhone OS", "apple"},
      {{"--platform", "android", "--store", "google"}, true, "Android", "google"},
      {{"--platform", "symbian"}, false, "", ""},
      {{"--store", "amazon"}, false, "", ""},
      {{"--probe-port", "70000"}, false, "", ""},
  };
  for (auto& c : cases) {
    // Without this, a platform or store chosen in one case would carry over into the next.
    pv::resetServices();
    // The first word stands for the program name, as in a real argv, and the options follow it.
    std::vector<std::string> words{"pantovia"};
    words.insert(words.end(), c.args.begin(), c.args.end());
    std::vector<char*> argv;
    for (auto& w : words) argv.push_back(w.data());
    bool ok = pv::options().parse(static_cast<int>(argv.size()), argv.data());
    EXPECT_EQ(ok, c.ok) << words.back();
    if (!ok) continue;
    EXPECT_EQ(pv::platformName(), c.platform);
    EXPECT_EQ(pv::targetStore(), c.store);
  }
  for (bool succeed : {true, false}) {
    pv::resetServices();
    pv::setGameNetworkSucceeds(succeed);
    std::vector<bool> errors;
    pv::gameNetworkInit("google", [&](const pv::GameNetworkResult& r) { errors.push_back(r.isError); });
    EXPECT_TRUE(errors.empty());
    pv::rt().frame();
    // One answer, in the next frame, with the error flag opposite to the success chosen above.
    EXPECT_EQ(errors, std::vector<bool>{!succeed});
    pv::gameNetworkLogin(true);
    // The call log holds only this round's two calls, so the reset at the top of the loop must
    // have emptied it.
    EXPECT_EQ(pv::gameNetworkCalls(), (std::vector<std::string>{"init google", "login userInitiated"}));
  }
}

}  // namespace
