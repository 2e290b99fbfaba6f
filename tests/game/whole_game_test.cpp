// The whole game from a new profile: every level of every restaurant in map order, each one run of
// the real program headless that starts on the map and goes the way a player does (the restaurant's
// area, Play on its card, the level's button, the shift played by the restaurant's level bot, the
// end-of-shift overlay's close, Home). Between levels the player claims what the achievements
// overlay offers and buys in the upgrade shop what the level bots count on, with the coins the game
// paid. Every level keeps a star and loses no customer. The area of the restaurant that comes next
// on the map is tried on a copy of the save before the first and the last level (closed) and once
// the restaurant is finished (open). The save is only read (--dump-save), never written.
//
// One test per restaurant, each going on from the save the one before left (ctest chains them over
// the folder in PANTOVIA_WHOLE_GAME_DIR); the first one starts from an empty folder.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "bakery_bot.h"
#include "burger_bot.h"
#include "italian_bot.h"
#include "restaurants/bakery/bakery_data.h"
#include "restaurants/burger/burger_data.h"
#include "restaurants/italian/italian_data.h"
#include "restaurants/seafood/seafood_data.h"
#include "restaurants/seafood2/seafood2_data.h"
#include "restaurants/shift_data.h"
#include "restaurants/sports/sports_data.h"
#include "restaurants/upgrade_table.h"
#include "seafood2_bot.h"
#include "seafood_bot.h"
#include "shift_runner.h"
#include "sports_bot.h"

namespace shifttest {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using Levels = std::map<std::string, int>;

// Every run starts at the same moment: the new profile's day, so no free spin and no daily
// restaurant reward ever comes, and every run of the same save plays the same.
constexpr const char* kStartTime = "2027-01-03T10:00:00";

// The seed of every run: PANTOVIA_WHOLE_GAME_SEED when set (to rerun what another seed showed),
// else 7. Each restaurant's summary line names the seed it played with.
unsigned long seed() {
  static const unsigned long value = [] {
    const char* s = std::getenv("PANTOVIA_WHOLE_GAME_SEED");
    if (!s || !*s) return 7UL;
    char* end = nullptr;
    const unsigned long v = std::strtoul(s, &end, 10);
    if (*end != '\0') {
      ADD_FAILURE() << "PANTOVIA_WHOLE_GAME_SEED is not a whole number: " << s;
      return 7UL;
    }
    return v;
  }();
  return value;
}

// ---------------------------------------------------------------- places on the screens

// Map areas of the restaurants, by restaurant index.
const std::map<int, Point> kArea = {{1, {87, 208}},  {2, {274, 66}},  {4, {150, 188}},
                                    {5, {186, 262}}, {6, {396, 172}}, {7, {338, 246}}};
constexpr Point kAchievementsButton{404, 293};
constexpr Point kDialogClose{450, 24};
constexpr Point kEndClose{450, 22};
constexpr Point kPlay{240, 275};
constexpr Point kUpgradesButton{240, 275};
constexpr Point kHome{55, 275};
// Lists of the achievements overlay and the upgrade shop: a table 230 high from y 57, rows 50 high,
// the claim and buy buttons at the right; a drag on a row's text scrolls it.
constexpr float kListTop = 57, kListHeight = 230, kRowHeight = 50;
constexpr float kClaimX = 383, kBuyX = 403, kListDragX = 200;
// The level chooser: 5 columns 80 apart from x 80, rows 88 apart from y 105, two rows in view; a drag
// between the first two columns scrolls it.
constexpr float kLevelX = 80, kLevelY = 105, kLevelDX = 80, kLevelDY = 88, kChooserDragX = 120;

// ---------------------------------------------------------------- the achievements

struct Achievement {
  const char* key;
  int endprogress, coins, gems;
};
const Achievement kAchievements[14] = {
    {"firstSale", 1, 20, 0},    {"burgers_5", 5, 20, 0},     {"hotdogs_5", 5, 20, 0},    {"colas_5", 5, 20, 0},
    {"firstUp", 1, 30, 1},      {"orders_50", 50, 25, 1},    {"orders_100", 100, 50, 1}, {"orders_1000", 1000, 500, 1},
    {"comp_burger", 1, 150, 1}, {"comp_italian", 1, 150, 1}, {"comp_bakery", 1, 150, 1}, {"comp_seafood", 1, 150, 1},
    {"comp_sports", 1, 150, 1}, {"comp_seafood2", 1, 150, 1}};

json achievementOf(const json& save, const char* key) {
  if (save.contains("player.achievements") && save["player.achievements"].contains(key))
    return save["player.achievements"][key];
  return {{"progress", 0}, {"claimed", false}};
}

bool claimable(const json& save, const Achievement& a) {
  const json r = achievementOf(save, a.key);
  return !r.value("claimed", false) && r.value("progress", 0) >= a.endprogress;
}

// ---------------------------------------------------------------- the restaurants

long num(const json& j, const char* key, long fallback = 0) {
  return j.contains(key) && j[key].is_number() ? j[key].get<long>() : fallback;
}

int starsOf(const json& record, int level) {
  const std::string k = std::to_string(level);
  if (!record.contains("level") || !record["level"].contains(k)) return -1;
  return record["level"][k].value("starsEarned", -1);
}

Levels levelsOf(const json& table) {
  Levels out;
  for (const auto& [item, level] : table.items())
    if (level.is_number_integer()) out[item] = level.get<int>();
  return out;
}

struct Restaurant {
  int index;
  const char* name;
  const char* upgradeKey;
  const game::RestaurantData& (*data)();
  // The script of one level from the moment its scene is shown, at the restaurant's upgrade levels.
  std::function<Script(int level, const Levels& upgrades)> bot;
  // The upgrade levels the player wants before playing `level`, in the order it buys them.
  std::function<std::vector<std::pair<std::string, int>>(int level)> wanted;
};

std::vector<std::pair<std::string, int>> allAtThree(std::initializer_list<const char*> items) {
  std::vector<std::pair<std::string, int>> out;
  for (const char* i : items) out.emplace_back(i, 3);
  return out;
}

const std::vector<Restaurant>& restaurants() {
  static const std::vector<Restaurant> list = {
      {1, "burger", "resto1", &game::burgerData, [](int l, const Levels& u) { return burger::levelBot(l, u); },
       // The burger bot needs nothing bought; a first upgrade there is worth an achievement, and
       // faster patties are worth having.
       [](int) { return allAtThree({"patties"}); }},
      {2, "italian", "resto2", &game::italianData, [](int l, const Levels& u) { return italian::levelBot(l, u); },
       // The price items as the shop opens them; the bot serves every customer without the oven and
       // dispensers, which cost gems.
       [](int) {
         return allAtThree({"dough", "cheese", "coffee", "ham", "veggies", "meatsauce"});
       }},
      {4, "bakery", "resto3", &game::bakeryData, [](int l, const Levels& u) { return bakery::bakeryBot(l, u); },
       // The price items the bot counts on, and the fastest oven with the gems the achievements paid:
       // with the basic oven the bot's one oven at times falls behind and a customer leaves unserved.
       [](int l) {
         std::vector<std::pair<std::string, int>> out;
         for (const auto& [item, level] : bakery::upgradesBoughtBy(l)) out.emplace_back(item, level);
         out.emplace_back("oven", 3);
         return out;
       }},
      {5, "seafood", "resto4", &game::seafoodData, [](int l, const Levels& u) { return seafood::levelBot(l, json(u)); },
       // The price items as the shop opens them, then the tables.
       [](int) {
         return allAtThree({"salmon", "tea", "rice", "salad", "soup", "tables"});
       }},
      {6, "sports", "resto5", &game::sportsData, [](int l, const Levels& u) { return sports::levelBot(l, u); },
       // The sports bar's bot needs nothing bought.
       [](int) { return std::vector<std::pair<std::string, int>>{}; }},
      {7, "seafood2", "resto6", &game::seafood2Data, [](int l, const Levels& u) { return seafood2::levelBot(l, u); },
       // The price items the bot counts on as the shop opens them.
       [](int l) {
         std::vector<std::pair<std::string, int>> out;
         for (const auto& [item, level] : seafood2::upgradesBoughtBy(l)) out.emplace_back(item, level);
         return out;
       }},
  };
  return list;
}

const Restaurant* restaurantAt(int index) {
  for (const Restaurant& r : restaurants())
    if (r.index == index) return &r;
  return nullptr;
}

// ---------------------------------------------------------------- scripts

std::string body(const Script& s) {
  std::string t = s.text();
  const std::string quit = "quit\n";
  if (t.size() >= quit.size() && t.compare(t.size() - quit.size(), quit.size(), quit) == 0)
    t.erase(t.size() - quit.size());
  return t;
}

// Script time of a script's lines: waits, and drags at one frame per 1000/30 ms.
long durationMs(const Script& s) {
  std::istringstream in(s.text());
  long total = 0;
  for (std::string line; std::getline(in, line);) {
    std::istringstream w(line);
    std::string cmd;
    w >> cmd;
    if (cmd == "wait") {
      long ms = 0;
      w >> ms;
      total += ms;
    } else if (cmd == "drag") {
      float x;
      long ms = 0;
      w >> x >> x >> x >> x >> ms;
      total += (ms * 30 + 999) / 1000 * 1000 / 30;
    }
  }
  return total;
}

// Scrolls a list (achievements, upgrades) by `dy` content units, a drag of at most 200 at a time.
void scrollList(Script& s, float dy) {
  while (dy > 0.5f) {
    const float d = std::min(dy, 200.f);
    s.drag({kListDragX, 277}, {kListDragX, 277 - d}, 200).wait(100);
    dy -= d;
  }
}
void listToTop(Script& s, int rows) {
  for (float left = rows * kRowHeight; left > 0; left -= 200)
    s.drag({kListDragX, 70}, {kListDragX, 270}, 200).wait(100);
}
// Puts row `row` (from 1) of a list of `rows` rows at the top, as far as it scrolls, and gives the
// y of that row's middle.
float showRow(Script& s, int row, int rows) {
  listToTop(s, rows);
  const float scroll = std::min((row - 1) * kRowHeight, std::max(0.f, rows * kRowHeight - kListHeight));
  scrollList(s, scroll);
  return kListTop + (row - 1) * kRowHeight + kRowHeight / 2 - scroll;
}

void tapLevel(Script& s, int level) {
  const int r = (level - 1) / 5, c = (level - 1) % 5;
  float y = kLevelY + kLevelDY * r;
  for (int up = r - 1; up > 0; up -= 2) {
    const float d = kLevelDY * std::min(up, 2);
    s.drag({kChooserDragX, 240}, {kChooserDragX, 240 - d}, 200).wait(100);
    y -= d;
  }
  s.tap({kLevelX + kLevelDX * c, y});
}

// ---------------------------------------------------------------- one player's game

struct LevelReport {
  int stars = 0;
  long earnings = 0, tips = 0, lost = 0;
};

class Player {
 public:
  explicit Player(std::string dir) : dir_(std::move(dir)), save_(dir_ + "/save") {}

  void startFresh() {
    fs::remove_all(dir_);
    fs::create_directories(save_);
  }
  // The decoded save; before the first run there is none, as for a new profile.
  json save() const {
    if (!fs::exists(save_ + "/settings.json")) return json::object();
    json s = dumpSave(save_);
    EXPECT_TRUE(s.is_object()) << "the save of " << save_ << " does not decode";
    return s.is_object() ? s : json::object();
  }

  // Plays level `level` of `r`; a failure says which and shows the tail of the run's console.
  LevelReport playLevel(const Restaurant& r, int level) {
    const json before = save();
    const std::string where = std::string(r.name) + " level " + std::to_string(level);
    const json recBefore = restaurantRecord(before, r.index);
    EXPECT_EQ(num(recBefore, "maxLevelReached"), level - 1) << where << ": not the next level";

    long coins = num(before, "player.totalcash", 500), gems = num(before, "player.totalgems", 5);
    const long coinsBefore = coins, gemsBefore = gems;
    Script s;
    s.wait(1000);

    // What the achievements overlay offers: claimed one by one, the list back at its top each time.
    std::vector<std::string> claimed;
    for (int id = 1; id <= 14; ++id) {
      const Achievement& a = kAchievements[id - 1];
      if (!claimable(before, a)) continue;
      if (claimed.empty()) s.tap(kAchievementsButton).wait(600);
      const float y = showRow(s, id, 14);
      s.tap({kClaimX, y}).wait(300);
      claimed.push_back(a.key);
      coins += a.coins;
      gems += a.gems;
    }
    if (!claimed.empty()) s.tap(kDialogClose).wait(600);

    // The restaurant's card and its level chooser.
    s.tap(kArea.at(r.index)).wait(600).tap(kPlay).wait(1000);

    // The upgrades the bot counts on, as far as the coins and gems go.
    const game::UpgradeList& list = game::restaurantUpgrades(r.index);
    Levels upgrades = levelsOf(before.value("player.upgrades", json::object()).value(r.upgradeKey, json::object()));
    if (upgrades.empty()) upgrades = levelsOf(newProfileUpgrades(r.upgradeKey));
    std::vector<std::string> bought;
    bool shopOpen = false;
    for (const auto& [item, target] : r.wanted(level)) {
      int row = 0;
      for (size_t i = 0; i < list.size(); ++i)
        if (list[i].codename == item) row = static_cast<int>(i) + 1;
      EXPECT_GT(row, 0) << where << ": no upgrade " << item;
      if (row == 0 || list[row - 1].locked > level - 1) continue;
      const game::UpgradeItem& u = list[row - 1];
      while (upgrades[item] < target && coins >= u.costcoins && gems >= u.costgems) {
        if (!shopOpen) s.tap(kUpgradesButton).wait(600);
        shopOpen = true;
        const float y = showRow(s, row, static_cast<int>(list.size()));
        s.tap({kBuyX, y}).wait(400);
        ++upgrades[item];
        coins -= u.costcoins;
        gems -= u.costgems;
        bought.push_back(item + " " + std::to_string(upgrades[item]));
      }
    }
    if (shopOpen) s.tap(kDialogClose).wait(1000);

    // The level, played to the end of the shift, then back to the map.
    tapLevel(s, level);
    const Script shift = r.bot(level, upgrades);
    const game::LevelTable& table = r.data().level(level);
    const long deadline = r.data().startDelayMs + 12000L * table.rows();
    std::string text = body(s) + body(shift);
    Script after;
    after.wait(std::max(0L, deadline + 1500 - durationMs(shift)));
    after.tap(kEndClose).wait(1000).tap(kHome).wait(1500);
    text += after.text();

    const std::string script = "script_" + std::to_string(r.index) + "_" + std::to_string(level);
    const RunResult run = runScript(script, text, save_);
    const json afterSave = save();
    const json rec = restaurantRecord(afterSave, r.index);
    LevelReport report;
    report.stars = starsOf(rec, level);
    report.earnings = num(rec, "totalCash") - num(recBefore, "totalCash");
    report.tips = num(rec, "totalTips") - num(recBefore, "totalTips");
    report.lost = num(rec, "totalLostCust") - num(recBefore, "totalLostCust");

    std::string problems;
    auto check = [&](bool ok, const std::string& what) {
      if (!ok) problems += "\n  " + what;
    };
    check(run.status == 0, "exit status " + std::to_string(run.status));
    // The end of a shift books it once; a later trigger (a second walk-out) only writes its line.
    int booked = 0;
    for (const auto& line : run.lines) booked += line.rfind("star count = ", 0) == 0;
    check(booked == 1, "the shift was booked " + std::to_string(booked) + " times");
    check(num(rec, "maxLevelReached") == level,
          "maxLevelReached " + std::to_string(num(rec, "maxLevelReached")) + ", stars " + std::to_string(report.stars));
    check(report.stars >= 1, "no star kept");
    // The level bots serve every customer on every seed tried: one lost is a fault of the game or
    // of its bot.
    check(report.lost == 0, std::to_string(report.lost) + " customers lost");
    for (const auto& key : claimed)
      check(achievementOf(afterSave, key.c_str()).value("claimed", false), key + " not claimed");
    const Levels saved =
        levelsOf(afterSave.value("player.upgrades", json::object()).value(r.upgradeKey, json::object()));
    for (const auto& [item, level] : upgrades)
      check(saved.count(item) ? saved.at(item) == level : bought.empty(),
            item + " at " + std::to_string(saved.count(item) ? saved.at(item) : -1) + ", bought to " +
                std::to_string(level));
    // The wallet: what it held, the claims, less the purchases, plus the shift's earnings and tips.
    const long expectCoins = coins + report.earnings + report.tips;
    check(num(afterSave, "player.totalcash", 500) == expectCoins,
          "coins " + std::to_string(num(afterSave, "player.totalcash", 500)) + ", expected " +
              std::to_string(expectCoins) + " (" + std::to_string(coinsBefore) + " before)");
    check(num(afterSave, "player.totalgems", 5) == gems,
          "gems " + std::to_string(num(afterSave, "player.totalgems", 5)) + ", expected " + std::to_string(gems) +
              " (" + std::to_string(gemsBefore) + " before)");
    if (!problems.empty()) {
      std::string tail;
      const size_t from = run.lines.size() > 40 ? run.lines.size() - 40 : 0;
      for (size_t i = from; i < run.lines.size(); ++i) tail += "    " + run.lines[i] + "\n";
      ADD_FAILURE() << where << ":" << problems << "\n  claimed: " << join(claimed) << "; bought: " << join(bought)
                    << "\n  tail of the run's console (" << scriptPath(script) << "):\n"
                    << tail;
      failed_ = true;
    }
    log_ += where + ": " + std::to_string(report.stars) + " stars, " + std::to_string(report.earnings) + " + " +
            std::to_string(report.tips) + " coins" +
            (report.lost ? ", " + std::to_string(report.lost) + " customers lost" : "") +
            (claimed.empty() ? "" : "; claimed " + join(claimed)) + (bought.empty() ? "" : "; bought " + join(bought)) +
            "\n";
    return report;
  }

  // Claims whatever the achievements overlay offers, from the map, and goes back to the map.
  void claimAll() {
    const json before = save();
    Script s;
    s.wait(1000).tap(kAchievementsButton).wait(600);
    for (int id = 1; id <= 14; ++id)
      if (claimable(before, kAchievements[id - 1])) s.tap({kClaimX, showRow(s, id, 14)}).wait(300);
    s.tap(kDialogClose).wait(600);
    const RunResult run = runScript("script_claims", s.text(), save_);
    EXPECT_EQ(run.status, 0);
  }

  // Whether the map area of `next` leads to its card now. On a copy of the save the player taps the
  // area, Play and the first level's button and leaves that shift to run out: only when the area is
  // open is a shift of `next` played, and its walk-outs booked in its record. A closed area's tap
  // may reach another restaurant's card; what that plays is no shift of `next`.
  bool areaIsOpen(const Restaurant& next) {
    const std::string probe = dir_ + "/probe";
    fs::remove_all(probe);
    fs::copy(save_, probe, fs::copy_options::recursive);
    auto booked = [&](const json& save) {
      const json rec = restaurantRecord(save, next.index);
      return num(rec, "totalLostCust") + num(rec, "totalHappyCust");
    };
    const long before = booked(save());
    Script s;
    s.wait(1000).tap(kArea.at(next.index)).wait(600).tap(kPlay).wait(1000);
    tapLevel(s, 1);
    s.wait(next.data().startDelayMs + 12000L * next.data().level(1).rows() + 1500);
    const RunResult run = runScript("script_probe_" + std::to_string(next.index), s.text(), probe);
    EXPECT_EQ(run.status, 0) << "probe of " << next.name << "'s area";
    const bool open = fs::exists(probe + "/settings.json") && booked(dumpSave(probe)) != before;
    fs::remove_all(probe);
    return open;
  }

  bool failed() const { return failed_; }
  const std::string& log() const { return log_; }

 private:
  std::string scriptPath(const std::string& name) const { return dir_ + "/" + name + ".txt"; }
  // Writes the script text as scriptPath(name) and plays it headless on saveDir, on the chain's
  // seed and start time.
  RunResult runScript(const std::string& name, const std::string& text, const std::string& saveDir) const {
    const std::string path = scriptPath(name);
    std::ofstream(path) << text;
    return runPantovia("--headless --script '" + path + "' --save-dir '" + saveDir + "' --seed " +
                       std::to_string(seed()) + " --start-time " + kStartTime);
  }

  static std::string join(const std::vector<std::string>& v) {
    std::string out;
    for (const auto& s : v) out += (out.empty() ? "" : ", ") + s;
    return out.empty() ? "nothing" : out;
  }

  // A new profile's upgrade levels of one restaurant, as the game's own save gives them once any
  // upgrade has been bought; before that the save holds none.
  static json newProfileUpgrades(const std::string& key) {
    static const std::map<std::string, json> basic = {
        {"resto1", {{"patties", 1}, {"bbuns", 1}, {"fryer", 1}, {"cdispenser", 1}, {"cola", 1}, {"tables", 1}}},
        {"resto2", {{"dough", 1}, {"coffee", 1}, {"coffeedispenser", 1}, {"cheese", 1}, {"tables", 1}, {"oven", 1}}},
        {"resto3", {{"cakebatter", 1}, {"coffee", 1}, {"coffeedispenser", 1}, {"oven", 1}, {"tables", 1}}},
        {"resto4", {{"salmon", 1}, {"fryer", 1}, {"tables", 1}}},
        {"resto5", {{"corndog", 1}, {"water", 1}, {"tables", 1}}},
        {"resto6", {{"rice", 1}, {"tuna", 1}, {"water", 1}, {"tables", 1}}}};
    return basic.at(key);
  }

  std::string dir_, save_;
  bool failed_ = false;
  std::string log_;
};

std::string gameDir() {
  const char* d = std::getenv("PANTOVIA_WHOLE_GAME_DIR");
  return d && *d ? d : (fs::temp_directory_path() / ("pantovia_whole_game_" + std::to_string(::getpid()))).string();
}

// Plays all 30 levels of the restaurant at `index`, from the save the restaurant before it left.
void playRestaurant(int index, bool fresh) {
  const Restaurant* r = restaurantAt(index);
  ASSERT_NE(r, nullptr) << "restaurant " << index << " has no level bot";
  Player p(gameDir());
  if (fresh) p.startFresh();
  const json start = p.save();
  const int previous = index == 1 ? 0 : index == 4 ? 2 : index - 1;
  ASSERT_TRUE(previous == 0 || num(restaurantRecord(start, previous), "maxLevelReached") == 30)
      << "restaurant " << previous << " before it is not finished: run the whole chain (ctest -R WholeGame)";
  // The restaurant after this one in map order: its area stays closed until this one is finished.
  const Restaurant* next = nullptr;
  for (size_t i = 0; i + 1 < restaurants().size(); ++i)
    if (restaurants()[i].index == index) next = &restaurants()[i + 1];
  std::string stars;
  long earned = 0, lost = 0;
  for (int level = 1; level <= 30; ++level) {
    if (next && (level == 1 || level == 30)) {
      EXPECT_FALSE(p.areaIsOpen(*next)) << next->name << "'s area is open with " << r->name << " at level "
                                        << level - 1;
    }
    const LevelReport rep = p.playLevel(*r, level);
    stars += " " + std::to_string(rep.stars);
    earned += rep.earnings + rep.tips;
    lost += rep.lost;
    if (p.failed()) break;
  }
  const json end = p.save();
  std::printf("%s", p.log().c_str());
  std::printf("%s (seed %lu): stars by level%s; %ld coins earned, %ld customers lost; wallet %ld coins, %ld gems\n",
              r->name, seed(), stars.c_str(), earned, lost, num(end, "player.totalcash", 500),
              num(end, "player.totalgems", 5));
  ASSERT_FALSE(p.failed());
  EXPECT_EQ(num(restaurantRecord(end, index), "maxLevelReached"), 30);
  if (next) {
    EXPECT_TRUE(p.areaIsOpen(*next)) << next->name << "'s area is still closed with " << r->name << " finished";
  }
}

TEST(WholeGame, Burger) { playRestaurant(1, true); }
TEST(WholeGame, Italian) { playRestaurant(2, false); }
TEST(WholeGame, Bakery) { playRestaurant(4, false); }
TEST(WholeGame, Seafood) { playRestaurant(5, false); }
TEST(WholeGame, Sports) { playRestaurant(6, false); }
TEST(WholeGame, Seafood2) {
  playRestaurant(7, false);
  if (testing::Test::HasFailure()) return;
  // The last Home built the map, which made the last completion achievement claimable.
  Player p(gameDir());
  json s = p.save();
  for (const int index : {1, 2, 4, 5, 6, 7})
    EXPECT_EQ(num(restaurantRecord(s, index), "maxLevelReached"), 30) << "restaurant " << index;
  for (int id = 9; id <= 14; ++id) {
    const Achievement& a = kAchievements[id - 1];
    EXPECT_TRUE(achievementOf(s, a.key).value("claimed", false) || claimable(s, a)) << a.key;
  }
  p.claimAll();
  s = p.save();
  std::printf("the whole game: every restaurant finished; after the last claims the wallet holds %ld coins, %ld gems\n",
              num(s, "player.totalcash", 500), num(s, "player.totalgems", 5));
  for (int id = 9; id <= 14; ++id)
    EXPECT_TRUE(achievementOf(s, kAchievements[id - 1].key).value("claimed", false)) << kAchievements[id - 1].key;
}

}  // namespace
}  // namespace shifttest
