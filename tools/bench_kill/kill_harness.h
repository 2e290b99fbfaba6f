#pragma once
// Kills the real game while it plays and saves, and checks what it leaves on disk.
//
// Each run forks a child that runs the game as the pantovia executable does (headless, on a script,
// a seed and a save folder of its own). The child's renames are watched: the harness links its own
// rename(), so a run can record every store the game commits, or die by SIGKILL just before or just
// after its k-th commit. Other runs are killed from outside after a random time. After each kill the
// save must decode, hold one of the stores the uninterrupted run committed, and keep the books
// straight: the wallet, the gems, the experience and the first-upgrade step agree with the
// restaurant records and the upgrades bought, and the steps of one served order agree among
// themselves. A profile that mixes two progress steps fails the last check.
//
// Must run in a process that has not started SDL (fork keeps no threads): a kill test executable of
// its own, or the benchmark.

#include <sys/types.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace killharness {

// The profile the runs start from: a player with coins and gems to spend, the free spin of the run's
// day already taken.
nlohmann::json seedStore();

// A save-heavy play of `cycles` rounds from the map: a burger shift of level 1 served by a simple
// cook, then purchases in the upgrade shop, back to the level chooser.
std::string savingScript(int cycles);

// "" when the store keeps the books straight against the seed, else what is wrong.
std::string brokenBooks(const nlohmann::json& store, const nlohmann::json& seed);

class KillRunner {
 public:
  // workDir must exist and be empty; resources is the generated resource folder.
  KillRunner(std::string workDir, std::string resources, std::string script, unsigned seed);

  // Plays once without a kill, recording every committed store; "" or what went wrong.
  std::string record();
  // The seed, then every store committed by the recorded run, in order.
  const std::vector<nlohmann::json>& states() const { return states_; }
  // Wall-clock time of the recorded run, in microseconds.
  long long runMicros() const { return runMicros_; }

  // A run killed just before (afterRename false) or just after the k-th commit (1-based); the save
  // must then hold states()[k - 1] or states()[k]. "" or what is wrong.
  std::string killAtCommit(int k, bool afterRename);
  // A run killed from outside after `micros`; the save must hold one of states(). "" or what is
  // wrong.
  std::string killAfter(long long micros);

 private:
  std::string dir_, saveDir_, resources_, scriptPath_;
  unsigned seed_;
  std::vector<nlohmann::json> states_;
  long long runMicros_ = 0;

  void resetSave() const;
  pid_t start(const std::string& journal, int killAt, bool afterRename) const;
  std::string check(const std::vector<int>& allowed) const;
};

}  // namespace killharness
