/*
 * Prepares saves and scripts for the shift tests, runs the real program on them as a child process
 * and reads back what it printed and saved. A test makes a folder with freshDir, may seed it with
 * seedProfile, then passes it to play and afterwards to dumpSave. Each run goes through
 * runCommand, which blocks until the program ends, so the save can be decoded once play returns.
 * The JSON readers at the end turn absent data into defaults, so a broken run shows up as failed
 * expectations.
 */
#include "shift_runner.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "core/globals.h"
#include "core/profile.h"
#include "core/settings.h"
#include "platform/runtime.h"

namespace shifttest {

namespace fs = std::filesystem;

// Every run starts on the same day, whose date key the seeded profile holds.
constexpr const char* kStartTime = "2027-01-03T10:00:00";
// Month, day and year of kStartTime run together without padding: 1, 3 and 2027. The two constants
// must change together.
constexpr const char* kTodayKey = "132027";

void seedProfile(const std::string& dir, const Profile& p) {
  pv::resetRuntime();
  game::resetPlayer();
  game::settings().reset();
  game::settings().setDirectory(dir);
  game::settings().load();
  game::loadData();
  const std::string key = game::upgradeKeyForResto(p.restaurant);
  // Only the listed items are overwritten; the others keep the levels they had after loadData.
  for (const auto& [item, level] : p.upgrades.items()) (*game::player.upgrades)[key][item] = level;
  game::setRestoNumber(p.restaurant, "maxLevelReached", p.maxLevelReached);
  if (p.starsOfLevel >= 0) game::setStarsEarned(p.restaurant, p.level, p.starsOfLevel);
  game::player.level = p.playerLevel;
  game::player.xp = p.xp;
  game::settings().set("player.upgrades", game::player.upgrades);
  game::settings().set("player.achievements", game::player.achievements);
  game::settings().set("resto", game::player.resto);
  game::settings().set("player.level", nlohmann::json(game::player.level));
  game::settings().set("player.xp", nlohmann::json(game::player.xp));
  // expectLevelOnePlayedPerfectly counts the wallet from this 500.
  game::settings().set("player.totalcash", nlohmann::json(500));
  game::settings().set("player.totalgems", nlohmann::json(5));
  // Today's free spin already taken, so no message opens over the restaurant.
  game::settings().set("player.lastrewarddate",
                       nlohmann::json(p.lastRewardDate.empty() ? std::string(kTodayKey) : p.lastRewardDate));
  game::settings().reset();
}

int RunResult::count(const std::string& text) const {
  int n = 0;
  for (const auto& l : lines)
    if (l == text) ++n;
  return n;
}

int RunResult::indexOf(const std::string& text) const {
  for (size_t i = 0; i < lines.size(); ++i)
    if (lines[i] == text) return static_cast<int>(i);
  return -1;
}

namespace {

// One folder of this test process's own, removed at its exit: test runs of several build trees
// (or several checkouts) at once never share a save folder or a script.
class ProcessTempRoot {
 public:
  ProcessTempRoot() {
    std::string tmpl = (fs::temp_directory_path() / "pantovia_shift_tests_XXXXXX").string();
    // mkdtemp replaces the six X's in place, so the string must be writable and path_ is taken
    // only afterwards.
    if (!::mkdtemp(tmpl.data())) throw std::runtime_error("cannot make a folder under " + tmpl);
    path_ = tmpl;
  }
  ~ProcessTempRoot() {
    // With an error code a failed removal is ignored; an exception leaving a destructor would end
    // the process.
    std::error_code ec;
    if (!path_.empty()) fs::remove_all(path_, ec);
  }
  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

}  // namespace

std::string freshDir(const std::string& name) {
  // Created on the first call and shared by later ones, so the folder lasts until the process
  // exits.
  static ProcessTempRoot root;
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  std::string test = info ? std::string(info->test_suite_name()) + "_" + info->name() : "shift";
  // Parameterized tests have slashes in their names, which would otherwise nest folders.
  for (char& c : test)
    if (c == '/') c = '_';
  fs::path dir = root.path() / test / name;
  // Asking for the same name twice within one test empties the earlier folder.
  fs::remove_all(dir);
  fs::create_directories(dir);
  return dir.string();
}

namespace {

RunResult runCommand(const std::string& cmd) {
  RunResult r;
  FILE* f = popen((cmd + " 2>&1").c_str(), "r");
  if (!f) return r;
  std::string line;
  char buf[4096];
  // fgets yields at most 4095 characters at a time, so a longer line arrives in pieces and is
  // joined until its newline comes.
  while (fgets(buf, sizeof buf, f)) {
    line += buf;
    if (!line.empty() && line.back() == '\n') {
      line.pop_back();
      r.lines.push_back(line);
      line.clear();
    }
  }
  if (!line.empty()) r.lines.push_back(line);
  const int st = pclose(f);
  if (std::getenv("SHIFT_TEST_LOG")) {
    std::ofstream log(std::getenv("SHIFT_TEST_LOG"), std::ios::app);
    log << "$ " << cmd << "\n";
    for (const auto& l : r.lines) log << l << "\n";
  }
  // The wait status holds an exit code only after a normal exit; anything else gives -1, as when
  // popen fails.
  r.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
  return r;
}

}  // namespace

RunResult play(const std::string& saveDir, const Script& script, int level, unsigned seed, int restaurant) {
  // The script lies beside the save folder, not in it. Restaurant 5, level 2, seed 1 gives
  // script_5_2_1.txt.
  const std::string scriptPath = saveDir + "/../script_" + std::to_string(restaurant) + "_" + std::to_string(level) +
                                 "_" + std::to_string(seed) + ".txt";
  // The temporary stream closes at the end of this statement, so the script is complete on disk
  // before the program starts.
  std::ofstream(scriptPath) << script.text();
  return runCommand(std::string(PANTOVIA_EXE) + " --headless --script '" + scriptPath + "' --save-dir '" + saveDir +
                    "' --seed " + std::to_string(seed) + " --start-time " + kStartTime + " --start-level " +
                    std::to_string(restaurant) + " " + std::to_string(level));
}

RunResult runPantovia(const std::string& args) { return runCommand(std::string(PANTOVIA_EXE) + " " + args); }

nlohmann::json dumpSave(const std::string& saveDir) {
  RunResult r = runCommand(std::string(PANTOVIA_EXE) + " --dump-save '" + saveDir + "'");
  std::string text;
  for (const auto& l : r.lines) text += l + "\n";
  // Unparsable output gives a discarded value instead of an exception, and restaurantRecord then
  // returns an empty object.
  return nlohmann::json::parse(text, nullptr, false);
}

nlohmann::json restaurantRecord(const nlohmann::json& save, int index) {
  // The index counts from 1 and is checked before the cast, since a negative one would become huge
  // as size_t.
  if (!save.contains("resto") || !save["resto"].is_array() || index < 1 ||
      save["resto"].size() < static_cast<size_t>(index))
    return nlohmann::json::object();
  return save["resto"][static_cast<size_t>(index - 1)];
}

nlohmann::json burgerRecord(const nlohmann::json& save) { return restaurantRecord(save, 1); }

// A dotted key is looked up as one literal key, not as a path into nested objects.
long num(const nlohmann::json& j, const std::string& key) {
  return j.contains(key) && j[key].is_number() ? j[key].get<long>() : 0;
}

int starsOf(const nlohmann::json& record, int level) {
  const std::string k = std::to_string(level);
  if (!record.contains("level") || !record["level"].contains(k)) return -1;
  return record["level"][k].value("starsEarned", -1);
}

void expectLevelOnePlayedPerfectly(const nlohmann::json& save, int restaurant, long coins, int stars) {
  const nlohmann::json rec = restaurantRecord(save, restaurant);
  EXPECT_EQ(num(rec, "totalCash"), coins);
  EXPECT_EQ(num(rec, "totalHappyCust"), 5);
  EXPECT_EQ(num(rec, "totalLostCust"), 0);
  EXPECT_EQ(num(rec, "maxLevelReached"), 1);
  EXPECT_EQ(starsOf(rec, 1), stars);
  // With 120 coins and 10 in tips, the wallet must hold 630.
  EXPECT_EQ(num(save, "player.totalcash"), 500 + coins + num(rec, "totalTips"));
  if (restaurant != 1) {
    EXPECT_EQ(num(restaurantRecord(save, 1), "totalCash"), 0);
  }
}

}  // namespace shifttest
