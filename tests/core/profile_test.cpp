// Loading the player profile: new profiles, additions for older saves, repairs, migration.
#include <cstdlib>
#include <ctime>

#include <gtest/gtest.h>

#include "core/globals.h"
#include "core/profile.h"
#include "core/settings.h"
#include "platform/clock.h"
#include "platform/log.h"
#include "platform/runtime.h"
#include "test_support.h"

namespace {

using nlohmann::json;
using game::player;
using game::settings;

// The player and the settings are global, so each test starts from a reset state with its own
// temporary folder, a clock held at a known date and the printed lines collected in a vector.
// Tests then either load a store they wrote or change the player, and check three places: memory,
// the print output and the save file.
class ProfileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The zone has to be set before the date is parsed, because the text is read as local time;
    // tzset makes the C library take up the changed variable. With UTC, the local date and the UTC
    // date are both 3 January.
    setenv("TZ", "UTC", 1);
    tzset();
    std::int64_t ms = 0;
    ASSERT_TRUE(pv::parseLocalDateTime("2027-01-03T10:00:00", ms));
    // The clock may already have run for a while, so that time is taken off the start: with 250 ms
    // elapsed, the start becomes 09:59:59.750 and start plus elapsed gives 10:00:00 now.
    pv::rt().clock.setEpochStartMs(ms - pv::rt().clock.nowMs());
    settings().reset();
    settings().setWritesEnabled(true);
    settings().setDirectory(dir.path());
    pv::setPrintSink([this](const std::string& line) { lines.push_back(line); });
  }
  void TearDown() override {
    // The sink holds a pointer to this fixture, so it has to be removed before the fixture is
    // destroyed, or a later print would write into a dead vector.
    pv::setPrintSink(nullptr);
    settings().reset();
  }
  // Writes store as the save file, then loads it the way start-up does.
  void load(const json& store) {
    coretest::writeSave(dir.path(), store);
    loadSaved();
  }
  // Acts as a restart on the same folder: memory is dropped and read back from disk. The settings
  // are loaded before loadData, which builds the player from them. Clearing the lines first means
  // printed() answers for this load alone.
  void loadSaved() {
    lines.clear();
    settings().reset();
    game::resetPlayer();
    settings().load();
    game::loadData();
  }
  bool printed(const std::string& line) const { return std::find(lines.begin(), lines.end(), line) != lines.end(); }
  // Restaurants count from 1 here as in the game's calls, while the array counts from 0. An index
  // past the end would not fail: on a json that isn't const, the operator fills the array with
  // nulls up to it, so stay within the seven records.
  json& rec(int index) { return (*player.resto)[static_cast<std::size_t>(index - 1)]; }

  coretest::TempDir dir;
  std::vector<std::string> lines;
};

TEST_F(ProfileTest, NewProfile) {
  settings().load();  // no file yet
  game::resetPlayer();
  game::loadData();
  EXPECT_EQ(player.level, 1);
  EXPECT_EQ(player.xp, 0);
  EXPECT_EQ(player.totalcash, 500);
  EXPECT_EQ(player.totalgems, 5);
  // The key is month, day and year run together without padding: 1, 3 and 2027 give 132027. The
  // records below keep their date in the other form, 2027-01-03.
  EXPECT_EQ(player.lastrewarddate, "132027");
  EXPECT_EQ(*player.upgrades, game::defaultUpgrades());
  ASSERT_EQ(player.achievements->size(), 14u);
  for (const auto& [key, a] : player.achievements->items()) {
    EXPECT_EQ(a["progress"], 0) << key;
    EXPECT_EQ(a["claimed"], false) << key;
  }
  ASSERT_EQ(player.resto->size(), 7u);
  const char* names[] = {"burger", "italian", "minigame", "bakery", "seafood", "sports", "seafood2"};
  for (int i = 1; i <= 7; ++i) {
    EXPECT_EQ(rec(i)["name"], names[i - 1]);
    EXPECT_EQ(rec(i)["maxLevelReached"], 0);
    EXPECT_EQ(rec(i)["lastRewardClaimed"], "2027-01-03");
    EXPECT_EQ(rec(i)["level"], json::object());
  }
  EXPECT_TRUE(printed("UPGARDECHECK\tNO UPGRADES"));
  EXPECT_TRUE(printed("ACHIEVEMENTSCHECK\tNO ACHIEVEMENTS"));
  // The whole file is compared, so this also proves that the default upgrades, achievements and
  // records stay in memory on a first start; the reward date is the single key written.
  EXPECT_EQ(coretest::readSave(dir.path()), (json{{"player.lastrewarddate", "132027"}}));

  // Each record owns its level table: a result in one restaurant never shows in another.
  game::setStarsEarned(1, 1, 3);
  game::saveResto();
  EXPECT_EQ(game::starsEarned(2, 1), 0);
  // A level without an entry also reads as 0 stars, so the star count alone could not tell an
  // untouched table from a shared one holding a zero. The entry itself has to be absent.
  EXPECT_FALSE(game::hasLevelEntry(2, 1));
  loadSaved();
  EXPECT_EQ(game::starsEarned(1, 1), 3);
  EXPECT_FALSE(game::hasLevelEntry(2, 1));
  // This line tells that the records came from the single "resto" key, which saveResto wrote
  // above. Loading the older keys prints "deprecated variables found" instead.
  EXPECT_TRUE(printed("new variables found"));
}

TEST_F(ProfileTest, MissingUpgradesAreAddedAndNothingStoredIsLowered) {
  json up = game::defaultUpgrades();
  up["resto1"].erase("fries");
  up["resto1"]["patties"] = 3;
  up["resto1"]["bbuns"] = 0;       // below its default: stays
  up["resto1"]["golden"] = 2;      // unknown item: stays
  up.erase("resto6");
  up["resto9"] = {{"x", 1}};       // unknown key: stays
  load({{"player.upgrades", up}});
  EXPECT_EQ(game::upgradeLevel("resto1", "fries"), 0);
  // The level 0 checked above doesn't show that anything was added, so the presence of the item is
  // checked as well.
  EXPECT_TRUE((*player.upgrades)["resto1"].contains("fries"));
  EXPECT_EQ(game::upgradeLevel("resto1", "patties"), 3);
  EXPECT_EQ(game::upgradeLevel("resto1", "bbuns"), 0);
  EXPECT_EQ(game::upgradeLevel("resto1", "golden"), 2);
  EXPECT_EQ((*player.upgrades)["resto6"], game::defaultUpgrades()["resto6"]);
  EXPECT_EQ((*player.upgrades)["resto9"], (json{{"x", 1}}));
  EXPECT_FALSE(printed("UPGARDECHECK\tNO UPGRADES"));
  EXPECT_TRUE(printed("resto1\tpatties\t3"));
  // The additions belong to the stored table, so the next save of any key writes them.
  settings().set("sfx", json(1));
  // The whole resto6 table was taken out of the stored upgrades, so a tuna level of 1 on disk can
  // only have come from the defaults merged in during the load.
  EXPECT_EQ(coretest::readSave(dir.path())["player.upgrades"]["resto6"]["tuna"], 1);
}

TEST_F(ProfileTest, NewOrderAchievementsStartFromTheFiftyOrderCounter) {
  struct Case { const char* what; json stored; int expected; };
  // Two of the 14 default achievements are removed here and a third in the other case, so 12 or 11
  // are stored and the load has to bring the table back to 14. The claimed flag of orders_50 is
  // true on purpose: the progress of 37 is carried over to the new entries, but the claim is not,
  // so their rewards can still be collected.
  json with50 = game::defaultAchievements();
  with50.erase("orders_100");
  with50.erase("orders_1000");
  with50["orders_50"] = {{"progress", 37}, {"claimed", true}};
  json without50 = with50;
  without50.erase("orders_50");
  const Case cases[] = {{"orders_50 stored", with50, 37}, {"orders_50 missing too", without50, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    load({{"player.achievements", c.stored}});
    for (const char* key : {"orders_100", "orders_1000"}) {
      EXPECT_EQ((*player.achievements)[key]["progress"], c.expected) << key;
      EXPECT_EQ((*player.achievements)[key]["claimed"], false) << key;
    }
    EXPECT_EQ(player.achievements->size(), 14u);
  }
  EXPECT_EQ((*player.achievements)["firstSale"], (json{{"progress", 0}, {"claimed", false}}));
}

TEST_F(ProfileTest, StoredRestoWinsOverOlderKeys) {
  json resto = json::array();
  for (int i = 1; i <= 7; ++i) resto.push_back(game::restoTemplate(i, "2026-12-01"));
  resto[0]["totalCash"] = 77;
  resto[0].erase("totalTips");  // a field a stored record lacks is not filled in
  // The two forms disagree, 77 against 5, so the value found after the load shows which one was
  // read. The date of 1 December also has to survive, since a record built anew would carry 3
  // January.
  load({{"resto", resto}, {"player.resto[1].totalCash", 5}, {"player.resto[1].maxLevelReached", 4}});
  EXPECT_TRUE(printed("new variables found"));
  EXPECT_FALSE(printed("deprecated variables found"));
  EXPECT_EQ(rec(1)["totalCash"], 77);
  EXPECT_FALSE(rec(1).contains("totalTips"));
  EXPECT_EQ(game::restoNumber(1, "totalTips"), 0);
  EXPECT_EQ(rec(1)["lastRewardClaimed"], "2026-12-01");
}

TEST_F(ProfileTest, OlderPerFieldKeysAreMigratedOnce) {
  json store = {{"player.resto[1].totalCash", 0},  // 0 still marks the older form
                {"player.resto[1].maxLevelReached", 4},
                {"player.resto[1].totalStars", 9},
                {"player.resto[1].name", "burger"},
                {"player.resto[1].level[1].starsEarned", 3},
                {"player.resto[1].level[2].starsEarned", 1},
                {"player.resto[1].level[4].starsEarned", 2},
                {"player.resto[1].level[5].starsEarned", 3}};
  load(store);
  EXPECT_TRUE(printed("deprecated variables found"));
  // The total is copied as stored and not worked out from the levels: those taken over below add
  // up to 3 + 1 + 0 + 2 = 6, not 9.
  EXPECT_EQ(rec(1)["totalStars"], 9);
  EXPECT_EQ(rec(1)["totalTips"], 0);
  EXPECT_EQ(rec(1)["lastRewardClaimed"], "2027-01-03");
  // The stored maxLevelReached of 4 decides which levels are taken over. Level 3 has no key and
  // gets an entry with 0 stars, while level 5 lies past the maximum and is left out although its
  // key holds 3.
  EXPECT_EQ(rec(1)["level"], (json{{"1", {{"starsEarned", 3}}},
                                   {"2", {{"starsEarned", 1}}},
                                   {"3", {{"starsEarned", 0}}},
                                   {"4", {{"starsEarned", 2}}}}));
  for (int i = 2; i <= 7; ++i) EXPECT_EQ(rec(i), game::restoTemplate(i, "2027-01-03")) << i;
  json saved = coretest::readSave(dir.path());
  // Nothing was set after the load, so the migration itself wrote the new records. The next start
  // relies on that: with "resto" present, the older keys still in the file are no longer read.
  EXPECT_EQ(saved["resto"], *player.resto);
  EXPECT_EQ(saved["player.resto[1].level[5].starsEarned"], 3);  // older keys stay
  loadSaved();
  EXPECT_TRUE(printed("new variables found"));
  EXPECT_FALSE(printed("deprecated variables found"));
  EXPECT_EQ(game::starsEarned(1, 4), 2);
}

TEST_F(ProfileTest, DamagedValuesAreRepairedValidOnesKept) {
  json resto = json::array();
  for (int i = 1; i <= 7; ++i) resto.push_back(game::restoTemplate(i, "2026-12-01"));
  resto[0]["maxLevelReached"] = 99;
  resto[0]["totalCash"] = -40;
  resto[0]["totalTips"] = "lots";
  // Stars are held within 0 to 3, so 7 becomes 3 and -1 becomes 0. An entry that is no object is
  // replaced by one with 0 stars, and the level keeps its place in the table.
  resto[0]["level"] = {{"1", {{"starsEarned", 7}}}, {"2", {{"starsEarned", -1}}}, {"3", "x"}};
  resto[0]["secret"] = {{"kept", true}};
  resto[1]["maxLevelReached"] = -3;
  resto[1]["level"] = 12;
  resto[2] = "not a record";
  // An eighth record goes beyond the seven known restaurants. It has to come through the load
  // untouched, as does the unknown field in the first record.
  resto.push_back({{"name", "future"}});
  json up = game::defaultUpgrades();
  up["resto2"]["dough"] = 9;
  up["resto2"]["ham"] = "three";
  up["resto3"] = 5;
  json ach = game::defaultAchievements();
  // 1e300 fits in no integer type, so it has to be bounded while still a floating-point number; it
  // ends at the achievement's limit of 1. The text "yes" is no boolean and counts as not claimed.
  ach["firstSale"] = {{"progress", 1e300}, {"claimed", "yes"}};
  ach["orders_50"] = 3;
  load({{"resto", resto},
        {"player.upgrades", up},
        {"player.achievements", ach},
        {"player.level", -2},
        {"player.xp", -10},
        {"player.totalcash", "900"},
        {"player.totalgems", {{"x", 1}}},
        {"player.lastrewarddate", json::array({1})},
        {"unknown.key", "stays"}});
  EXPECT_EQ(game::maxLevelReached(1), 30);
  EXPECT_EQ(rec(1)["totalCash"], 0);
  EXPECT_EQ(rec(1)["totalTips"], 0);
  EXPECT_EQ(game::starsEarned(1, 1), 3);
  EXPECT_EQ(game::starsEarned(1, 2), 0);
  EXPECT_EQ(rec(1)["level"]["3"], (json{{"starsEarned", 0}}));
  EXPECT_EQ(rec(1)["secret"], (json{{"kept", true}}));
  EXPECT_EQ(rec(2)["maxLevelReached"], 0);
  EXPECT_EQ(rec(2)["level"], json::object());
  // A record that can't be read at all is replaced by the template with today's date, whereas the
  // damaged first record keeps its usable fields.
  EXPECT_EQ(rec(3), game::restoTemplate(3, "2027-01-03"));
  EXPECT_EQ((*player.resto)[7]["name"], "future");
  EXPECT_EQ(game::upgradeLevel("resto2", "dough"), 3);
  EXPECT_EQ(game::upgradeLevel("resto2", "ham"), 0);
  EXPECT_EQ((*player.upgrades)["resto3"], game::defaultUpgrades()["resto3"]);
  EXPECT_EQ((*player.achievements)["firstSale"], (json{{"progress", 1}, {"claimed", false}}));
  EXPECT_EQ((*player.achievements)["orders_50"], (json{{"progress", 0}, {"claimed", false}}));
  EXPECT_EQ(player.level, 1);
  EXPECT_EQ(player.xp, 0);
  EXPECT_EQ(player.totalcash, 900);  // a text holding a number counts
  EXPECT_EQ(player.totalgems, 5);
  EXPECT_EQ(player.lastrewarddate, "132027");
  // The repairs are saved with the next write; the unknown key is kept.
  settings().set("sfx", json(1));
  json saved = coretest::readSave(dir.path());
  EXPECT_EQ(saved["resto"][0]["maxLevelReached"], 30);
  EXPECT_EQ(saved["unknown.key"], "stays");
}

TEST_F(ProfileTest, NumbersStoredAsTextAndDatesStoredAsNumbersAreRead) {
  // Saves written by hand or by older tools: every number may come as text, the date as a number.
  json resto = json::array();
  for (int i = 1; i <= 7; ++i) resto.push_back(game::restoTemplate(i, "2026-12-01"));
  resto[0]["totalCash"] = "120";
  resto[0]["maxLevelReached"] = "2";
  resto[0]["level"] = {{"1", {{"starsEarned", "3"}}}, {"2", {{"starsEarned", 1}}}};
  json up = game::defaultUpgrades();
  up["resto1"]["patties"] = "3";
  up["resto1"]["fries"] = " 2 ";
  json ach = game::defaultAchievements();
  ach["orders_50"]["progress"] = "12";
  ach["burgers_5"]["progress"] = "9";
  load({{"resto", resto},
        {"player.upgrades", up},
        {"player.achievements", ach},
        {"player.totalcash", "900"},
        {"player.lastrewarddate", 1022027}});
  EXPECT_EQ(game::restoNumber(1, "totalCash"), 120);
  EXPECT_EQ(game::maxLevelReached(1), 2);
  EXPECT_EQ(game::starsEarned(1, 1), 3);
  EXPECT_EQ(game::upgradeLevel("resto1", "patties"), 3);
  EXPECT_EQ(game::upgradeLevel("resto1", "fries"), 2);
  EXPECT_EQ(game::achievementProgress("orders_50"), 12);
  EXPECT_EQ(game::achievementProgress("burgers_5"), 5);  // never past the target
  EXPECT_EQ(player.totalcash, 900);
  // 2 January's spin was taken; 3 January's is still due, and the stored date was not replaced.
  EXPECT_EQ(player.lastrewarddate, "1022027");
  EXPECT_FALSE(coretest::readSave(dir.path())["player.lastrewarddate"].is_string());

  // A date that no number can hold is absent: today's key is stored in its place.
  for (const json& bad : {json(-5), json(1.5), json(true), json::object()}) {
    load({{"player.lastrewarddate", bad}});
    EXPECT_EQ(player.lastrewarddate, "132027") << bad.dump();
    // The replacement date is on disk straight after the load, with no other write needed to carry
    // it there, unlike the repairs of the tables, which wait for the next save.
    EXPECT_EQ(coretest::readSave(dir.path())["player.lastrewarddate"], "132027") << bad.dump();
  }
}

TEST_F(ProfileTest, HugeOlderMaxLevelIsBounded) {
  // The maximum has to be bounded before the level table is built from it, since a loop up to 1e18
  // would never finish. With the limit of 30, the table gets 30 entries even though no star keys
  // are stored.
  load({{"player.resto[1].totalCash", 1}, {"player.resto[1].maxLevelReached", 1e18}});
  EXPECT_EQ(game::maxLevelReached(1), 30);
  EXPECT_EQ(rec(1)["level"].size(), 30u);
}

TEST_F(ProfileTest, AchievementStepsStopAtTheTarget) {
  load(json::object());
  // Seven calls are more than the target of 5 allows, so the last ones have to leave the progress
  // where it is. The file is read without another write in between, which shows that advancing
  // also saves.
  for (int i = 0; i < 7; ++i) game::advanceAchievement("burgers_5", 5);
  EXPECT_EQ(game::achievementProgress("burgers_5"), 5);
  EXPECT_EQ(coretest::readSave(dir.path())["player.achievements"]["burgers_5"]["progress"], 5);
}

}  // namespace
