// Benchmark: the memory a player's long session takes. Plays burger shifts one after another in one
// process (levels 1, 2, ... 30 and round again, so every customer comes by), drawing every frame as
// the window does, and prints the resident memory after each shift and the peak.
//
//   bench_memory [--window] [--shifts N]
//
// --window draws into a real window (needs a display, e.g. Xvfb) with the renderer SDL picks;
// without it, the software renderer at 960 x 640.
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/runtime.h"
#include "tools/bench_common/bench_game.h"

int main(int argc, char** argv) {
  bool window = false;
  int shifts = 50;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    if (a == "--window") {
      window = true;
    } else if (a == "--shifts" && i + 1 < argc) {
      shifts = std::max(1, std::atoi(argv[++i]));
    } else {
      std::printf("usage: bench_memory [--window] [--shifts N]\n");
      return a == "--help" ? 0 : 2;
    }
  }
  FILE* out = bench::quietConsole();
  const auto saveDir = std::filesystem::temp_directory_path() / ("pantovia_bench_memory_" + std::to_string(::getpid()));
  std::filesystem::remove_all(saveDir);
  if (!bench::startGame({"--save-dir", saveDir.string(), "--start-time", "2027-01-03T10:00:00"}, window)) return 2;
  bench::Target target(window ? bench::Target::Kind::Window : bench::Target::Kind::Software);
  if (!target.ok()) return 3;
  double longest = 0, shiftLongest = 0;
  const bench::Advance drawn = [&](std::int64_t ms) {
    const std::int64_t end = pv::rt().clock.nowMs() + ms;
    while (pv::rt().clock.nowMs() < end) shiftLongest = std::max(shiftLongest, bench::stepFrame() + target.draw());
  };
  drawn(1000);
  longest = shiftLongest;
  std::fprintf(out, "renderer %s; memory in MB after each shift (resident now / peak so far)\n", target.name().c_str());
  std::fprintf(out, "on the map before the first shift: %.1f / %.1f\n", bench::rssMb(), bench::peakRssMb());
  std::vector<double> after;
  double firstPeak = 0;
  for (int i = 0; i < shifts; ++i) {
    const int level = 1 + i % 30;
    shiftLongest = 0;
    const double simulated = static_cast<double>(bench::playShift(level, drawn)) / 1000.0;
    longest = std::max(longest, shiftLongest);
    after.push_back(bench::rssMb());
    if (i == 0) firstPeak = bench::peakRssMb();
    std::fprintf(out, "shift %2d (level %2d, %5.1f s): %6.1f / %6.1f  (textures %.1f MB; longest frame %.1f ms)\n", i + 1,
                 level, simulated, after.back(), bench::peakRssMb(), static_cast<double>(target.textureBytes()) / 1048576.0,
                 shiftLongest);
  }
  const size_t tenth = std::max<size_t>(1, after.size() / 10);
  double early = 0, late = 0;
  for (size_t i = 0; i < tenth; ++i) {
    early += after[i] / static_cast<double>(tenth);
    late += after[after.size() - 1 - i] / static_cast<double>(tenth);
  }
  std::fprintf(out, "peak after the first shift: %.1f MB; after %d shifts: %.1f MB\n", firstPeak, shifts,
               bench::peakRssMb());
  std::fprintf(out, "resident after the first %zu shifts %.1f MB, after the last %zu: %.1f MB (growth %.1f MB)\n",
               tenth, early, tenth, late, late - early);
  std::fprintf(out, "longest frame (step and draw): %.1f ms\n", longest);
  bench::stopGame();
  std::filesystem::remove_all(saveDir);
  return 0;
}
