// Benchmark: how soon the program shows something, measured from outside on the real executable.
//
//   bench_start [--runs N] [--exe PANTOVIA]
//
// Headless, a fresh save folder each time: the time from launching the program headless to its
// first frame drawn (the frame the window draws before its first step, drawn as a screenshot draws
// it, without the PNG), and to its exit after that frame; and to the exit of a script that quits at
// once. The headless runs use bench_start_game, the program built from the same main with one more
// script line (`first-frame FILE`, see first_frame_line.cpp). With a display (DISPLAY set, e.g.
// Xvfb): the time from launching PANTOVIA until its window shows its first frame (any of a grid of
// its pixels not black), read from the X server, once with a probe host that answers and once with
// one that never does (a loopback port whose backlog is full).
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#ifdef BENCH_HAVE_X11
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#endif

#include "tools/bench_common/bench_game.h"

namespace fs = std::filesystem;

namespace {

pid_t launch(const std::string& exe, const std::vector<std::string>& args, bool quiet) {
  std::vector<std::string> all = {exe};
  all.insert(all.end(), args.begin(), args.end());
  return bench::spawn(exe, all, quiet ? "/dev/null" : "");
}

struct Figures {
  std::vector<double> v;
  double median() {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
  }
  double max() const { return v.empty() ? 0 : *std::max_element(v.begin(), v.end()); }
};

// Launch to exit of a headless run of `script`, ms (-1: it failed); a fresh save folder each time.
// A script that draws its first frame writes when into work/frame.txt: *frameMs gets launch to then.
double headlessRun(const std::string& exe, const fs::path& work, const std::string& script, double* frameMs = nullptr) {
  fs::remove_all(work / "save");
  fs::remove(work / "frame.txt");
  double t0 = bench::nowMs();
  pid_t pid = launch(exe,
                     {"--headless", "--script", (work / script).string(), "--save-dir", (work / "save").string(),
                      "--start-time", "2027-01-03T10:00:00"},
                     true);
  if (pid < 0 || bench::waitExit(pid) != 0) return -1;
  const double exited = bench::nowMs() - t0;
  if (frameMs) {
    double done = 0;
    std::ifstream in(work / "frame.txt");
    if (!(in >> done)) return -1;
    *frameMs = done - t0;
  }
  return exited;
}

#ifdef BENCH_HAVE_X11
// Every window of that title under w.
void findWindows(Display* d, Window w, const char* title, std::vector<Window>& out) {
  char* name = nullptr;
  if (XFetchName(d, w, &name) && name) {
    if (std::strcmp(name, title) == 0) out.push_back(w);
    XFree(name);
  }
  Window root, parent, *kids = nullptr;
  unsigned n = 0;
  if (XQueryTree(d, w, &root, &parent, &kids, &n)) {
    for (unsigned i = 0; i < n; ++i) findWindows(d, kids[i], title, out);
    if (kids) XFree(kids);
  }
}

int ignoreXErrors(Display*, XErrorEvent*) { return 0; }

// Any of a grid of the window's pixels not black: the first frame has been shown.
bool showsSomething(Display* d, Window w) {
  XWindowAttributes at;
  if (!XGetWindowAttributes(d, w, &at) || at.map_state != IsViewable || at.width < 8 || at.height < 8) return false;
  XImage* img = XGetImage(d, w, 0, 0, static_cast<unsigned>(at.width), static_cast<unsigned>(at.height), AllPlanes,
                          ZPixmap);
  if (!img) return false;
  bool lit = false;
  for (int gy = 1; gy < 8 && !lit; ++gy)
    for (int gx = 1; gx < 8 && !lit; ++gx)
      lit = (XGetPixel(img, at.width * gx / 8, at.height * gy / 8) & 0xFFFFFF) != 0;
  XDestroyImage(img);
  return lit;
}

// Launch to the window's first frame, ms (-1: none within 10 s).
double windowFirstFrame(const std::string& exe, const fs::path& work, int probePort) {
  Display* d = XOpenDisplay(nullptr);
  if (!d) return -1;
  XSetErrorHandler(ignoreXErrors);
  // Windows of earlier runs that the server has not closed yet do not count.
  std::vector<Window> before;
  findWindows(d, DefaultRootWindow(d), "Pantovia", before);
  fs::remove_all(work / "save");
  double t0 = bench::nowMs();
  pid_t pid = launch(exe,
                     {"--save-dir", (work / "save").string(), "--probe-host", "127.0.0.1", "--probe-port",
                      std::to_string(probePort), "--start-time", "2027-01-03T10:00:00"},
                     true);
  double shown = -1;
  while (pid > 0 && shown < 0 && bench::nowMs() - t0 < 10000) {
    std::vector<Window> now;
    findWindows(d, DefaultRootWindow(d), "Pantovia", now);
    for (Window w : now)
      if (std::find(before.begin(), before.end(), w) == before.end() && showsSomething(d, w))
        shown = bench::nowMs() - t0;
    usleep(500);
  }
  if (pid > 0) {
    ::kill(pid, SIGTERM);
    bench::waitExit(pid);
  }
  XCloseDisplay(d);
  return shown;
}
#endif

}  // namespace

int main(int argc, char** argv) {
  std::string exe = PANTOVIA_EXE;
  const std::string headlessExe = FIRST_FRAME_EXE;
  int runs = 15;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    if (a == "--runs" && i + 1 < argc) {
      runs = std::max(1, std::atoi(argv[++i]));
    } else if (a == "--exe" && i + 1 < argc) {
      exe = argv[++i];
    } else {
      std::printf("usage: bench_start [--runs N] [--exe PANTOVIA]\n");
      return a == "--help" ? 0 : 2;
    }
  }
  const fs::path work = fs::temp_directory_path() / ("pantovia_bench_start_" + std::to_string(::getpid()));
  fs::create_directories(work);
  std::ofstream(work / "first.txt") << "first-frame " << (work / "frame.txt").string() << "\nquit\n";
  std::ofstream(work / "quit.txt") << "quit\n";
  std::printf("%d runs each; medians (and the longest) in ms\n", runs);
  std::printf("headless: %s (960 x 640)\n", headlessExe.c_str());

  Figures frame, first, quit;
  for (int i = 0; i < runs; ++i) {
    double frameMs = -1;
    first.v.push_back(headlessRun(headlessExe, work, "first.txt", &frameMs));
    frame.v.push_back(frameMs);
    quit.v.push_back(headlessRun(headlessExe, work, "quit.txt"));
    if (std::getenv("BENCH_VERBOSE")) std::printf("  %.1f %.1f %.1f\n", frame.v.back(), first.v.back(), quit.v.back());
  }
  for (const Figures* f : {&frame, &first, &quit})
    if (std::count(f->v.begin(), f->v.end(), -1.0)) {
      std::printf("a headless run failed\n");
      return 1;
    }
  std::printf("headless, launch to the first frame drawn:          %.1f (%.1f)\n", frame.median(), frame.max());
  std::printf("headless, launch to exit after the first frame:     %.1f (%.1f)\n", first.median(), first.max());
  std::printf("headless, launch to exit without a frame:           %.1f (%.1f)\n", quit.median(), quit.max());

#ifdef BENCH_HAVE_X11
  if (std::getenv("DISPLAY")) {
    std::printf("window: %s (its default size)\n", exe.c_str());
    bench::LoopbackPort answers(false), silent(true);
    Figures up, hole;
    for (int i = 0; i < runs; ++i) {
      up.v.push_back(windowFirstFrame(exe, work, answers.port()));
      hole.v.push_back(windowFirstFrame(exe, work, silent.port()));
      if (std::getenv("BENCH_VERBOSE")) std::printf("  %.1f %.1f\n", up.v.back(), hole.v.back());
    }
    std::printf("window, launch to first frame, probe answers:       %.1f (%.1f)\n", up.median(), up.max());
    std::printf("window, launch to first frame, probe never answers: %.1f (%.1f)\n", hole.median(), hole.max());
    std::printf("(-1: no frame within 10 s)\n");
  } else {
    std::printf("no DISPLAY: the window's first frame is not measured (run under Xvfb)\n");
  }
#else
  std::printf("built without X11: the window's first frame is not measured\n");
#endif
  fs::remove_all(work);
  return 0;
}
