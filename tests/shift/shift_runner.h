#pragma once
// Helpers of the shift tests of every restaurant: a fresh save folder, a profile seeded through the
// game's own save store for any restaurant, scripts for the headless runner, runs of the real
// program at any restaurant and level, and its decoded save.
//
// Each restaurant's kitchen places (bins, plates, devices, its serving zones) live in its own small
// header beside this one (burger_places.h, ...), in content units with the sizes of its art.

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace shifttest {

struct Point {
  float x, y;
};

// The serving zones of positions 1-3 on a middle-based line at content y 80 (the burger's); a
// bottom-based restaurant gives its own to Script.
constexpr Point kMiddleLineZones[3] = {{75, 80}, {240, 80}, {410, 80}};

// A script for the headless runner (shift_script.cpp, which needs no test framework: the level
// bots build with it alone, for the benchmarks and review tools too).
class Script {
 public:
  // `zones`: where offer() carries an item, positions 1 to 3.
  Script() : Script(kMiddleLineZones) {}
  explicit Script(const Point (&zones)[3]) : zones_{zones[0], zones[1], zones[2]} {}
  Script& wait(long ms);
  Script& tap(Point p);
  Script& drag(Point from, Point to, long ms = 100);
  // Drags an item to serving zones 1, 2 and 3 in turn: a refused item comes back to try the next.
  Script& offer(Point item);
  Script& line(const std::string& text);
  std::string text() const;

 private:
  std::vector<std::string> lines_;
  Point zones_[3];
};

// Seeds a profile in `dir` through the game's save store: a new profile with the given changes.
struct Profile {
  // Restaurant index (1, 2, 4..7) whose upgrades and record the fields below set.
  int restaurant = 1;
  nlohmann::json upgrades = nlohmann::json::object();  // item -> level, for that restaurant's key
  int maxLevelReached = 0;
  int starsOfLevel = -1;  // stored starsEarned of `level`, -1 none
  int level = 0;
  int playerLevel = 1;
  long xp = 0;
  // The stored free-spin date; empty: today's, so no message opens over the restaurant.
  std::string lastRewardDate;
};
void seedProfile(const std::string& dir, const Profile& p);

struct RunResult {
  int status = -1;
  std::vector<std::string> lines;
  // How many console lines equal `text`.
  int count(const std::string& text) const;
  bool has(const std::string& text) const { return count(text) > 0; }
  // Index of the first line equal to text, or -1.
  int indexOf(const std::string& text) const;
};

// A fresh folder under the test temp dir.
std::string freshDir(const std::string& name);
// Runs pantovia headless on the script at `restaurant` (index), `level`.
RunResult play(const std::string& saveDir, const Script& script, int level, unsigned seed = 1, int restaurant = 1);
// Runs pantovia with the given arguments (shell words).
RunResult runPantovia(const std::string& args);
// The decoded save of dir.
nlohmann::json dumpSave(const std::string& saveDir);
// The record of restaurant `index` in a decoded save (an empty object when absent).
nlohmann::json restaurantRecord(const nlohmann::json& save, int index);
// The burger record of a decoded save.
nlohmann::json burgerRecord(const nlohmann::json& save);
// A number of a record or save (`key` may be dotted, as "player.totalcash"), 0 when absent.
long num(const nlohmann::json& j, const std::string& key);
// The stars stored for `level` in a restaurant record, -1 when the level has none.
int starsOf(const nlohmann::json& record, int level);
// Checks what a first level played perfectly from a new profile books in the decoded save: all five
// customers served and none lost, `coins` earned, `stars` stars, the level reached, the wallet given
// the earnings and tips, and nothing in the burger's record unless it is the restaurant played.
void expectLevelOnePlayedPerfectly(const nlohmann::json& save, int restaurant, long coins, int stars);

}  // namespace shifttest
