// The program shell: options, runtime set-up, and the window loop or the headless script run.
#include "platform/app.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <sys/stat.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <filesystem>

#include "platform/log.h"
#include "platform/options.h"
#include "platform/renderer.h"
#include "platform/runtime.h"
#include "platform/script.h"
#include "platform/stop_signal.h"
#include "platform/window_loop.h"

namespace pv {

bool parseScreenSize(const std::string& text, int& w, int& h) {
  const size_t x = text.find('x');
  if (x == std::string::npos || x == 0 || x + 1 >= text.size() || x > 4 || text.size() - x - 1 > 4) return false;
  const std::string a = text.substr(0, x), b = text.substr(x + 1);
  for (const std::string* p : {&a, &b})
    if (p->find_first_not_of("0123456789") != std::string::npos) return false;
  w = std::stoi(a);
  h = std::stoi(b);
  return w >= 100 && w <= 8000 && h >= 100 && h <= 8000;
}

namespace {

// "" when dir can be the save folder: a folder, or nothing yet (it is made at start). A file there
// would make every save fail behind a message about something else.
std::string checkSaveFolder(const std::string& dir) {
  struct stat st;
  if (::stat(dir.c_str(), &st) == 0) return S_ISDIR(st.st_mode) ? "" : dir + " is not a folder";
  if (errno == ENOTDIR) return dir + " is not a folder: a file stands in its path";
  return "";
}

// "" when dir is a folder with pictures in its art folder: without them every picture of the game
// would be a placeholder.
std::string checkResourceFolder(const std::string& dir) {
  namespace fs = std::filesystem;
  std::error_code ec;
  if (!fs::is_directory(dir, ec)) return dir + (fs::exists(dir, ec) ? " is not a folder" : ": no such folder");
  for (fs::directory_iterator it(fs::path(dir) / "art", ec), end; !ec && it != end; it.increment(ec))
    if (it->path().extension() == ".png") return "";
  return dir + " holds no art (no pictures in " + (fs::path(dir) / "art").string() + ")";
}
}  // namespace

AppConfig& appConfig() {
  static AppConfig c;
  return c;
}

void registerPlatformOptions() {
  Options& o = options();
  AppConfig& c = appConfig();
  o.add("--headless", "", "Runs without a window or audio device, on the virtual clock; needs --script.",
        [&c](const std::string&) {
          c.headless = true;
          return std::string();
        });
  o.add("--script", "FILE", "Runs the script lines of FILE headless (implies --headless), then exits.",
        [&c](const std::string& a) {
          if (a.empty()) return std::string("needs a file name");
          c.script = a;
          c.headless = true;
          return std::string();
        });
  o.add("--save-dir", "DIR", "Folder of the save file (default: the user's data folder).",
        [&c](const std::string& a) {
          if (a.empty()) return std::string("needs a folder");
          if (std::string why = checkSaveFolder(a); !why.empty()) return why;
          c.saveDir = a;
          return std::string();
        });
  o.add("--seed", "N", "Seed of the random generator (headless default 1, window default the clock); equal seeds replay equally.",
        [&c](const std::string& a) {
          if (a.empty() || a.find_first_not_of("0123456789") != std::string::npos || a.size() > 19)
            return std::string("expected a whole number, got '" + a + "'");
          c.seed = std::stoull(a);
          c.seedGiven = true;
          return std::string();
        });
  o.add("--start-time", "TIME", "Wall-clock time at start, local, as 2027-01-03T10:00:00 (default: now).",
        [&c](const std::string& a) {
          std::int64_t ms;
          if (!parseLocalDateTime(a, ms)) return std::string("expected YYYY-MM-DDTHH:MM:SS, got '" + a + "'");
          c.startTime = a;
          return std::string();
        });
  o.add("--resources", "DIR", "Folder of the generated resources (art, sounds, fonts).",
        [&c](const std::string& a) {
          if (a.empty()) return std::string("needs a folder");
          if (std::string why = checkResourceFolder(a); !why.empty()) return why;
          c.resourceDir = a;
          return std::string();
        });
  o.add("--screen-size", "WxH",
        "Pixel size of the screen: the window's first size (default 1136x640), or the headless screen and "
        "its screenshots (default 960x640).",
        [&c](const std::string& a) {
          int w = 0, h = 0;
          if (!parseScreenSize(a, w, h)) return std::string("expected WIDTHxHEIGHT, 100 to 8000 each, got '" + a + "'");
          c.windowWidth = w;
          c.windowHeight = h;
          c.screenSizeGiven = true;
          return std::string();
        });
  scriptRunner().addCommand("resize", "resize W H         the screen becomes W x H pixels, as a window resize does",
                            [](const std::vector<std::string>& a, const std::string&) -> std::string {
                              int w = 0, h = 0;
                              if (a.size() != 2 || !parseScreenSize(a[0] + "x" + a[1], w, h))
                                return "expected: resize W H (whole pixels, 100 to 8000 each)";
                              setScreenSize(w, h);
                              return "";
                            });
}

void setScreenSize(int pw, int ph) {
  Stage& stage = rt().stage;
  stage.screen = ScreenMetrics::letterbox(pw, ph);
  rt().scenes.screenChanged();
}

namespace {
std::string defaultResourceDir(const std::string& preset) {
  // Beside the executable wins (an installed copy), then the build tree's folder the build put there.
  if (char* base = SDL_GetBasePath()) {
    std::string dir = std::string(base) + "resources";
    SDL_free(base);
    std::error_code ec;
    if (std::filesystem::is_directory(dir, ec)) return dir;
  }
  return preset.empty() ? "resources" : preset;
}

std::int64_t wallNowMs() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

int runWindow(const AppConfig& c) {
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  SDL_Window* window = SDL_CreateWindow("Pantovia", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        c.windowWidth, c.windowHeight, flags);
  if (!window) {
    print(std::string("Couldn't open a window: ") + SDL_GetError());
    return 1;
  }
  SDL_Renderer* sdl = createWindowRenderer(window);
  if (!sdl) {
    print(std::string("Couldn't create a renderer: ") + SDL_GetError());
    SDL_DestroyWindow(window);
    return 1;
  }
  {
    WindowLoop loop(window, sdl);
    loop.run();
    rt().scenes.removeAll();
  }
  SDL_DestroyRenderer(sdl);
  SDL_DestroyWindow(window);
  return 0;
}
}  // namespace

int runApp(int argc, char** argv, const std::function<void()>& start) {
  Options& o = options();
  AppConfig& c = appConfig();
  const std::string presetResources = c.resourceDir;
  c.resourceDir.clear();
  if (!o.parse(argc, argv)) return 2;
  if (o.helpRequested()) {
    print("Usage: pantovia [options]\n       pantovia --headless --script FILE [--save-dir DIR] [--seed N] "
          "[--start-time 2027-01-03T10:00:00]\n");
    print(o.helpText());
    print(scriptRunner().usageText());
    return 0;
  }
  if (!c.headless && !c.screenSizeGiven) {
    c.windowWidth = AppConfig::kWindowDefaultWidth;
    c.windowHeight = AppConfig::kWindowDefaultHeight;
  }
  if (c.headless && c.script.empty()) {
    std::fprintf(stderr, "pantovia: --headless needs --script FILE\n");
    return 2;
  }
  if (c.headless) {
    // No display and no sound card: everything runs on SDL's dummy drivers.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    // SDL would turn SIGTERM and SIGINT into quit events that no script reads.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  }
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    std::fprintf(stderr, "pantovia: couldn't start SDL: %s\n", SDL_GetError());
    return 1;
  }
  if (c.headless) installStopSignals();
  if (!c.headless) {
    // Without a display SDL falls back to a driver that draws nowhere: the game would run unseen
    // until killed.
    const char* driver = SDL_GetCurrentVideoDriver();
    const std::string name = driver ? driver : "";
    if (name.empty() || name == "offscreen" || name == "dummy") {
      std::fprintf(stderr,
                   "pantovia: no display to open a window on (video driver '%s'); use --headless --script FILE "
                   "for scripted runs\n",
                   name.c_str());
      SDL_Quit();
      return 1;
    }
  }
  IMG_Init(IMG_INIT_PNG);
  TTF_Init();
  if (c.resourceDir.empty()) c.resourceDir = defaultResourceDir(presetResources);

  resetRuntime();
  Runtime& r = rt();
  r.headless = c.headless;
  // The first screen lays out on this size; the window corrects it once it knows its pixels.
  r.stage.metrics = ScreenMetrics::letterbox(c.windowWidth, c.windowHeight);
  r.stage.screen = r.stage.metrics;
  r.resourceDir = c.resourceDir;
  // Headless runs replay exactly; a player's runs should not all draw the same customers.
  r.random.seed(c.headless || c.seedGiven ? c.seed : static_cast<unsigned long long>(wallNowMs()));
  std::int64_t epoch = wallNowMs();
  if (!c.startTime.empty()) parseLocalDateTime(c.startTime, epoch);
  r.clock.setEpochStartMs(epoch);
  // The window finds its audio device in the background, so the first frame need not wait for it.
  if (c.headless)
    r.audio.open(true);
  else
    r.audio.openInBackground();

  int status = 0;
  {
    OwnerScope scope(kProgramOwner);
    start();
  }
  // Whatever start() asked to remove or post settles before the first line or frame.
  r.scenes.flushDeferred();
  if (c.headless)
    status = scriptRunner().runFile(c.script);
  else
    status = runWindow(c);

  shutdownRuntime();
  // TTF_Quit is left to process exit: the renderer's font cache closes its fonts in a static
  // destructor, which must still find the library up.
  IMG_Quit();
  SDL_Quit();
  return status;
}

}  // namespace pv
