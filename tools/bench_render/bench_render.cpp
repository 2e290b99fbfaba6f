// Benchmark: plays the real game through every screen a player sees (the map, each overlay, a busy
// kitchen, the end of a shift, the wheel spinning) and draws every frame, as the window does. Prints
// for each screen its first frame (the opening, pictures decoded on the way), its busiest frame
// after that, the median, and the memory limit of that busiest frame: what copying as many pixels
// as it drew takes with memcpy.
//
//   bench_render [--window] [--repeat N] [--only SCENARIO]
//
// --window draws into a real window (needs a display, e.g. Xvfb) with the renderer SDL picks;
// SDL_RENDER_DRIVER=software forces the software one there. Each scenario runs in a fresh process.
#include <SDL.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "platform/runtime.h"
#include "platform/script.h"
#include "tools/bench_common/bench_game.h"

namespace fs = std::filesystem;

namespace {

struct Scenario {
  const char* name;
  std::vector<std::string> options;
  const char* script;
  // A run before this one on the same save folder (the wheel's free spin needs an earlier day).
  const char* prepareStartTime = nullptr;
};

constexpr const char* kDay1 = "2027-01-03T10:00:00";

// The burger kitchen's places, as a player's taps and drags reach them (see bench_shift).
const char* const kCookRound =
    "tap 200 300\ntap 272 300\ntap 360 295\ntap 410 295\ntap 110 290\ntap 70 135\ntap 380 199\ntap 420 199\n"
    "wait 5200\n"
    "drag 356 230 212 208 0\ndrag 387 183 212 208 0\ndrag 432 230 293 210 0\ntap 340 173\n"
    "drag 340 173 293 210 0\n"
    "drag 212 208 75 80 0\ndrag 212 208 240 80 0\ndrag 212 208 410 80 0\n"
    "drag 293 210 75 80 0\ndrag 293 210 240 80 0\ndrag 293 210 410 80 0\n"
    "drag 72 193 75 80 0\ndrag 72 193 240 80 0\ndrag 72 193 410 80 0\n"
    "drag 158 188 75 80 0\ndrag 158 188 240 80 0\ndrag 158 188 410 80 0\n"
    "drag 356 230 40 290 0\ndrag 432 230 40 290 0\n";

std::string kitchenScript() {
  std::string s = "wait 4000\n";
  for (int i = 0; i < 6; ++i) s += kCookRound;
  // A held tomato over the counter while everything cooks.
  s += "tap 200 300\ntap 272 300\ntap 360 295\ntap 410 295\ntap 110 290\ntap 70 135\n"
       "press 430 183\nmove 300 150\nwait 3000\nrelease 300 150\nquit\n";
  return s;
}

const std::vector<Scenario>& scenarios() {
  static const std::string kitchen = kitchenScript();
  static const std::vector<Scenario> all = {
      {"map",
       {},
       "wait 1000\n"
       "tap 87 208\nwait 600\n"
       "tap 240 275\nwait 1000\n"
       "tap 240 275\nwait 600\n"
       "tap 450 24\nwait 1000\ntap 450 24\nwait 1000\n"
       "tap 404 293\nwait 600\n"
       "tap 450 24\nwait 600\n"
       "tap 453 293\nwait 600\n"
       "tap 450 24\nwait 600\nquit\n"},
      {"shops",
       {"--platform", "ios", "--store", "apple"},
       "wait 1000\n"
       "tap 47 14\nwait 600\n"
       "tap 450 24\nwait 600\n"
       "tap 177 14\nwait 600\n"
       "tap 450 24\nwait 600\nquit\n"},
      {"kitchen", {"--start-level", "1", "15"}, kitchen.c_str()},
      {"end of shift",
       {},
       "wait 1000\ntap 87 208\nwait 600\ntap 240 275\nwait 1000\n"
       "tap 80 105\nfast 70000\nwait 12000\n"
       "tap 450 22\nwait 1000\nquit\n"},
      {"wheel",
       {"--start-time", "2027-01-04T10:00:00"},
       "wait 1500\ntap 380 94\nwait 600\n"
       "tap 267 180\nwait 600\n"
       "tap 425 290\nwait 12000\nquit\n",
       kDay1},
  };
  return all;
}

struct Frame {
  std::string screen;
  double step, draw, pixels, cpu;
};

// The child: one scenario in a fresh game, every frame drawn; one line per frame into `out`.
int runScenario(const Scenario& sc, bool window, int probePort, const std::string& outPath,
                const std::string& saveDir) {
  FILE* out = std::fopen(outPath.c_str(), "w");
  if (!out) return 1;
  bench::quietConsole();
  std::vector<std::string> opts = {"--seed", "7", "--start-time", kDay1, "--save-dir", saveDir,
                                   "--probe-port", std::to_string(probePort)};
  opts.insert(opts.end(), sc.options.begin(), sc.options.end());
  if (!bench::startGame(opts, window)) return 2;
  bench::Target target(window ? bench::Target::Kind::Window : bench::Target::Kind::Software);
  if (!target.ok()) return 3;
  std::fprintf(out, "renderer\t%s\n", target.name().c_str());

  std::string label = "auto";
  float lastWheel = NAN;
  // A screen is named by what shows: the overlay over the scene below, or the scene alone.
  auto screenName = [&]() -> std::string {
    if (label != "auto") return label;
    pv::SceneManager& s = pv::rt().scenes;
    pv::Scene* current = s.currentScene();
    std::string name = current ? current->name() : "nothing";
    if (pv::Scene* o = s.overlay()) {
      std::string what = o->name();
      if (what == "ov_dialog") what += o->params().get("which_overlay") == 1 ? " (levels)" : " (restaurant)";
      name = what + " over " + name;
    } else if (name == "minigame" && current) {
      // The wheel turning is a screen of its own: the busiest one of the software renderer.
      float rot = NAN;
      for (const auto& c : current->view().children())
        if (c->name == "wheel") rot = c->rotation;
      bool turning = !std::isnan(lastWheel) && std::fabs(rot - lastWheel) > 1e-3f;
      lastWheel = rot;
      if (turning) name += " (spinning)";
    }
    return name;
  };
  auto drawnFrame = [&] {
    double step = bench::stepFrame();
    double cpu = 0;
    double draw = target.draw(&cpu);
    std::fprintf(out, "frame\t%s\t%.4f\t%.4f\t%.0f\t%.4f\n", screenName().c_str(), step, draw, target.stats().pixels,
                 cpu);
  };
  pv::ScriptRunner& runner = pv::scriptRunner();
  runner.addCommand("wait", "wait MS            steps frames for MS, each drawn",
                    [&](const std::vector<std::string>& a, const std::string&) -> std::string {
                      const std::int64_t end = pv::rt().clock.nowMs() + std::atoll(a.at(0).c_str());
                      while (pv::rt().clock.nowMs() < end) drawnFrame();
                      return "";
                    });
  runner.addCommand("fast", "fast MS            steps frames for MS without drawing them",
                    [](const std::vector<std::string>& a, const std::string&) -> std::string {
                      pv::rt().advance(std::atoll(a.at(0).c_str()));
                      return "";
                    });
  runner.addCommand("screen", "screen NAME|auto   names the frames that follow",
                    [&](const std::vector<std::string>& a, const std::string&) -> std::string {
                      label = a.at(0);
                      return "";
                    });
  // The map's first frame, before any line runs, is the window's first frame.
  label = "game (first frame)";
  drawnFrame();
  label = "auto";
  int status = runner.runText(sc.script, sc.name);
  std::fprintf(out, "peak\t%.1f\n", bench::peakRssMb());
  std::fclose(out);
  bench::stopGame();
  return status;
}

double median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  bool window = false;
  int repeat = 1;
  std::string only;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    if (a == "--child" && i + 5 < argc) {
      std::string name = argv[i + 1];
      for (const auto& sc : scenarios())
        if (name == sc.name)
          return runScenario(sc, std::string(argv[i + 2]) == "window", std::atoi(argv[i + 3]), argv[i + 4],
                             argv[i + 5]);
      return 2;
    }
    if (a == "--prepare" && i + 2 < argc) {
      // A short first run that leaves a profile of an earlier day.
      bench::quietConsole();
      if (!bench::startGame({"--save-dir", argv[i + 1], "--start-time", argv[i + 2]})) return 2;
      pv::rt().advance(100);
      bench::stopGame();
      return 0;
    }
    if (a == "--window") {
      window = true;
    } else if (a == "--repeat" && i + 1 < argc) {
      repeat = std::max(1, std::atoi(argv[++i]));
    } else if (a == "--only" && i + 1 < argc) {
      only = argv[++i];
    } else {
      std::printf("usage: bench_render [--window] [--repeat N] [--only SCENARIO]\nscenarios:");
      for (const auto& sc : scenarios()) std::printf(" \"%s\"", sc.name);
      std::printf("\n");
      return a == "--help" ? 0 : 2;
    }
  }

  bench::LoopbackPort probe(false);
  // Per screen, the frames of every run after its first one there (that one opened the screen and is
  // reported apart: the longest of the runs).
  std::map<std::string, std::vector<Frame>> frames;
  std::vector<std::string> order;
  std::map<std::string, double> firstFrame;
  std::string rendererName = "?";
  double peak = 0;
  const fs::path work = fs::temp_directory_path() / ("pantovia_bench_render_" + std::to_string(::getpid()));
  const std::string tmp = (work / "frames.txt").string(), saveDir = (work / "save").string();
  for (int rep = 0; rep < repeat; ++rep) {
    for (const auto& sc : scenarios()) {
      if (!only.empty() && only != sc.name) continue;
      fs::remove_all(work);
      fs::create_directories(work);
      if (sc.prepareStartTime && bench::runSelf(argv[0], {"--prepare", saveDir, sc.prepareStartTime}) != 0) {
        std::fprintf(stderr, "scenario %s: the earlier run failed\n", sc.name);
        return 1;
      }
      std::vector<std::string> args = {"--child", sc.name, window ? "window" : "software",
                                       std::to_string(probe.port()), tmp, saveDir};
      int st = bench::runSelf(argv[0], args);
      if (st != 0) {
        std::fprintf(stderr, "scenario %s failed (status %d)\n", sc.name, st);
        return 1;
      }
      std::ifstream in(tmp);
      std::map<std::string, bool> seenHere;
      for (std::string line; std::getline(in, line);) {
        std::istringstream f(line);
        std::string kind;
        std::getline(f, kind, '\t');
        if (kind == "renderer") {
          std::getline(f, rendererName);
        } else if (kind == "peak") {
          double p = 0;
          f >> p;
          peak = std::max(peak, p);
        } else if (kind == "frame") {
          Frame fr;
          std::getline(f, fr.screen, '\t');
          f >> fr.step >> fr.draw >> fr.pixels >> fr.cpu;
          if (!firstFrame.count(fr.screen)) order.push_back(fr.screen);
          if (!seenHere[fr.screen]) {
            seenHere[fr.screen] = true;
            firstFrame[fr.screen] = std::max(firstFrame[fr.screen], fr.step + fr.draw);
            continue;
          }
          frames[fr.screen].push_back(fr);
        }
      }
    }
  }
  fs::remove_all(work);

  const double framePx = 960.0 * 640.0;
  std::printf("renderer: %s, 960 x 640, every frame drawn; times in ms (draw: drawing and %s; cpu: the\n"
              "processor time of the drawing thread, which leaves out waiting for a core on a busy machine)\n",
              rendererName.c_str(), window ? "presenting" : "flushing");
  std::printf("%-40s %6s %8s %8s %8s %8s %8s %8s %8s %7s %8s %6s\n", "screen", "frames", "opening", "busiest",
              "median", "busiest", "median", "max step", "drawn", "", "copy of", "ratio");
  std::printf("%-40s %6s %8s %8s %8s %8s %8s %8s %8s %7s %8s %6s\n", "", "", "frame", "draw", "draw", "cpu", "cpu",
              "", "Mpx", "frames", "as many", "");
  double worst = 0, worstOverall = 0, worstCpu = 0;
  for (const auto& name : order) {
    const auto& v = frames[name];
    double busiest = 0, busiestPx = 0, maxStep = 0, maxFrame = firstFrame[name], busiestCpu = 0;
    std::vector<double> draws, cpus;
    for (const Frame& f : v) {
      draws.push_back(f.draw);
      cpus.push_back(f.cpu);
      if (f.draw > busiest) {
        busiest = f.draw;
        busiestPx = f.pixels;
      }
      busiestCpu = std::max(busiestCpu, f.cpu);
      maxStep = std::max(maxStep, f.step);
      maxFrame = std::max(maxFrame, f.step + f.draw);
    }
    double limit = bench::copyMs(busiestPx);
    worst = std::max(worst, busiest);
    worstCpu = std::max(worstCpu, busiestCpu);
    worstOverall = std::max(worstOverall, maxFrame);
    std::printf("%-40s %6zu %8.2f %8.2f %8.2f %8.2f %8.2f %8.2f %8.2f %7.1f %8.3f %5.0fx\n", name.c_str(), v.size() + 1,
                firstFrame[name], busiest, median(draws), busiestCpu, median(cpus), maxStep, busiestPx / 1e6,
                busiestPx / framePx, limit, limit > 0 ? busiest / limit : 0);
  }
  std::printf("busiest drawn frame of any screen (after its opening): %.2f ms (%.2f ms of processor time)\n", worst,
              worstCpu);
  std::printf("longest frame of all, openings included (step and draw): %.2f ms (budget 33.3)\n", worstOverall);
  std::printf("peak memory of a scenario process: %.1f MB\n", peak);
  return 0;
}
