#pragma once
// The program shell: options, runtime set-up, and either the window loop or the headless runner.
//
// main() registers the game's options and its start function, then calls runApp:
//   pv::registerPlatformOptions(); game registers its own; pv::runApp(argc, argv, start)

#include <functional>
#include <string>

namespace pv {

struct AppConfig {
  bool headless = false;
  std::string script;
  std::string saveDir;          // documents folder for the game's save file
  std::string resourceDir;      // generated resources
  unsigned long long seed = 1;
  // True when --seed was given; the window otherwise seeds from the clock so runs differ.
  bool seedGiven = false;
  std::string startTime;        // "2027-01-03T10:00:00", local; empty: now
  // The screen's pixel size: the window's first size, or the headless screen (--screen-size).
  // Headless stays 960 x 640 so that scripts and screenshots replay alike; the window opens wide
  // enough (568 x 320 content units) to show the widest kitchen whole.
  int windowWidth = 960, windowHeight = 640;
  bool screenSizeGiven = false;
  static constexpr int kWindowDefaultWidth = 1136, kWindowDefaultHeight = 640;
};

// The configuration parsed from the command line.
AppConfig& appConfig();

// "1920x1080" -> 1920, 1080, as --screen-size reads it; false unless each side is 100 to 8000 pixels.
bool parseScreenSize(const std::string& text, int& w, int& h);

// Registers --headless, --script, --save-dir, --seed, --start-time, --resources, --screen-size,
// --help, and the script line `resize W H`.
void registerPlatformOptions();

// The screen (the window) now has pw x ph pixels: the stage's screen changes and the current scene
// lays itself out again or keeps its layout (SceneManager::screenChanged).
void setScreenSize(int pw, int ph);

// Parses options, sets up the runtime, calls start() once, then runs the window loop at 30 fps
// (until the window closes) or the script (headless). Returns the exit status.
int runApp(int argc, char** argv, const std::function<void()>& start);

}  // namespace pv
