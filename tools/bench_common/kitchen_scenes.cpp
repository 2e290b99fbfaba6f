// The kitchen scenes of the benchmarks and the kitchen contact sheet; see kitchen_scenes.h.
#include "tools/bench_common/kitchen_scenes.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>

#include "bakery_bot.h"
#include "burger_bot.h"
#include "core/globals.h"
#include "core/profile.h"
#include "core/settings.h"
#include "italian_bot.h"
#include "platform/clock.h"
#include "platform/runtime.h"
#include "restaurants/upgrade_table.h"
#include "seafood2_bot.h"
#include "seafood_bot.h"
#include "sports_bot.h"

namespace bench {

namespace {

// The stored free-spin date of kSceneStartTime's day.
constexpr const char* kSceneDayKey = "132027";
constexpr int kLastUpgradeLevel = 3;
// Every restaurant's serving zones lie on its customers' line, above this content y; its devices,
// plates and trash below.
constexpr float kCustomerLineBelow = 110;

using Levels = std::map<std::string, int>;

// A finished profile takes its item names from the restaurant's upgrade table and sets each to the
// last level; a new one copies the default levels. The default lookup uses at(), which throws for
// a restaurant without an entry.
Levels upgradesOf(int restaurant, bool finished) {
  const std::string key = game::upgradeKeyForResto(restaurant);
  Levels out;
  if (finished) {
    for (const game::UpgradeItem& item : game::restaurantUpgrades(restaurant)) out[item.codename] = kLastUpgradeLevel;
  } else {
    for (const auto& [item, level] : game::defaultUpgrades().at(key).items()) out[item] = level.get<int>();
  }
  return out;
}

// Picks the level bot by restaurant index. The default case serves 7, but any other index without
// a case lands there too.
shifttest::Script botScript(int restaurant, int level, const Levels& u) {
  switch (restaurant) {
    case 1:
      return shifttest::burger::levelBot(level, u);
    case 2:
      return shifttest::italian::levelBot(level, u);
    case 4:
      return shifttest::bakery::bakeryBot(level, u);
    case 5:
      return shifttest::seafood::levelBot(level, nlohmann::json(u));
    case 6:
      return shifttest::sports::levelBot(level, u);
    default:
      return shifttest::seafood2::levelBot(level, u);
  }
}

// Stream formatting writes whole numbers without decimals, so 200 and 300 become "200 300", the
// form the script's coordinates are read in.
std::string point(float x, float y) {
  std::ostringstream s;
  s << x << " " << y;
  return s.str();
}

}  // namespace

// A position in this list is not a restaurant index: there is no entry for 3, so kitchens()[2] is
// restaurant 4. Use the `restaurant` field.
const std::vector<Kitchen>& kitchens() {
  static const std::vector<Kitchen> all = {{1, "burger", "Burger restaurant"},
                                           {2, "italian", "Italian restaurant"},
                                           {4, "bakery", "Bakery"},
                                           {5, "seafood", "Seafood restaurant"},
                                           {6, "sports", "Sports bar"},
                                           {7, "seafood2", "Second seafood restaurant"}};
  return all;
}

// Replaces the process's runtime and shuts it down at the end, so call it before starting a game,
// not during one. The clock is set to the scene day and the store is pointed at `dir` before any
// data is loaded.
void seedFinishedProfile(const std::string& dir) {
  pv::resetRuntime();
  std::int64_t epoch = 0;
  pv::parseLocalDateTime(kSceneStartTime, epoch);
  pv::rt().clock.setEpochStartMs(epoch);
  game::resetPlayer();
  game::Settings& store = game::settings();
  store.reset();
  store.setDirectory(dir);
  store.load();
  game::loadData();
  {
    // The group lives only inside this block, so it is closed before the store is reset below.
    game::SaveGroup group(store);
    for (const Kitchen& k : kitchens()) {
      const std::string key = game::upgradeKeyForResto(k.restaurant);
      // This changes the player's upgrades in memory only; the store.set call after the loop hands
      // them over for saving.
      for (const auto& [item, level] : upgradesOf(k.restaurant, true)) (*game::player.upgrades)[key][item] = level;
      game::raiseMaxLevelReached(k.restaurant, game::kNumLevels);
      for (int level = 1; level <= game::kNumLevels; ++level) game::setStarsEarned(k.restaurant, level, 3);
    }
    store.set("player.upgrades", game::player.upgrades);
    store.set("resto", game::player.resto);
    store.set("player.level", nlohmann::json(30));
    store.set("player.totalcash", nlohmann::json(25000));
    store.set("player.totalgems", nlohmann::json(40));
    store.set("player.lastrewarddate", nlohmann::json(kSceneDayKey));
  }
  store.reset();
  pv::shutdownRuntime();
}

// Walks through the bot's script while `at` keeps the script time. Only waits and drags move `at`;
// other commands take no time. The cut is tested at drags alone, so other lines that start after
// untilMs are kept until the next drag comes. A script that ends or quits first leaves holds_
// false.
KitchenPlay::KitchenPlay(int restaurant, int level, bool finished, long untilMs, long servesUntilMs) {
  std::istringstream in(botScript(restaurant, level, upgradesOf(restaurant, finished)).text());
  long at = 0;
  for (std::string line; std::getline(in, line);) {
    std::istringstream words(line);
    std::string cmd;
    words >> cmd;
    if (cmd == "quit") break;
    if (cmd == "drag") {
      float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
      long ms = 0;
      words >> x1 >> y1 >> x2 >> y2 >> ms;
      if (at >= untilMs) {
        holds_ = true;
        from_[0] = x1, from_[1] = y1, to_[0] = x2, to_[1] = y2;
        return;
      }
      // One frame per step, as the runner plays a drag; none for a drag of 0 ms. A wait of the
      // steps' whole milliseconds steps as many frames (frame k ends at floor(k * 1000 / 30) ms).
      const long frames = ms > 0 ? (ms * 30 + 999) / 1000 : 0;
      // A drag of 250 ms is 7.5 frames, rounded up to 8, which span 8 * 1000 / 30 = 266 ms.
      const long span = frames * 1000 / 30;
      // A drag ending above the customer line is an offer, so it is swapped for a wait of equal
      // length. Drags to devices, plates or the trash end lower and stay.
      if (at >= servesUntilMs && y2 < kCustomerLineBelow) {
        if (span > 0) lines_.push_back({at, "wait " + std::to_string(span)});
      } else {
        lines_.push_back({at, line});
      }
      // Added for a replaced drag as well, so later lines keep the times they have in the bot's
      // own script.
      at += span;
      continue;
    }
    // Stored before a wait's length is added, so `at` is the moment the line starts.
    lines_.push_back({at, line});
    if (cmd == "wait") {
      long ms = 0;
      words >> ms;
      at += ms;
    }
  }
}

std::string KitchenPlay::text() const {
  std::string t;
  for (const TimedLine& l : lines_) t += l.text + "\n";
  return t;
}

// With 500 ms there are 5 moves, at 11, 22, 33, 44 and 55 percent of the way, each followed by a
// wait of 100 ms. Below 200 ms there is a single move. Whole division can lose a little: 350 ms
// gives three waits of 116, 348 in all.
std::string KitchenPlay::holdLines(long ms) const {
  if (!holds_) return "";
  std::string t = "press " + point(from_[0], from_[1]) + "\n";
  // Part of the way only: the item shows in the air between where it came from and where it goes.
  const float part = 0.55f;
  const long steps = std::max(1L, ms / 100);
  for (long i = 1; i <= steps; ++i) {
    const float f = part * static_cast<float>(i) / static_cast<float>(steps);
    t += "move " + point(from_[0] + (to_[0] - from_[0]) * f, from_[1] + (to_[1] - from_[1]) * f) + "\n";
    t += "wait " + std::to_string(ms / steps) + "\n";
  }
  return t;
}

// Belongs after holdLines, which leaves the item pressed. The release is at the bot's full target,
// not at the 55 percent point; without a held drag the text is empty.
std::string KitchenPlay::releaseLine() const { return holds_ ? "release " + point(to_[0], to_[1]) + "\n" : ""; }

}  // namespace bench
