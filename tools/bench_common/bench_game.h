#pragma once
// What the benchmarks share: the real game started in this process as the headless program starts
// it (its real options and start-up, no script file), a drawing target (the software renderer at
// 960 x 640 or a real window), a loopback listener for the connectivity probe, and clocks and
// memory figures.

#include <cstdint>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/renderer.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Window;

namespace bench {

// Milliseconds of the steady clock, and of processor time used by the whole process: every thread
// (pictures are decoded and turned on worker threads), which leaves out the waits for a core on a
// busy machine.
double nowMs();
double processCpuMs();
// Peak resident memory of this process (ru_maxrss) and the resident memory now, MB.
double peakRssMb();
double rssMb();
// What one copy of a whole frame of w x h pixels of 4 bytes takes with memcpy, warm (the buffers
// touched and copied before): the median of many copies, ms. The cost a frame is set against.
double frameCopyMs(int w, int h);

// Starts SDL (on the dummy video driver, or with a display for a real window), then the game with
// these command-line options as `pantovia --headless --script ...` starts it, up to the first
// script line, on a screen of the --screen-size given (960 x 640 without one). Prints why and
// returns false on a bad option. Call once per process.
bool startGame(const std::vector<std::string>& args, bool window = false);
// Removes every scene and the runtime, as the program does at exit.
void stopGame();

// Steps one frame of the game; returns its wall time, ms.
double stepFrame();

// Moves the game's time on by ms: frame by frame, drawing each or not, as the caller chooses.
using Advance = std::function<void(std::int64_t ms)>;
// One round of a simple cook in the burger kitchen: starts every device, lets them cook, builds and
// offers every dish to each of the three places, throws the rest away.
void cookRound(const Advance& advance);
// A whole shift of restaurant 1 at `level`, entered from the map and played by the cook until the
// end-of-shift overlay shows (at most 27 rounds); then back on the map with the restaurant removed.
// Returns the simulated ms.
std::int64_t playShift(int level, const Advance& advance);

// A loopback TCP port. Accepting: every probe succeeds. Black hole: the backlog is kept full, so a
// probe's connection attempt hangs until its time-out, as with an unreachable host.
class LoopbackPort {
 public:
  explicit LoopbackPort(bool blackHole);
  ~LoopbackPort();
  int port() const { return port_; }

 private:
  int listener_ = -1, filler_ = -1, port_ = 0;
};

// Where frames are drawn, at the screen size the game was started with: the software renderer into
// a surface, as a screenshot draws; or a real window, as the game opens it, with the renderer the
// game picks for it (pv::createWindowRenderer) and vertical sync off, so that presenting never waits
// for a display refresh (the software renderer would otherwise simulate a 60 Hz one).
class Target {
 public:
  enum class Kind { Software, Window };
  explicit Target(Kind kind);
  ~Target();
  bool ok() const { return renderer_ != nullptr; }
  // Renderer name ("software", "opengl", ...).
  std::string name() const;
  // What draws and how: the renderer, where it draws, vsync.
  std::string describe() const;
  // Draws the stage, then flushes (software) or presents (window); returns the wall time, ms, and
  // the processor time of the whole process meanwhile in cpuMs.
  double draw(double* cpuMs = nullptr);
  const pv::Renderer::DrawStats& stats() const { return renderer_->lastDrawStats(); }
  std::size_t textureBytes() const { return renderer_->textureBytes(); }

 private:
  SDL_Surface* surface_ = nullptr;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* sdl_ = nullptr;
  std::unique_ptr<pv::Renderer> renderer_;
  bool vsyncOff_ = false;
};

// The results stream of a benchmark child process: the game's console lines go to /dev/null, the
// figures to what was standard output.
FILE* quietConsole();

// Runs this program again with args (for a fresh game per scenario); returns its exit status.
int runSelf(const char* argv0, const std::vector<std::string>& args);
// Starts the program at `path` with argv (argv[0] first); its console (standard output and error)
// goes to the file `console` when one is named. The process id, or -1 when it could not start.
int spawn(const std::string& path, const std::vector<std::string>& argv, const std::string& console = "");
// Waits for a spawned process: its exit status, 128 + the signal that ended it, or -1.
int waitExit(int pid);
// spawn, then waitExit: the exit status, or 127 when it could not be started or waited for.
int runToEnd(const std::string& path, const std::vector<std::string>& argv, const std::string& console = "");

}  // namespace bench
