// Headless plays through the map, the restaurant card and chooser, a burger shift, the end-of-shift
// overlay, the upgrade shop, the daily rewards, the spin wheel, the shops, the achievements and the
// settings, each checked on the save file and the console.

#include <map>
#include <regex>

#include "core/globals.h"
#include "core/profile.h"
#include "play.h"
#include "restaurants/burger/burger_data.h"
#include "restaurants/shift_data.h"

namespace {

using nlohmann::json;
using play::Game;

std::string tap(float x, float y) { return "tap " + std::to_string(x) + " " + std::to_string(y) + "\n"; }
std::string wait(int ms) { return "wait " + std::to_string(ms) + "\n"; }

// Buy button of upgrade row r (1-based, list at its top).
std::string buyRow(int r) { return tap(403, 57 + 50 * (r - 1) + 25) + wait(200); }

TEST_F(Game, WholeRoadFromFirstStartThroughAShiftBackToTheMap) {
  auto r = run(std::string(play::kToChooser) + tap(80, 105)  // level 1
               + wait(80000)                                 // the shift runs out unattended
               + tap(450, 22) + wait(1000)                   // end-of-shift close -> chooser
               + tap(55, 275) + wait(1000));                 // Home -> map
  ASSERT_EQ(r.status, 0) << r.console;
  EXPECT_TRUE(r.has("checkEndLevel"));
  EXPECT_EQ(r.count("load scene"), 1);
  json s = save();
  // The shift was booked and the wallet saved by the end of the shift.
  EXPECT_TRUE(s["resto"][0]["level"].contains("1"));
  EXPECT_EQ(s["resto"][0]["totalLostCust"].get<int>() + s["resto"][0]["totalHappyCust"].get<int>(), 5);
  EXPECT_TRUE(s.contains("player.xp"));
  EXPECT_EQ(s["player.totalcash"].get<long long>(),
            500 + s["resto"][0]["totalCash"].get<long long>() + s["resto"][0]["totalTips"].get<long long>());
}

TEST_F(Game, ReplayFromTheChooserOverTheFinishedRestaurantRunsAFreshShift) {
  auto r = run(std::string(play::kToChooser) + tap(80, 105) + wait(80000) + tap(450, 22) + wait(1000) + tap(80, 105) +
               wait(80000));
  ASSERT_EQ(r.status, 0) << r.console;
  EXPECT_EQ(r.count("TIMEND"), 2);
  EXPECT_EQ(r.count("checkEndLevel"), 2);
  EXPECT_EQ(save()["resto"][0]["totalLostCust"].get<int>() + save()["resto"][0]["totalHappyCust"].get<int>(), 10);
}

// Every restaurant is built now, so only a locked level is left to start nothing.
TEST_F(Game, ALockedLevelStartsNothing) {
  newProfile();
  // Level 2 is locked on a new profile.
  auto r = run(std::string(play::kToChooser) + tap(160, 105) + wait(1000));
  ASSERT_EQ(r.status, 0) << r.console;
  EXPECT_FALSE(r.has("TIMEND"));
  EXPECT_FALSE(r.has("start game"));
}

TEST_F(Game, TheFinishedBurgerOpensTheItalianWhoseChooserAndShopAct) {
  newProfile();
  json resto = save()["resto"];
  resto[0]["maxLevelReached"] = 29;
  edit({{"resto", resto}});
  // One level short of finished, the italian area is closed: a tap on it opens no card.
  const std::string italianLevel1 = wait(1000) + tap(274, 66) + wait(600) + tap(240, 275) + wait(1000) + tap(80, 105);
  auto r = run(italianLevel1 + wait(500));
  ASSERT_EQ(r.status, 0) << r.console;
  EXPECT_FALSE(r.has("start game"));
  resto[0]["maxLevelReached"] = 30;
  edit({{"resto", resto}});
  // Cheese bought in the italian shop (row 2), then level 1 from its chooser, left unattended.
  r = run(wait(1000) + tap(274, 66) + wait(600) + tap(240, 275) + wait(1000) + tap(240, 275) + wait(600) + buyRow(2) +
          tap(450, 22) + wait(1000) + tap(80, 105) + wait(80000));
  ASSERT_EQ(r.status, 0) << r.console;
  EXPECT_EQ(r.count("start game"), 1);
  EXPECT_EQ(r.count("checkEndLevel"), 1);
  json s = save();
  EXPECT_EQ(s["player.upgrades"]["resto2"]["cheese"], 2);
  EXPECT_EQ(s["player.totalcash"], 300);
  // The shift was the italian's: booked into its record, none of the burger's.
  EXPECT_EQ(s["resto"][1]["totalLostCust"].get<int>() + s["resto"][1]["totalHappyCust"].get<int>(), 5);
  EXPECT_TRUE(s["resto"][1]["level"].contains("1"));
  EXPECT_EQ(s["player.achievements"]["firstUp"]["progress"], 0) << "only the burger's shop counts";
}

// The seafood restaurant opens on the map once the bakery is finished, and its level chooser enters
// its own shift, booked into its own record.
TEST_F(Game, TheChooserEntersTheSeafoodRestaurant) {
  newProfile();
  json resto = save()["resto"];
  resto[3]["maxLevelReached"] = 30;
  edit({{"resto", resto}});
  auto r = run(wait(1000) + tap(186, 262) + wait(600) + tap(240, 275) + wait(1000) + tap(80, 105) + wait(80000));
  ASSERT_EQ(r.status, 0) << r.console;
  EXPECT_FALSE(r.has("Restaurant scene game_station_5 is not built yet; level 1 not started"));
  EXPECT_TRUE(r.has("TIMEND\t75000"));
  EXPECT_EQ(r.count("checkEndLevel"), 1);
  json s = save();
  EXPECT_EQ(s["resto"][4]["name"], "seafood");
  EXPECT_TRUE(s["resto"][4]["level"].contains("1"));
  EXPECT_EQ(s["resto"][4]["totalLostCust"].get<int>() + s["resto"][4]["totalHappyCust"].get<int>(), 5);
  EXPECT_FALSE(s["resto"][0]["level"].contains("1"));
}

// The bakery's area opens on the map once the italian restaurant is finished; its card and chooser
// enter the bakery, whose shift is booked into its own record; its last level finished earns its
// completion award at the next building of the map.
TEST_F(Game, TheBakeryOpensAfterTheItalianRestaurantAndItsChooserEntersIt) {
  newProfile();
  const std::string toBakeryChooser = wait(1000) + tap(150, 188) + wait(600) + tap(240, 275) + wait(1000);
  auto r = run(toBakeryChooser + tap(80, 105) + wait(1000));
  EXPECT_FALSE(r.has("TIMEND"));  // the area is hidden: the taps reach nothing
  json resto = save()["resto"];
  resto[1]["maxLevelReached"] = 30;
  edit({{"resto", resto}});
  r = run(toBakeryChooser + tap(80, 105) + wait(80000));
  ASSERT_EQ(r.status, 0) << r.console;
  EXPECT_TRUE(r.has("TIMEND\t75000"));
  EXPECT_EQ(r.count("checkEndLevel"), 1);
  json bakery = save()["resto"][3];
  EXPECT_EQ(bakery["name"], "bakery");
  EXPECT_TRUE(bakery["level"].contains("1"));
  EXPECT_EQ(bakery["totalLostCust"].get<int>() + bakery["totalHappyCust"].get<int>(), 5);
  EXPECT_FALSE(save()["resto"][0]["level"].contains("1"));
  resto = save()["resto"];
  resto[3]["maxLevelReached"] = 30;
  edit({{"resto", resto}});
  ASSERT_EQ(run(wait(1000)).status, 0);
  EXPECT_EQ(save()["player.achievements"]["comp_bakery"]["progress"], 1);
}

// The second seafood restaurant opens on the map once the sports bar is finished; its card and
// chooser enter its own shift, booked into its own record, and its last level finished earns its
// completion award at the next building of the map.
TEST_F(Game, TheChooserEntersTheSecondSeafoodRestaurant) {
  newProfile();
  json resto = save()["resto"];
  resto[5]["maxLevelReached"] = 30;
  edit({{"resto", resto}});
  auto r = run(wait(1000) + tap(338, 246) + wait(600) + tap(240, 275) + wait(1000) + tap(80, 105) + wait(80000));
  ASSERT_EQ(r.status, 0) << r.console;
  EXPECT_FALSE(r.has("not built yet"));
  EXPECT_TRUE(r.has("TIMEND\t75000"));
  EXPECT_EQ(r.count("checkEndLevel"), 1);
  json s = save();
  EXPECT_EQ(s["resto"][6]["name"], "seafood2");
  EXPECT_TRUE(s["resto"][6]["level"].contains("1"));
  EXPECT_EQ(s["resto"][6]["totalLostCust"].get<int>() + s["resto"][6]["totalHappyCust"].get<int>(), 5);
  EXPECT_FALSE(s["resto"][0]["level"].contains("1"));
  resto = s["resto"];
  resto[6]["maxLevelReached"] = 30;
  edit({{"resto", resto}});
  ASSERT_EQ(run(wait(1000)).status, 0);
  EXPECT_EQ(save()["player.achievements"]["comp_seafood2"]["progress"], 1);
}

struct UpgradeCase {
  int row;
  const char* item;
  long long coinsLeft, gemsLeft;
};

class UpgradePurchase : public Game, public ::testing::WithParamInterface<UpgradeCase> {};

TEST_P(UpgradePurchase, PaysSavesAndRaisesThePriceOfTheNextShift) {
  const UpgradeCase c = GetParam();
  auto r = run(std::string(play::kToChooser) + tap(240, 275) + wait(600) + buyRow(c.row));
  ASSERT_EQ(r.status, 0) << r.console;
  json s = save();
  EXPECT_EQ(s["player.totalcash"], c.coinsLeft);
  EXPECT_EQ(s.value("player.totalgems", 5LL), c.gemsLeft) << "gems are saved only when paid";
  EXPECT_EQ(s["player.upgrades"]["resto1"][c.item], 2);
  EXPECT_EQ(s["player.achievements"]["firstUp"]["progress"], 1);

  // The next shift reads the saved level: every recipe naming the item costs one more.
  auto& st = game::settings();
  st.reset();
  st.setDirectory(saveDir_);
  st.load();
  game::resetPlayer();
  game::loadData();
  auto bought = game::recipePrices(game::burgerData());
  (*game::player.upgrades)["resto1"][c.item] = 1;
  auto before = game::recipePrices(game::burgerData());
  st.reset();
  int raised = 0;
  for (const auto& [dish, price] : bought) raised += price - before[dish];
  // Ingredients raise prices; the frying table changes the cooking time instead.
  if (std::string(c.item) == "fryer") {
    EXPECT_EQ(raised, 0);
  } else {
    EXPECT_GT(raised, 0);
  }
}

INSTANTIATE_TEST_SUITE_P(Rows, UpgradePurchase,
                         ::testing::Values(UpgradeCase{1, "patties", 300, 5}, UpgradeCase{3, "fryer", 0, 2}));

TEST_F(Game, UpgradeShortOfMoneyOrLockedChangesNothing) {
  newProfile();
  edit({{"player.totalcash", 199}});
  auto r = run(std::string(play::kToChooser) + tap(240, 275) + wait(600) + buyRow(1)  // 200 coins
               + buyRow(7));                                                          // locked at 3
  ASSERT_EQ(r.status, 0) << r.console;
  json s = save();
  EXPECT_EQ(s["player.totalcash"], 199);
  EXPECT_FALSE(s.contains("player.upgrades"));
}

TEST_F(Game, DailyRestaurantRewardOpensAtUtcMidnight) {
  // New York evening: the UTC day turns while the local day stays.
  const std::string tz = "America/New_York";
  newProfile("2027-01-03T18:58:00", tz);
  // The restaurant records as a shift of that evening would have saved them.
  json resto = json::array();
  for (int i = 1; i <= 7; ++i) resto.push_back(game::restoTemplate(i, "2027-01-03"));
  edit({{"resto", resto}});
  const std::string claim = wait(1000) + tap(87, 208) + wait(600) + tap(370, 130) + wait(200);
  auto r = run(claim, "2027-01-03T18:59:00", {}, tz);
  ASSERT_EQ(r.status, 0) << r.console;
  EXPECT_EQ(save().value("player.totalcash", 500LL), 500)
      << "the record made today pays nothing until the next UTC day";
  r = run(claim + tap(370, 130) + wait(200), "2027-01-03T19:01:00", {}, tz);
  json s = save();
  EXPECT_EQ(s["player.totalcash"], 700) << "one claim pays 200 once";
  EXPECT_EQ(s["resto"][0]["lastRewardClaimed"], "2027-01-04");
  EXPECT_EQ(s["player.lastrewarddate"], "132027") << "the local day has not changed: no free spin";
}

TEST_F(Game, FreeSpinAcrossLocalMidnightSpinsWithoutPaying) {
  const std::string tz = "Asia/Tokyo";
  newProfile("2027-01-03T23:59:00", tz);
  EXPECT_EQ(save()["player.lastrewarddate"], "132027");
  // Past local midnight the map grants the spin and its message opens 500 ms later.
  auto r = run(wait(1500) + tap(380, 94) + wait(600) + tap(267, 180) + wait(600) + tap(420, 292) + wait(40000),
               "2027-01-04T00:00:30", {}, tz);
  ASSERT_EQ(r.status, 0) << r.console;
  json s = save();
  EXPECT_EQ(s["player.lastrewarddate"], "142027");
  std::smatch m;
  ASSERT_TRUE(std::regex_search(r.console, m, std::regex("Wheel stopped at segment ([1-8])"))) << r.console;
  const int seg = std::stoi(m[1]);
  const long long coins[9] = {0, 2500, 250, 0, 500, 0, 750, 0, 1500};
  const long long gems[9] = {0, 3, 0, 1, 0, 0, 0, 0, 0};
  EXPECT_EQ(s["player.totalgems"].get<long long>(), 5 + gems[seg]);
  EXPECT_EQ(s.value("player.totalcash", 500LL), 500 + coins[seg]) << "no coins were taken";
  // The spin was used: a second spin now costs 500 coins.
  r = run(wait(1000) + tap(267, 180) + wait(600) + tap(420, 292) + wait(200), "2027-01-04T00:03:00", {}, tz);
  EXPECT_EQ(r.count("Wheel spin impulse"), 1);
}

TEST_F(Game, FreeSpinDateIsTestedAsASubstring) {
  newProfile("2025-01-21T10:00:00");
  // 1 February 2025 gives 212025, which 1212025 (21 January) holds.
  auto r = run(wait(1500) + tap(267, 180) + wait(600) + tap(420, 292) + wait(200), "2025-02-01T10:00:00");
  EXPECT_EQ(save()["player.lastrewarddate"], "1212025");
  EXPECT_EQ(save()["player.totalcash"], 0) << "no free spin: the spin cost 500";
}

TEST_F(Game, WheelGivesThePrizeOfEachOfItsEightSegments) {
  newProfile();
  edit({{"player.totalcash", 100000}});
  std::string script = wait(1000) + tap(267, 180) + wait(600);
  const int spins = 40;
  for (int i = 0; i < spins; ++i) script += tap(420, 292) + wait(31000 + 1000 * (i % 13));
  auto r = run(script);
  ASSERT_EQ(r.status, 0) << r.console;
  const long long coins[9] = {0, 2500, 250, 0, 500, 0, 750, 0, 1500};
  const long long gems[9] = {0, 3, 0, 1, 0, 0, 0, 0, 0};
  long long cash = 100000, gem = 5;
  std::map<int, int> seen;
  std::regex stop("Wheel stopped at segment ([1-8])");
  for (auto it = std::sregex_iterator(r.console.begin(), r.console.end(), stop); it != std::sregex_iterator(); ++it) {
    const int seg = std::stoi((*it)[1]);
    ++seen[seg];
    cash += coins[seg] - 500;
    gem += gems[seg];
  }
  EXPECT_EQ(r.count("Wheel spin impulse"), spins);
  std::string counts;
  for (auto& [sg, n] : seen) counts += std::to_string(sg) + ":" + std::to_string(n) + " ";
  EXPECT_EQ(static_cast<int>(seen.size()), 8) << counts;
  int stops = 0;
  for (auto& [s, n] : seen) stops += n;
  EXPECT_EQ(stops, spins) << "every spin ends";
  json s = save();
  EXPECT_EQ(s["player.totalcash"], cash);
  EXPECT_EQ(s["player.totalgems"], gem);
}

TEST_F(Game, WheelRefusesASpinShortOfCoinsAndThePrizeIsSavedAtTheStop) {
  newProfile();
  edit({{"player.totalcash", 499}});
  auto r = run(wait(1000) + tap(267, 180) + wait(600) + tap(420, 292) + wait(200));
  EXPECT_EQ(r.count("Wheel spin impulse"), 0);
  EXPECT_EQ(save()["player.totalcash"], 499);
  edit({{"player.totalcash", 500}});
  // Quit in the frame after the stop, before any icon lands.
  r = run(wait(1000) + tap(267, 180) + wait(600) + tap(420, 292) + wait(31000));
  std::smatch m;
  ASSERT_TRUE(std::regex_search(r.console, m, std::regex("Wheel stopped at segment ([1-8])")));
  const long long coins[9] = {0, 2500, 250, 0, 500, 0, 750, 0, 1500};
  EXPECT_EQ(save()["player.totalcash"].get<long long>(), coins[std::stoi(m[1])]);
}

// ---------------------------------------------------------------- shops

struct ShopCase {
  const char* name;
  std::vector<std::string> options;
  std::string script;  // after the coin shop has opened
  long long coins, gems;
  std::vector<std::string> lines;     // console lines expected
  std::vector<std::string> notLines;  // console lines not expected
};

// Pack n of a shop, as placed on screen.
std::string pack(int n) {
  const float x[8] = {100.5f, 193.5f, 286.5f, 379.5f, 100.5f, 193.5f, 286.5f, 379.5f};
  const float y = n < 4 ? 115 : 229;
  return tap(x[n], y) + wait(200);
}

class Shop : public Game, public ::testing::WithParamInterface<ShopCase> {};

TEST_P(Shop, Outcome) {
  const ShopCase& c = GetParam();
  std::vector<std::string> opts = {"--platform", "ios", "--store", "apple"};
  opts.insert(opts.end(), c.options.begin(), c.options.end());
  auto r = run(wait(1000) + tap(47, 14) + wait(600) + c.script + tap(450, 24) + wait(400), "2027-01-03T10:00:00", opts);
  ASSERT_EQ(r.status, 0) << r.console;
  json s = save();
  EXPECT_EQ(s.value("player.totalcash", 500LL), c.coins) << r.console;
  EXPECT_EQ(s.value("player.totalgems", 5LL), c.gems);
  for (const auto& l : c.lines) EXPECT_TRUE(r.has(l)) << l << "\n" << r.console;
  for (const auto& l : c.notLines) EXPECT_FALSE(r.has(l)) << l;
}

const std::string kThanks = "Thank you for your purchase!";

INSTANTIATE_TEST_SUITE_P(
    Outcomes, Shop,
    ::testing::Values(
        ShopCase{"purchased", {}, "store-next purchased\n" + pack(1) + "alert 1\n", 3000, 5, {kThanks, "ID: "}, {}},
        ShopCase{"purchasedTwiceTapped",
                 {},
                 "store-next purchased\n" + pack(2) + pack(2) + "alert 1\n",
                 8500,
                 5,
                 {kThanks},
                 {}},
        ShopCase{"cancelled",
                 {},
                 "store-next cancelled\n" + pack(1) + "alert 1\n",
                 500,
                 5,
                 {"Transaction cancelled."},
                 {kThanks}},
        ShopCase{
            "failed", {}, "store-next failed\n" + pack(1) + "alert 1\n", 500, 5, {"Transaction failed. "}, {kThanks}},
        ShopCase{"restored", {}, "store-next restored\n" + pack(1), 500, 5, {"receipt"}, {kThanks}},
        ShopCase{"offline", {"--offline"}, pack(1), 500, 5, {}, {"Initializing store...", "loadProductsCallback"}},
        ShopCase{"noProducts", {"--store-catalog", "none"}, pack(1), 500, 5, {"loadProductsCallback\t0"}, {"ID: "}},
        ShopCase{"someProducts",
                 {"--store-catalog", "com.pantovia.game.iap2,com.pantovia.game.iap5"},
                 "store-next purchased\n" + pack(1) + pack(2) + "alert 1\n",
                 8500,
                 5,
                 {"loadProductsCallback\t2"},
                 {}},
        ShopCase{"pack6", {}, "store-next purchased\n" + pack(6) + "alert 1\n", 200500, 755, {kThanks}, {}},
        ShopCase{"videoReward", {}, pack(0) + "alert 1\n" + wait(4000), 650, 5, {}, {}},
        ShopCase{"videoDeclined", {}, pack(0) + "alert 2\n" + wait(4000), 500, 5, {}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Game, AVideoIsOfferedOnlyWhereAnAdvertisementServiceIs) {
  const std::string offer = "ALERT Pantovia | Would you like to watch a video ad in exchange for";
  long long coins = 500, gems = 5;
  for (const char* platform : {"desktop", "ios", "android"}) {
    SCOPED_TRACE(platform);
    const bool videos = std::string(platform) != "desktop";
    // In both shops the video button's place is pressed and the offer, where there is one, accepted.
    const std::string video = pack(0) + (videos ? "alert 1\n" : "") + wait(4000);
    auto r = run(wait(1000) + tap(47, 14) + wait(600) + video + tap(450, 24) + wait(600) + tap(177, 14) + wait(600) +
                     video + tap(450, 24) + wait(600),
                 "2027-01-03T10:00:00", {"--platform", platform});
    ASSERT_EQ(r.status, 0) << r.console;
    EXPECT_EQ(r.count(offer), videos ? 2 : 0) << r.console;
    EXPECT_EQ(r.count("AD rewardedVideo"), videos ? 2 : 0);
    if (videos) coins += 150, gems += 1;
    json s = save();
    EXPECT_EQ(s.value("player.totalcash", 500LL), coins);
    EXPECT_EQ(s.value("player.totalgems", 5LL), gems);
  }
}

TEST_F(Game, GemShopPackSixGivesGemsThenCoinsAndAnotherStoreOffersNoPacks) {
  auto r = run(wait(1000) + tap(177, 14) + wait(600) + "store-next purchased\n" + pack(6) + "alert 1\n" + tap(450, 24) +
                   wait(400),
               "2027-01-03T10:00:00", {"--platform", "android", "--store", "google"});
  ASSERT_EQ(r.status, 0) << r.console;
  EXPECT_TRUE(r.has("Transaction consumed!"));
  json s = save();
  EXPECT_EQ(s["player.totalgems"], 755);
  EXPECT_EQ(s["player.totalcash"], 100500);
  r = run(wait(1000) + tap(47, 14) + wait(600) + pack(1) + tap(450, 24) + wait(400));
  EXPECT_TRUE(r.has("In-app purchases are not supported on this system/device."));
}

TEST_F(Game, ShopClosedBeforeTheGoogleProductRequestSendsNone) {
  // Closed 300 ms after opening, once its 200 ms slide has ended.
  auto r = run(wait(1000) + tap(47, 14) + wait(300) + tap(450, 24) + wait(1000), "2027-01-03T10:00:00",
               {"--platform", "android", "--store", "google"});
  ASSERT_EQ(r.status, 0) << r.console;
  EXPECT_TRUE(r.has("Initializing store..."));
  EXPECT_FALSE(r.has("loadProductsCallback"));
}

TEST_F(Game, AShopDiscardedByTheFreeSpinMessageGetsNoLateAnswers) {
  newProfile("2027-01-03T10:00:00");
  // The next day's map opens the free-spin message 500 ms after it is built; the coin shop opened
  // just before is replaced by it before its product request timer fires.
  auto r = run(wait(100) + tap(47, 14) + wait(1500) + tap(380, 94) + wait(600) + tap(47, 14) + wait(1000),
               "2027-01-04T10:00:00", {"--platform", "android", "--store", "google"});
  ASSERT_EQ(r.status, 0) << r.console;
  EXPECT_EQ(r.count("Initializing store..."), 2);
  EXPECT_EQ(r.count("loadProductsCallback"), 1) << "only the shop that stayed open asked for products";
}

TEST_F(Game, ADoubleTapOnALevelStartsOneShift) {
  auto r = run(std::string(play::kToChooser) + tap(80, 105) + tap(80, 105) + wait(2000));
  ASSERT_EQ(r.status, 0) << r.console;
  EXPECT_EQ(r.count("TIMEND"), 1);
}

// ---------------------------------------------------------------- achievements, settings

TEST_F(Game, AchievementClaimPaysOnce) {
  newProfile();
  json ach = save().value("player.achievements", json::object());
  if (ach.empty()) {
    // A new profile keeps its achievements in memory until one changes: make them as the game does.
    for (const auto& k : game::achievementKeys) ach[k] = {{"progress", 0}, {"claimed", false}};
  }
  ach["orders_1000"]["progress"] = 1000;
  ach["orders_50"]["progress"] = 49;
  edit({{"player.achievements", ach}});
  // Row 8 (orders_1000) is scrolled into view; then every row on screen has its claim button tapped:
  // only the claimable one pays, and only once (the list is rebuilt after the claim).
  std::string claims;
  for (int y = 60; y < 290; y += 10) claims += tap(383, static_cast<float>(y)) + wait(50);
  auto r = run(wait(1000) + tap(404, 293) + wait(600) + "drag 240 260 240 60 400\n" + wait(200) + claims);
  ASSERT_EQ(r.status, 0) << r.console;
  json s = save();
  EXPECT_EQ(s["player.totalcash"], 1000);
  EXPECT_EQ(s["player.totalgems"], 6);
  EXPECT_EQ(s["player.achievements"]["orders_1000"]["claimed"], true);
  EXPECT_EQ(s["player.achievements"]["orders_50"]["claimed"], false);
}

TEST_F(Game, EveryScreenIsWrittenInTheGameFont) {
  // Achievements, settings, both shops, the card, the chooser, the upgrade shop, a shift and the wheel.
  const std::string close = tap(450, 24) + wait(600);
  auto r = run(wait(1000) + tap(404, 293) + wait(600) + close + tap(453, 293) + wait(600) + close + tap(47, 14) +
                   wait(600) + close + tap(177, 14) + wait(600) + close + play::kToChooser + tap(240, 275) +
                   wait(1000) + tap(450, 24) + wait(1000) + tap(80, 105) + wait(3000) + tap(65, 18) + wait(1500) +
                   tap(267, 180) + wait(1000),
               "2027-01-03T10:00:00", {"--platform", "ios", "--store", "apple"});
  ASSERT_EQ(r.status, 0) << r.console;
  EXPECT_TRUE(r.has("start game"));
  EXPECT_FALSE(r.has("Missing font")) << r.console;
}

TEST_F(Game, TheMapFollowsTheScreensShape) {
  // On a 4:3 screen the settings button stands 20 units lower than on the 3:2 one (a tap 37 below
  // its 3:2 centre misses it there), whether the map was built on it or the window changed shape.
  const std::string settingsThenEffects = tap(453, 330) + wait(600) + tap(320, 106) + wait(100);
  for (const bool resized : {false, true}) {
    SCOPED_TRACE(resized ? "resized" : "built so");
    std::filesystem::remove_all(saveDir_);
    auto r = resized ? run(wait(1000) + "resize 960 720\n" + settingsThenEffects)
                     : run(wait(1000) + settingsThenEffects, "2027-01-03T10:00:00", {"--screen-size", "960x720"});
    ASSERT_EQ(r.status, 0) << r.console;
    EXPECT_EQ(save()["sfx"], 0);
  }
}

TEST_F(Game, SettingsTogglesAreSavedAtOnceAndReadAtTheNextStart) {
  auto r = run(wait(1000) + tap(453, 293) + wait(600) + tap(320, 106) + wait(100) + tap(320, 160) + wait(100));
  ASSERT_EQ(r.status, 0) << r.console;
  json s = save();
  EXPECT_EQ(s["sfx"], 0);
  EXPECT_EQ(s["music"], 0);
  // The next start keeps both off, and turning the music on saves it again.
  r = run(wait(1000) + tap(453, 293) + wait(600) + tap(320, 160) + wait(100));
  s = save();
  EXPECT_EQ(s["sfx"], 0);
  EXPECT_EQ(s["music"], 1);
}

}  // namespace
