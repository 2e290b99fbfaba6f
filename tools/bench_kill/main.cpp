// Kills the real game at least 300 times while it plays and saves, and checks every save it leaves:
// first at each commit of a recorded run (just before and just after its rename), for three seeds,
// then at random moments. Prints the kills and what broke; exit status 1 when anything did.
// Usage: bench_kill [KILLS [RESOURCE_DIR]]; with KEEP set in the environment the runs' folders (save,
// journal of commits, the game's console) stay in the temporary folder even when nothing broke.
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>

#include "tools/bench_kill/kill_harness.h"

int main(int argc, char** argv) {
  const int wanted = argc > 1 ? std::max(1, std::atoi(argv[1])) : 300;
  const std::string resources = argc > 2 ? argv[2] : PANTOVIA_RESOURCES;
  const std::string root =
      (std::filesystem::temp_directory_path() / ("pantovia_bench_kill_" + std::to_string(::getpid()))).string();
  std::mt19937 rng(20270103);
  int kills = 0, injected = 0, timed = 0, broken = 0, commits = 0;
  auto report = [&](const std::string& why) {
    ++kills;
    if (why.empty()) return;
    ++broken;
    if (broken <= 20) std::printf("BROKEN %s\n", why.c_str());
  };
  const auto t0 = std::chrono::steady_clock::now();
  std::vector<killharness::KillRunner> runners;
  for (unsigned seed : {1u, 2u, 3u}) {
    const std::string dir = root + "/seed" + std::to_string(seed);
    std::filesystem::create_directories(dir);
    runners.emplace_back(dir, resources, killharness::savingScript(2), seed);
    killharness::KillRunner& run = runners.back();
    if (std::string why = run.record(); !why.empty()) {
      std::printf("seed %u: %s\n", seed, why.c_str());
      return 1;
    }
    const int n = static_cast<int>(run.states().size()) - 1;
    commits += n;
    std::printf("seed %u: %d commits in a run of %.2f s\n", seed, n, run.runMicros() / 1e6);
    for (int k = 1; k <= n; ++k)
      for (bool after : {false, true}) {
        report(run.killAtCommit(k, after));
        ++injected;
      }
  }
  while (kills < wanted) {
    killharness::KillRunner& run = runners[static_cast<std::size_t>(kills) % runners.size()];
    std::uniform_int_distribution<long long> at(0, run.runMicros());
    report(run.killAfter(at(rng)));
    ++timed;
  }
  const double secs = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
  std::printf("kills: %d (%d at the %d commits of 3 recorded runs, before and after the rename; %d at random moments)\n",
              kills, injected, commits, timed);
  std::printf("broken saves: %d\n", broken);
  std::printf("time: %.1f s\n", secs);
  std::error_code ec;
  if (broken == 0 && !std::getenv("KEEP")) std::filesystem::remove_all(root, ec);
  else std::printf("runs kept in %s\n", root.c_str());
  return broken == 0 ? 0 : 1;
}
