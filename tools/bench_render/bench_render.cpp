// Benchmark: plays the real game through every screen a player sees (the map, each overlay, a
// kitchen, the end of a shift, the wheel spinning, and each of the six kitchens at level 30 with
// every device open, every upgrade bought and a busy counter) and draws every frame, as the window
// does. Prints for each screen its first frame (the opening, pictures decoded on the way), its
// busiest and its median frame, in wall time and in processor time of all the process's threads,
// each set against one warm copy of a whole frame at the screen's size.
//
//   bench_render [--window] [--screen-size WxH] [--repeat N] [--only SCENARIO]
//
// --window draws into a real window (needs a display, e.g. Xvfb) with the renderer the game picks
// for its window, vsync off. Without a graphics device (Xvfb) that is SDL's software renderer
// straight into the window; SDL_RENDER_DRIVER=software gives the same on any machine. Each scenario
// runs in a fresh process.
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

#include "platform/app.h"
#include "platform/runtime.h"
#include "platform/script.h"
#include "tools/bench_common/bench_game.h"
#include "tools/bench_common/kitchen_scenes.h"

namespace fs = std::filesystem;

namespace {

struct Scenario {
  std::string name;
  std::vector<std::string> options;
  std::string script;
  // A run before this one on the same save folder (the wheel's free spin needs an earlier day).
  const char* prepareStartTime = nullptr;
  // The save folder starts with a profile that finished every restaurant.
  bool finishedProfile = false;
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

// A busy kitchen at level 30, played by the restaurant's level bot (kitchen_scenes.h): the frames
// while the counter fills are one screen, those while it is busy another.
std::string busyKitchenScript(const bench::Kitchen& k) {
  const long holdMs = 2000;
  const bench::KitchenPlay play(k.restaurant, 30, true, bench::kBusyUntilMs - holdMs, bench::kBusyServesUntilMs);
  const std::string name = std::string(k.key) + " level 30";
  std::string s = "screen " + name + ", filling\n";
  bool busy = false;
  for (const bench::TimedLine& l : play.lines()) {
    if (!busy && l.at >= bench::kBusyFromMs) {
      s += "screen " + name + ", busy\n";
      busy = true;
    }
    s += l.text + "\n";
  }
  return s + play.holdLines(holdMs) + play.releaseLine() + "quit\n";
}

std::string num(float v) {
  std::ostringstream s;
  s << v;
  return s.str();
}

// The scripts tap the corner buttons where the screen of w x h pixels shows them: the header and the
// bottom corners move out with the visible edges of a screen taller than 3:2, the wheel's spin
// button sits in the visible bottom right corner.
std::vector<Scenario> scenarios(int w, int h) {
  const pv::ScreenMetrics m = pv::ScreenMetrics::letterbox(w, h);
  const float top = m.screenOriginY, bottom = m.screenOriginY + m.visibleHeight;
  const std::string header = num(top + 14), corner = num(bottom - 27);
  const std::string spin = num(m.screenOriginX + m.visibleWidth - 60) + " " + num(bottom - 28);
  std::vector<Scenario> all = {
      {"map",
       {},
       "wait 1000\n"
       "tap 87 208\nwait 600\n"
       "tap 240 275\nwait 1000\n"
       "tap 240 275\nwait 600\n"
       "tap 450 24\nwait 1000\ntap 450 24\nwait 1000\n"
       "tap 404 " +
           corner +
           "\nwait 600\n"
           "tap 450 24\nwait 600\n"
           "tap 453 " +
           corner +
           "\nwait 600\n"
           "tap 450 24\nwait 600\nquit\n"},
      {"shops",
       {"--platform", "ios", "--store", "apple"},
       "wait 1000\n"
       "tap 47 " +
           header +
           "\nwait 600\n"
           "tap 450 24\nwait 600\n"
           "tap 177 " +
           header +
           "\nwait 600\n"
           "tap 450 24\nwait 600\nquit\n"},
      {"kitchen", {"--start-level", "1", "15"}, kitchenScript()},
      {"end of shift",
       {},
       "wait 1000\ntap 87 208\nwait 600\ntap 240 275\nwait 1000\n"
       "tap 80 105\nfast 70000\nwait 12000\n"
       "tap 450 22\nwait 1000\nquit\n"},
      {"wheel",
       {"--start-time", "2027-01-04T10:00:00"},
       "wait 1500\ntap 380 94\nwait 600\n"
       "tap 267 180\nwait 600\n"
       "tap " +
           spin + "\nwait 12000\nquit\n",
       kDay1},
  };
  for (const bench::Kitchen& k : bench::kitchens())
    all.push_back({std::string(k.key) + " level 30",
                   {"--start-level", std::to_string(k.restaurant), "30"},
                   busyKitchenScript(k),
                   nullptr,
                   true});
  return all;
}

struct Frame {
  std::string screen;
  double step, draw, pixels, stepCpu, drawCpu;
  double cpu() const { return stepCpu + drawCpu; }
};

double toNumber(const std::string& s) { return std::strtod(s.c_str(), nullptr); }

// The child: one scenario in a fresh game, every frame drawn; one line per frame into `out`.
int runScenario(const Scenario& sc, bool window, const std::string& size, int probePort, const std::string& outPath,
                const std::string& saveDir) {
  FILE* out = std::fopen(outPath.c_str(), "w");
  if (!out) return 1;
  bench::quietConsole();
  std::vector<std::string> opts = {"--seed",        "7",     "--start-time", kDay1,
                                   "--save-dir",    saveDir, "--probe-port", std::to_string(probePort),
                                   "--screen-size", size};
  opts.insert(opts.end(), sc.options.begin(), sc.options.end());
  if (!bench::startGame(opts, window)) return 2;
  bench::Target target(window ? bench::Target::Kind::Window : bench::Target::Kind::Software);
  if (!target.ok()) return 3;
  std::fprintf(out, "renderer\t%s\n", target.describe().c_str());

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
    const double c0 = bench::processCpuMs();
    const double step = bench::stepFrame();
    const double stepCpu = bench::processCpuMs() - c0;
    double drawCpu = 0;
    const double draw = target.draw(&drawCpu);
    std::fprintf(out, "frame\t%s\t%.4f\t%.4f\t%.0f\t%.4f\t%.4f\n", screenName().c_str(), step, draw,
                 target.stats().pixels, stepCpu, drawCpu);
  };
  auto touch = [](pv::TouchPhase phase, double x, double y) {
    pv::rt().stage.touch(phase, static_cast<float>(x), static_cast<float>(y), 0);
    pv::rt().scenes.flushDeferred();
  };
  pv::ScriptRunner& runner = pv::scriptRunner();
  runner.addCommand("wait", "wait MS            steps frames for MS, each drawn",
                    [&](const std::vector<std::string>& a, const std::string&) -> std::string {
                      const std::int64_t end = pv::rt().clock.nowMs() + std::atoll(a.at(0).c_str());
                      while (pv::rt().clock.nowMs() < end) drawnFrame();
                      return "";
                    });
  // As the runner's own drag (one move per frame over MS), with each of its frames drawn.
  runner.addCommand("drag", "drag X1 Y1 X2 Y2 MS  press, move in frame steps over MS (each drawn), release",
                    [&](const std::vector<std::string>& a, const std::string&) -> std::string {
                      if (a.size() != 5) return "expected: drag X1 Y1 X2 Y2 MS";
                      const double x1 = toNumber(a[0]), y1 = toNumber(a[1]), x2 = toNumber(a[2]), y2 = toNumber(a[3]);
                      const std::int64_t ms = std::atoll(a[4].c_str());
                      touch(pv::TouchPhase::Began, x1, y1);
                      const std::int64_t steps = std::max<std::int64_t>(1, (ms * pv::Runtime::kFps + 999) / 1000);
                      for (std::int64_t i = 1; i <= steps; ++i) {
                        if (ms > 0) drawnFrame();
                        const double f = static_cast<double>(i) / static_cast<double>(steps);
                        touch(pv::TouchPhase::Moved, x1 + (x2 - x1) * f, y1 + (y2 - y1) * f);
                      }
                      touch(pv::TouchPhase::Ended, x2, y2);
                      return "";
                    });
  runner.addCommand("fast", "fast MS            steps frames for MS without drawing them",
                    [](const std::vector<std::string>& a, const std::string&) -> std::string {
                      pv::rt().advance(std::atoll(a.at(0).c_str()));
                      return "";
                    });
  runner.addCommand("screen", "screen NAME|auto   names the frames that follow",
                    [&](const std::vector<std::string>&, const std::string& rest) -> std::string {
                      label = rest;
                      return "";
                    });
  // The first frame, before any line runs, is the window's first frame.
  {
    pv::Scene* first = pv::rt().scenes.currentScene();
    label = "first frame (" + std::string(first ? first->name() : "nothing") + ")";
  }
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
  std::string only, size = "960x640";
  int w = 960, h = 640;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    if (a == "--child" && i + 6 < argc) {
      const std::string name = argv[i + 1], childSize = argv[i + 3];
      int cw = 0, ch = 0;
      if (!pv::parseScreenSize(childSize, cw, ch)) return 2;
      for (const auto& sc : scenarios(cw, ch))
        if (name == sc.name)
          return runScenario(sc, std::string(argv[i + 2]) == "window", childSize, std::atoi(argv[i + 4]), argv[i + 5],
                             argv[i + 6]);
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
    if (a == "--finished-profile" && i + 1 < argc) {
      bench::quietConsole();
      bench::seedFinishedProfile(argv[i + 1]);
      return 0;
    }
    if (a == "--window") {
      window = true;
    } else if (a == "--repeat" && i + 1 < argc) {
      repeat = std::max(1, std::atoi(argv[++i]));
    } else if (a == "--only" && i + 1 < argc) {
      only = argv[++i];
    } else if (a == "--screen-size" && i + 1 < argc && pv::parseScreenSize(argv[i + 1], w, h)) {
      size = argv[++i];
    } else {
      std::printf("usage: bench_render [--window] [--screen-size WxH] [--repeat N] [--only SCENARIO]\nscenarios:");
      for (const auto& sc : scenarios(w, h)) std::printf(" \"%s\"", sc.name.c_str());
      std::printf("\n");
      return a == "--help" ? 0 : 2;
    }
  }
  size = std::to_string(w) + "x" + std::to_string(h);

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
  bool ran = false;
  for (int rep = 0; rep < repeat; ++rep) {
    for (const auto& sc : scenarios(w, h)) {
      if (!only.empty() && only != sc.name) continue;
      ran = true;
      fs::remove_all(work);
      fs::create_directories(work);
      if (sc.prepareStartTime && bench::runSelf(argv[0], {"--prepare", saveDir, sc.prepareStartTime}) != 0) {
        std::fprintf(stderr, "scenario %s: the earlier run failed\n", sc.name.c_str());
        return 1;
      }
      if (sc.finishedProfile && bench::runSelf(argv[0], {"--finished-profile", saveDir}) != 0) {
        std::fprintf(stderr, "scenario %s: the profile could not be written\n", sc.name.c_str());
        return 1;
      }
      std::vector<std::string> args = {
          "--child", sc.name, window ? "window" : "software", size, std::to_string(probe.port()), tmp, saveDir};
      int st = bench::runSelf(argv[0], args);
      if (st != 0) {
        std::fprintf(stderr, "scenario %s failed (status %d)\n", sc.name.c_str(), st);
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
          f >> fr.step >> fr.draw >> fr.pixels >> fr.stepCpu >> fr.drawCpu;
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
  if (!ran) {
    std::fprintf(stderr, "no scenario called \"%s\" (bench_render --help lists them)\n", only.c_str());
    return 2;
  }

  const double copy = bench::frameCopyMs(w, h);
  std::printf("%s; every frame drawn\n", rendererName.c_str());
  std::printf("one copy of a whole %d x %d frame (memcpy of %.1f MB, warm, median of 200): %.3f ms\n", w, h,
              w * h * 4 / 1048576.0, copy);
  std::printf(
      "times in ms. draw: drawing and %s, wall time. cpu: processor time of the whole frame (step and\n"
      "draw), all threads of the process. x copy: cpu over the copy of one frame. The opening frame of\n"
      "each screen is apart: every other column is of the frames after it.\n",
      window ? "presenting" : "flushing");
  std::printf("%-36s %6s %8s %8s %8s %8s %8s %8s %8s %7s %7s %7s\n", "screen", "frames", "opening", "busiest", "median",
              "busiest", "median", "max", "drawn", "", "busiest", "median");
  std::printf("%-36s %6s %8s %8s %8s %8s %8s %8s %8s %7s %7s %7s\n", "", "", "frame", "draw", "draw", "cpu", "cpu",
              "step", "Mpx", "screens", "x copy", "x copy");
  double worstDraw = 0, worstOverall = 0, worstCpu = 0;
  for (const auto& name : order) {
    const auto& v = frames[name];
    double busiest = 0, busiestPx = 0, maxStep = 0, maxFrame = firstFrame[name], busiestCpu = 0;
    std::vector<double> draws, cpus;
    for (const Frame& f : v) {
      draws.push_back(f.draw);
      cpus.push_back(f.cpu());
      if (f.draw > busiest) {
        busiest = f.draw;
        busiestPx = f.pixels;
      }
      busiestCpu = std::max(busiestCpu, f.cpu());
      maxStep = std::max(maxStep, f.step);
      maxFrame = std::max(maxFrame, f.step + f.draw);
    }
    worstDraw = std::max(worstDraw, busiest);
    worstCpu = std::max(worstCpu, busiestCpu);
    worstOverall = std::max(worstOverall, maxFrame);
    if (v.empty()) {
      // The opening alone (a first frame of the program).
      std::printf("%-36s %6d %8.2f\n", name.c_str(), 1, firstFrame[name]);
      continue;
    }
    const double medianCpu = median(cpus);
    std::printf("%-36s %6zu %8.2f %8.2f %8.2f %8.2f %8.2f %8.2f %8.2f %7.1f %6.0fx %6.0fx\n", name.c_str(),
                v.size() + 1, firstFrame[name], busiest, median(draws), busiestCpu, medianCpu, maxStep, busiestPx / 1e6,
                busiestPx / (static_cast<double>(w) * h), copy > 0 ? busiestCpu / copy : 0,
                copy > 0 ? medianCpu / copy : 0);
  }
  std::printf("busiest drawn frame of any screen (after its opening): %.2f ms; most processor time: %.2f ms\n",
              worstDraw, worstCpu);
  std::printf("longest frame of all, openings included (step and draw): %.2f ms (budget 33.3)\n", worstOverall);
  std::printf("peak memory of a scenario process: %.1f MB\n", peak);
  return 0;
}
