#pragma once
// Helpers of the shift tests: a fresh save folder, a profile seeded through the game's own save
// store, scripts for the headless runner, runs of the real program and its decoded save.
//
// Kitchen places below are the burger kitchen's layout with the sizes of its generated art (the
// bins, stove and plates as the restaurant places them), in content units.

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace shifttest {

struct Point {
  float x, y;
};

// Bread bin (centre x 236, 150 wide, bottom 20 below the screen): left half burger buns, right half
// hotdog buns.
constexpr Point kBreadLeft{200, 300}, kBreadRight{272, 300};
// Meat bin (centre x 386, 100 wide): left half patties, right half sausages.
constexpr Point kMeatLeft{360, 295}, kMeatRight{410, 295};
// Grill slots on the pans (stove at x 401): pan + (15, -10); sausage slots.
constexpr Point kGrill1{356, 230}, kGrill2{351, 205}, kSausage1{432, 230}, kSausage2{422, 215};
constexpr Point kBurgerPlate1{212, 208}, kBurgerPlate2{216, 183};
constexpr Point kHotdogPlate1{293, 210}, kHotdogPlate2{290, 188};
// Drinks machine taps (pressed above their cups) and the cups.
constexpr Point kTap[3] = {{30, 135}, {70, 135}, {110, 135}};
constexpr Point kCup[3] = {{36, 194}, {72, 193}, {111, 193}};
constexpr Point kFryer{110, 290}, kFries1{158, 188}, kFries2{150, 208};
constexpr Point kKetchup{340, 173}, kLettuce{387, 183}, kTomato{430, 183};
constexpr Point kGarnishLeft{380, 199}, kGarnishRight{420, 199};
constexpr Point kTrash{40, 290};
// Serving zones of positions 1-3 and their cash payments.
constexpr Point kZone[3] = {{75, 80}, {240, 80}, {410, 80}};
constexpr Point kCash[3] = {{150, 152}, {265, 152}, {440, 152}};
// The HUD's back button (0.8-scaled HUD layer, moved 45 right).
constexpr Point kBack{65, 18};

// A script for the headless runner.
class Script {
 public:
  Script& wait(long ms);
  Script& tap(Point p);
  Script& drag(Point from, Point to, long ms = 100);
  // Drags an item to serving zones 1, 2 and 3 in turn: a refused item comes back to try the next.
  Script& offer(Point item);
  Script& line(const std::string& text);
  std::string text() const;

 private:
  std::vector<std::string> lines_;
};

// Seeds a profile in `dir` through the game's save store: a new profile with the given changes.
struct Profile {
  nlohmann::json upgrades = nlohmann::json::object();  // item -> level, for resto1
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
// Runs pantovia headless on the script at restaurant 1, `level`.
RunResult play(const std::string& saveDir, const Script& script, int level, unsigned seed = 1);
// Runs pantovia with the given arguments (shell words).
RunResult runPantovia(const std::string& args);
// The decoded save of dir.
nlohmann::json dumpSave(const std::string& saveDir);
// The burger record of a decoded save.
nlohmann::json burgerRecord(const nlohmann::json& save);

}  // namespace shifttest
