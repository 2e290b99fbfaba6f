// Benchmark: whole burger shifts at levels 1, 15 and 30, played headless by a simple cook in the
// real game (its start-up, so saves are written as the headless game writes them). Each measured
// span plays shifts one after another until at least a second of wall time has passed; the spans
// are repeated, and each level prints the wall time per shift of the fastest span (min) and of the
// median one, and the simulated seconds per wall-clock second they come to.
//
//   bench_shift [--runs N]   (N spans per level, default 5)
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/runtime.h"
#include "tools/bench_common/bench_game.h"

namespace {

// A span shorter than this is mostly the clock's and the machine's noise.
constexpr double kSpanMs = 1000;

}  // namespace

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
  std::fprintf(out,
               "burger shifts played headless by a simple cook; %d spans of at least %.0f ms per level, each\n"
               "of whole shifts one after another; wall ms per shift of the fastest span (min) and the median "
               "one\n",
               runs, kSpanMs);
  for (int level : {1, 15, 30}) {
    std::vector<double> perShift, rates;
    double simulated = 0;
    int shiftsPerSpan = 0;
    for (int i = 0; i < runs; ++i) {
      const double t0 = bench::nowMs();
      int shifts = 0;
      double wall = 0, played = 0;
      do {
        played += static_cast<double>(bench::playShift(level, headless)) / 1000.0;
        ++shifts;
        wall = bench::nowMs() - t0;
      } while (wall < kSpanMs);
      perShift.push_back(wall / shifts);
      rates.push_back(played * 1000.0 / wall);
      simulated = played / shifts;
      shiftsPerSpan = std::max(shiftsPerSpan, shifts);
    }
    std::sort(perShift.begin(), perShift.end());
    std::sort(rates.begin(), rates.end());
    std::fprintf(out,
                 "level %2d: %5.1f simulated s per shift; %7.2f ms per shift min, %7.2f median (up to %d shifts a "
                 "span); %6.0f simulated s per wall s at best, %6.0f median\n",
                 level, simulated, perShift.front(), perShift[perShift.size() / 2], shiftsPerSpan, rates.back(),
                 rates[rates.size() / 2]);
  }
  bench::stopGame();
  std::filesystem::remove_all(saveDir);
  return 0;
}
