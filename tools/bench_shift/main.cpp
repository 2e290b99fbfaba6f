// Benchmark: whole burger shifts at levels 1, 15 and 30, played headless by a simple cook in the
// real game (its start-up, so saves are written as the headless game writes them). Prints the
// simulated seconds per wall-clock second of each level (the median of the runs).
//
//   bench_shift [--runs N]
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/runtime.h"
#include "tools/bench_common/bench_game.h"

int main(int argc, char** argv) {
  int runs = 5;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    if (a == "--runs" && i + 1 < argc) {
      runs = std::max(1, std::atoi(argv[++i]));
    } else {
      std::printf("usage: bench_shift [--runs N]\n");
      return a == "--help" ? 0 : 2;
    }
  }
  FILE* out = bench::quietConsole();
  const auto saveDir = std::filesystem::temp_directory_path() / ("pantovia_bench_shift_" + std::to_string(::getpid()));
  std::filesystem::remove_all(saveDir);
  if (!bench::startGame({"--save-dir", saveDir.string(), "--start-time", "2027-01-03T10:00:00"})) return 2;
  pv::rt().advance(1000);
  const bench::Advance headless = [](std::int64_t ms) { pv::rt().advance(ms); };
  std::fprintf(out, "burger shifts played headless by a simple cook; %d runs each, medians\n", runs);
  for (int level : {1, 15, 30}) {
    std::vector<double> rates;
    double simulated = 0;
    for (int i = 0; i < runs; ++i) {
      const double t0 = bench::nowMs();
      simulated = static_cast<double>(bench::playShift(level, headless)) / 1000.0;
      rates.push_back(simulated / ((bench::nowMs() - t0) / 1000.0));
    }
    std::sort(rates.begin(), rates.end());
    std::fprintf(out, "level %2d: %6.1f simulated s per shift, %6.0f simulated s per wall s (slowest run %.0f)\n",
                 level, simulated, rates[rates.size() / 2], rates.front());
  }
  bench::stopGame();
  std::filesystem::remove_all(saveDir);
  return 0;
}
