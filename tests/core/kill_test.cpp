// A process killed while it saves never leaves a damaged save: the file always loads to a complete
// store, the one before the interrupted save or the one after it. The game killed while it plays
// leaves a profile it saved in full, never a mix of two progress steps. (tools/bench_kill runs the
// same with hundreds of kills.)
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <random>

#include <gtest/gtest.h>

#include "core/settings.h"
#include "platform/log.h"
#include "test_support.h"
#include "tools/bench_kill/kill_harness.h"

namespace {

using nlohmann::json;

// A store big enough that a write takes a while: seven records with thirty levels each. Every
// part of it carries the same counter, so a half-written or mixed store shows.
json bigState(int counter) {
  json resto = json::array();
  for (int r = 0; r < 7; ++r) {
    json levels = json::object();
    for (int l = 1; l <= 30; ++l) levels[std::to_string(l)] = {{"starsEarned", (l + r + counter) % 4}};
    resto.push_back({{"name", "r" + std::to_string(r)}, {"totalCash", counter}, {"level", levels}});
  }
  return {{"head", counter}, {"resto", resto}, {"tail", counter}};
}

int consistentCounter(const json& state) {
  int head = state.at("head").get<int>();
  EXPECT_EQ(state.at("tail").get<int>(), head);
  EXPECT_EQ(state.at("resto").size(), 7u);
  for (const auto& r : state.at("resto")) {
    EXPECT_EQ(r.at("totalCash").get<int>(), head);
    EXPECT_EQ(r.at("level").size(), 30u);
  }
  return head;
}

// The counter of the store on disk now, or -1 when it cannot be read.
int savedCounter(const std::string& file) {
  json store;
  std::string reason;
  if (!game::decodeSaveFile(file, store, reason) || !store.contains("state")) return -1;
  return store["state"].value("head", -1);
}

TEST(KillTest, InterruptedSavesLeaveTheOldOrTheNewStore) {
  coretest::TempDir dir;
  coretest::writeSave(dir.path(), {{"state", bigState(0)}, {"player.totalcash", 1234}});
  std::mt19937 rng(12345);
  int lastSeen = 0;
  for (int round = 0; round < 40; ++round) {
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      pv::setPrintSink(nullptr);
      game::settings().reset();
      game::settings().setDirectory(dir.path());
      game::settings().load();
      int counter = game::settings().get("state")->at("head").get<int>();
      for (;;) game::settings().set("state", bigState(++counter));
    }
    // Kill only once the child has saved at least once this round (however slow the machine), at a
    // random moment of a later save.
    for (int polls = 0; polls < 60000 && savedCounter(dir.file("settings.json")) <= lastSeen; ++polls) usleep(500);
    usleep(static_cast<useconds_t>(std::uniform_int_distribution<int>(0, 20000)(rng)));
    kill(child, SIGKILL);
    int st = 0;
    waitpid(child, &st, 0);

    json store;
    std::string reason;
    ASSERT_TRUE(game::decodeSaveFile(dir.file("settings.json"), store, reason)) << "round " << round << ": " << reason;
    ASSERT_TRUE(store.contains("state"));
    EXPECT_EQ(store["player.totalcash"], 1234);
    int counter = consistentCounter(store["state"]);
    EXPECT_GT(counter, lastSeen) << "round " << round << " saved at least once";
    lastSeen = counter;
  }
}

TEST(KillTest, TheGameKilledAtAnySaveLeavesAProfileItSavedInFull) {
  coretest::TempDir dir;
  killharness::KillRunner run(dir.path(), PANTOVIA_RESOURCES, killharness::savingScript(1), 1);
  ASSERT_EQ(run.record(), "");
  const auto& states = run.states();
  const int commits = static_cast<int>(states.size()) - 1;
  // The play covers the steps that once took several saves: served orders, the end of a shift with
  // a level-up, purchases with and without gems.
  const json& seed = states.front();
  const json& last = states.back();
  EXPECT_GT(last["resto"][0]["totalHappyCust"].get<int>(), 0);
  EXPECT_GT(last["player.level"].get<int>(), seed["player.level"].get<int>());
  EXPECT_LT(last["player.totalgems"].get<int>(), seed["player.totalgems"].get<int>());
  EXPECT_EQ(last["player.achievements"]["firstUp"]["progress"], 1);
  EXPECT_GE(commits, 8);

  int kills = 0;
  for (int k = 1; k <= commits; ++k)
    for (bool afterRename : {false, true}) {
      EXPECT_EQ(run.killAtCommit(k, afterRename), "");
      ++kills;
    }
  std::mt19937 rng(7);
  std::uniform_int_distribution<long long> at(0, run.runMicros());
  for (int i = 0; i < 6; ++i, ++kills) EXPECT_EQ(run.killAfter(at(rng)), "");
  RecordProperty("kills", kills);
}

}  // namespace
