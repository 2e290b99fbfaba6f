/*
 * Forks the game into a child process, ends that child around or between its saves, and lets the
 * parent judge the save left on disk. The child's renames pass through a replacement rename()
 * steered by gHook, which start() fills in after the fork. Each run goes through resetSave(),
 * start(), a wait for the child and, for a kill, check(). record() has to come before the kills:
 * it fills states_ with the commits that check() compares against. Those comparisons hold because
 * every run replays the same script, seed and start time.
 */
#include "tools/bench_kill/kill_harness.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "core/globals.h"
#include "core/startup.h"
#include "core/profile.h"
#include "core/scramble.h"
#include "core/settings.h"
#include "platform/app.h"
#include "platform/random.h"
#include "platform/services.h"
#include "restaurants/restaurants.h"
#include "screens/upgrade_lists.h"

namespace {

using nlohmann::json;
namespace fs = std::filesystem;

// What the child does at the renames of its save file (set in the child before the game starts).
struct Hook {
  // Stays false in the parent, whose own renames then pass straight through.
  bool active = false;
  int journalFd = -1;
  // Counted from 1; 0 kills at no commit, because commits is raised before the two are compared.
  int killAt = 0;
  bool afterRename = false;
  int commits = 0;
} gHook;

// The leading slash makes this match a whole file name: "/x/settings.json" counts,
// "/x/old-settings.json" does not. A null path counts as no match.
bool isSaveFile(const char* path) {
  const std::string p = path ? path : "";
  const std::string name = "/settings.json";
  return p.size() >= name.size() && p.compare(p.size() - name.size(), name.size(), name) == 0;
}

// write() may take only part of the text, so this continues from what was taken and gives up at
// the first error. Nothing stays in a stdio buffer that a SIGKILL would lose.
void writeAll(int fd, const std::string& text) {
  for (std::size_t done = 0; done < text.size();) {
    ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n <= 0) return;
    done += static_cast<std::size_t>(n);
  }
}

}  // namespace

// The game's rename, watched: every rename onto a settings.json is one commit of the store.
extern "C" int rename(const char* from, const char* to) {
  // Calling rename() here would enter this function again, so the real work goes through
  // renameat().
  if (!gHook.active || !isSaveFile(to)) return ::renameat(AT_FDCWD, from, AT_FDCWD, to);
  ++gHook.commits;
  if (gHook.journalFd >= 0) {
    json store;
    std::string why;
    // The new store is read from the source path, which still exists at this point. A store that
    // fails to decode is journaled as a marker object, which record() looks for.
    if (!game::decodeSaveFile(from, store, why)) store = json{{"undecodable commit", why}};
    // dump() without indentation escapes line breaks inside strings, so each commit takes exactly
    // one journal line.
    writeAll(gHook.journalFd, store.dump() + "\n");
  }
  const bool killHere = gHook.killAt == gHook.commits;
  // Dying here leaves the previous save in place with the new file still beside it; dying after
  // renameat() leaves the new save.
  if (killHere && !gHook.afterRename) ::raise(SIGKILL);
  int r = ::renameat(AT_FDCWD, from, AT_FDCWD, to);
  if (killHere && gHook.afterRename) ::raise(SIGKILL);
  return r;
}

namespace killharness {

namespace {

constexpr const char* kStartTime = "2027-01-03T10:00:00";
// Has to name the same day as kStartTime, or the seed's reward would no longer count as taken on
// the day of the run.
constexpr const char* kTodayKey = "132027";

// A missing or non-numeric value counts as 0, so a store that lacks a key can still be compared.
long long num(const json& j, const std::string& key) {
  auto it = j.find(key);
  return it != j.end() && it->is_number() ? it->get<long long>() : 0;
}

// The dot is part of a flat top-level key, not a path into nested objects.
long long progress(const json& store, const std::string& achievement) {
  if (!store.contains("player.achievements")) return 0;
  const json& a = store["player.achievements"];
  return a.contains(achievement) ? num(a[achievement], "progress") : 0;
}

// Order earnings plus tips, and customers served, over every restaurant record.
void restaurantTotals(const json& store, long long& paid, long long& served) {
  paid = served = 0;
  if (!store.contains("resto") || !store["resto"].is_array()) return;
  for (const auto& r : store["resto"]) {
    paid += num(r, "totalCash") + num(r, "totalTips");
    served += num(r, "totalHappyCust");
  }
}

// Adds the needs of the levels already passed to the current xp, so totals stay comparable across
// a level-up. Level 3 with 20 xp gives 20 plus the needs of levels 1 and 2; at level 1 the total
// is the xp itself.
long long lifetimeXp(const json& store) {
  long long total = num(store, "player.xp");
  for (int l = 1; l < num(store, "player.level"); ++l) total += game::expNeededForLevel(l);
  return total;
}

int upgradeLevel(const json& store, const std::string& key, const std::string& item) {
  if (!store.contains("player.upgrades")) return 0;
  const json& u = store["player.upgrades"];
  return u.contains(key) && u[key].contains(item) && u[key][item].is_number() ? u[key][item].get<int>() : 0;
}

std::string slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

std::string tap(int x, int y) { return "tap " + std::to_string(x) + " " + std::to_string(y) + "\n"; }
std::string wait(int ms) { return "wait " + std::to_string(ms) + "\n"; }

long long microsSince(std::chrono::steady_clock::time_point t0) {
  return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - t0).count();
}

}  // namespace

// Both the constructor and resetSave() build the seed here, so states_[0] equals what each run
// finds on disk. It must therefore give the same result on every call.
json seedStore() {
  const std::string today = "2027-01-03";
  json resto = json::array();
  for (int i = 1; i <= game::kNumRestos; ++i) resto.push_back(game::restoTemplate(i, today));
  return {{"player.level", 1},
          {"player.xp", 60},
          {"player.totalcash", 3000},
          {"player.totalgems", 12},
          {"player.lastrewarddate", kTodayKey},
          {"player.upgrades", game::defaultUpgrades()},
          {"player.achievements", game::defaultAchievements()},
          {"resto", resto},
          {"sfx", 1},
          {"music", 1}};
}

std::string savingScript(int cycles) {
  // Burger kitchen places (see the shift tests): bread and meat bins, the first grill slot and
  // burger plate, the middle drinks tap and its cup, the trash bin and the three serving zones.
  const std::string kBun = tap(200, 300), kPatty = tap(360, 295), kTap = tap(70, 135);
  // The script cannot see who ordered what, so it offers each item to all three serving zones in
  // turn.
  const std::string offerBurger = "drag 212 208 75 80 100\ndrag 212 208 240 80 100\ndrag 212 208 410 80 100\n";
  const std::string offerCup = "drag 72 193 75 80 100\ndrag 72 193 240 80 100\ndrag 72 193 410 80 100\n";
  // Buy buttons of the upgrade shop's rows as they stand on screen. After a purchase the list starts
  // at the bought row, so the taps below buy different items in each cycle, some of them with gems.
  auto buy = [](int row) { return tap(403, 57 + 50 * (row - 1) + 25) + wait(200); };

  std::string s = wait(1000) + tap(87, 208) + wait(600) + tap(240, 275) + wait(1000);  // map -> chooser
  // Each cycle starts and ends on the level chooser, which is what lets the cycles follow one
  // another.
  for (int c = 0; c < cycles; ++c) {
    s += tap(80, 105) + wait(4000);  // level 1
    // A round takes 5200 ms of waiting plus eight drags of 100 ms, 6 seconds in all, so nine
    // rounds cover about 54 seconds of the shift. The drag to the bin clears a patty left on the
    // grill.
    for (int round = 0; round < 9; ++round)
      s += kBun + kPatty + kTap + wait(5200) + "drag 356 230 212 208 100\n" + offerBurger + "drag 356 230 40 290 100\n" +
           offerCup;
    s += wait(30000);
    s += tap(450, 22) + wait(1000);    // end-of-shift overlay -> chooser
    s += tap(240, 275) + wait(600);    // upgrades
    // Row 1 is tapped at y = 57 + 0 + 25 = 82, row 2 at 132 and row 3 at 182.
    s += buy(1) + buy(3) + buy(1) + buy(2);
    s += tap(450, 24) + wait(1000);    // close -> chooser
  }
  return s + "quit\n";
}

// Works on differences from the seed and gathers every mismatch into one text, so a single broken
// save can report several.
std::string brokenBooks(const json& store, const json& seed) {
  long long paid = 0, served = 0, paid0 = 0, served0 = 0;
  restaurantTotals(store, paid, served);
  restaurantTotals(seed, paid0, served0);

  long long spentCoins = 0, spentGems = 0;
  bool boughtBurger = false;
  for (int index = 1; index <= game::kNumRestos; ++index) {
    const std::string key = game::upgradeKeyForResto(index);
    if (key.empty()) continue;
    for (const auto& item : game::upgradeList(index)) {
      // Spending is worked out from the levels gained, each at the item's listed price: two levels
      // gained at 150 coins count as 300.
      const int bought = upgradeLevel(store, key, item.codename) - upgradeLevel(seed, key, item.codename);
      spentCoins += static_cast<long long>(bought) * item.costcoins;
      spentGems += static_cast<long long>(bought) * item.costgems;
      // Just the first restaurant's upgrades count towards firstUp.
      if (index == 1 && bought > 0) boughtBurger = true;
    }
  }

  std::ostringstream why;
  const long long cash = num(store, "player.totalcash"), gems = num(store, "player.totalgems");
  // With 3000 coins in the seed, 450 paid by shifts and 1200 spent, the wallet must hold 2250.
  if (cash != num(seed, "player.totalcash") + (paid - paid0) - spentCoins)
    why << "wallet " << cash << " but shifts paid " << paid - paid0 << " and upgrades cost " << spentCoins << "; ";
  if (gems != num(seed, "player.totalgems") - spentGems)
    why << "gems " << gems << " but upgrades cost " << spentGems << " gems; ";
  // Each customer served is worth 10 xp, so 4 more customers must raise the lifetime total by 40.
  if (lifetimeXp(store) - lifetimeXp(seed) != 10 * (served - served0))
    why << "level " << num(store, "player.level") << " xp " << num(store, "player.xp") << " but " << served - served0
        << " customers served; ";
  if (progress(store, "firstUp") != (boughtBurger ? 1 : progress(seed, "firstUp")))
    why << "firstUp " << progress(store, "firstUp") << (boughtBurger ? " after" : " before") << " a purchase; ";
  // One completed order advances all four order steps at once.
  const long long orders = progress(store, "orders_1000") - progress(seed, "orders_1000");
  // Each step stops at its target. From zero, 60 orders must give firstSale 1, orders_50 50 and
  // orders_100 60.
  for (const auto& [key, target] : {std::pair<const char*, long long>{"firstSale", 1}, {"orders_50", 50}, {"orders_100", 100}})
    if (progress(store, key) != std::min(target, progress(seed, key) + orders))
      why << key << " " << progress(store, key) << " but " << orders << " orders; ";
  return why.str();
}

KillRunner::KillRunner(std::string workDir, std::string resources, std::string script, unsigned seed)
    : dir_(std::move(workDir)), resources_(std::move(resources)), seed_(seed) {
  saveDir_ = dir_ + "/save";
  scriptPath_ = dir_ + "/play.script";
  std::ofstream(scriptPath_) << script;
  // With the seed at index 0, the store of commit k sits at states_[k].
  states_.push_back(seedStore());
}

void KillRunner::resetSave() const {
  std::error_code ec;
  // The error code keeps a failed removal from throwing; creating the folder afterwards does throw
  // on failure.
  fs::remove_all(saveDir_, ec);
  fs::create_directories(saveDir_);
  pv::Random padding;
  // The temporary stream closes at the end of the statement, so the file is complete before the
  // child is forked. No rename is involved, so the seed is not counted as a commit.
  std::ofstream(saveDir_ + "/settings.json", std::ios::binary)
      << game::scrambleText(seedStore().dump(), game::scrambleKey, padding);
}

// In the parent this returns at once and the caller has to wait for the pid. The child never
// returns from here; it ends in _exit().
pid_t KillRunner::start(const std::string& journal, int killAt, bool afterRename) const {
  // Text still buffered at the fork would be copied into the child and printed twice.
  std::fflush(stdout);
  std::fflush(stderr);
  const pid_t pid = ::fork();
  if (pid != 0) return pid;

  // The child: the game's console goes to a log, then the game runs as its executable does.
  const int log = ::open((dir_ + "/child.log").c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (log >= 0) {
    ::dup2(log, 1);
    ::dup2(log, 2);
  }
  // Keeps local time, and with it the day, independent of the machine's time zone.
  setenv("TZ", "UTC", 1);
  tzset();
  // Changes the child's copy of gHook; the parent's stays inactive.
  gHook.active = true;
  gHook.journalFd = journal.empty() ? -1 : ::open(journal.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_APPEND, 0600);
  gHook.killAt = killAt;
  gHook.afterRename = afterRename;
  const std::string seed = std::to_string(seed_);
  std::vector<std::string> args = {"pantovia",    "--headless", "--script",     scriptPath_,
                                   "--save-dir",  saveDir_,     "--seed",       seed,
                                   "--start-time", kStartTime,  "--resources",  resources_};
  // The pointers refer to the strings inside args, so args must not change or go away while the
  // game runs.
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  pv::registerPlatformOptions();
  pv::registerServiceOptions();
  game::registerGameOptions();
  game::registerRestaurantOptions();
  const int status = pv::runApp(static_cast<int>(args.size()), argv.data(), [] {
    game::startup();
    game::applyStartLevel();
  });
  // _exit() flushes no stdio buffers, so the end of the log would be lost without this. It also
  // skips the exit handlers and static destructors inherited from the parent.
  std::fflush(stdout);
  ::_exit(status);
}

std::string KillRunner::record() {
  resetSave();
  const std::string journal = dir_ + "/journal";
  const auto t0 = std::chrono::steady_clock::now();
  const pid_t pid = start(journal, 0, false);
  int st = 0;
  ::waitpid(pid, &st, 0);
  // Covers the child's start as well as its play; callers can use it as the range for random kill
  // times.
  runMicros_ = microsSince(t0);
  if (!WIFEXITED(st) || WEXITSTATUS(st) != 0) return "the uninterrupted run failed; see " + dir_ + "/child.log";
  // Keeps the seed and drops the commits of an earlier recording.
  states_.resize(1);
  std::istringstream lines(slurp(journal));
  for (std::string line; std::getline(lines, line);) {
    // With exceptions turned off, a malformed line comes back as a discarded value.
    json store = json::parse(line, nullptr, false);
    if (store.is_discarded() || store.contains("undecodable commit")) return "a commit did not decode: " + line;
    states_.push_back(std::move(store));
  }
  // A commit that mixes two steps is not refused here: the kill just after it finds it.
  return "";
}

std::string KillRunner::check(const std::vector<int>& allowed) const {
  json store;
  std::string why;
  if (!game::decodeSaveFile(saveDir_ + "/settings.json", store, why)) return "undecodable save: " + why;
  // Comes before the search in states_ because the recorded run may itself have committed a mixed
  // store, which the search would accept.
  if (std::string broken = brokenBooks(store, states_[0]); !broken.empty()) return "a mix of steps: " + broken;
  bool found = false;
  // An empty list means that any recorded store will do, the seed included.
  if (allowed.empty()) {
    found = std::find(states_.begin(), states_.end(), store) != states_.end();
  } else {
    // An index outside states_ matches nothing, so the check then fails.
    for (int k : allowed) found = found || (k >= 0 && k < static_cast<int>(states_.size()) && states_[k] == store);
  }
  if (!found) return "the save holds a store the game never committed";
  // Beside the save at most the temporary file of the save that was cut short.
  int others = 0;
  for (const auto& e : fs::directory_iterator(saveDir_))
    if (e.path().filename() != "settings.json") ++others;
  if (others > 1) return std::to_string(others) + " stray files beside the save";
  return "";
}

std::string KillRunner::killAtCommit(int k, bool afterRename) {
  resetSave();
  const pid_t pid = start("", k, afterRename);
  int st = 0;
  ::waitpid(pid, &st, 0);
  const std::string where = "commit " + std::to_string(k) + (afterRename ? " (after rename)" : " (before rename)");
  // A child that ended by itself made fewer than k commits, so there is no kill to judge.
  if (!WIFSIGNALED(st)) return where + ": the run did not reach it";
  // For k = 3, a kill before the rename must leave states_[2] and one after it states_[3]. For k =
  // 1, the kill before leaves the seed.
  std::string why = check({afterRename ? k : k - 1});
  return why.empty() ? "" : where + ": " + why;
}

std::string KillRunner::killAfter(long long micros) {
  resetSave();
  const pid_t pid = start("", 0, false);
  // The time runs from the fork, so a short one can hit the game while it is still starting and
  // the save is the seed. If the child has already finished, its pid stays reserved until
  // waitpid(), so the signal cannot reach another process.
  std::this_thread::sleep_for(std::chrono::microseconds(micros));
  ::kill(pid, SIGKILL);
  int st = 0;
  ::waitpid(pid, &st, 0);
  std::string why = check({});
  return why.empty() ? "" : "kill after " + std::to_string(micros) + " us: " + why;
}

}  // namespace killharness
