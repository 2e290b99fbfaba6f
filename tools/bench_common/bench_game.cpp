// What the benchmarks share; see bench_game.h.
#include "tools/bench_common/bench_game.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <cstring>
#include <fstream>
#include <vector>

#include "core/globals.h"
#include "core/startup.h"
#include "platform/app.h"
#include "platform/clock.h"
#include "platform/options.h"
#include "platform/runtime.h"
#include "platform/services.h"
#include "platform/timer.h"
#include "restaurants/restaurants.h"
#include "screens/screens.h"

// Runs the game in this process and times it, and starts child processes for runs that need a
// fresh one. startGame comes first: it fills the app config and the runtime behind pv::rt(), which
// stepFrame, playShift and Target all read. playShift and cookRound feed touches into that
// runtime's stage and let simulated time pass only through the caller's Advance callback, so the
// caller decides what is stepped, drawn and measured. Target draws the same stage and times each
// draw, and stopGame shuts the runtime down. The spawning helpers and LoopbackPort need no started
// game; children inherit this process's environ.
extern char** environ;

namespace bench {

double nowMs() {
  using namespace std::chrono;
  return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
}

// Seconds and nanoseconds are joined into one figure: 2 s and 500,000,000 ns give 2500 ms. Only
// differences between two calls are useful for timing a piece of work.
double processCpuMs() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1000.0 + static_cast<double>(t.tv_nsec) / 1e6;
}

double peakRssMb() {
  rusage ru{};
  getrusage(RUSAGE_SELF, &ru);
  // Linux reports ru_maxrss in units of 1024 bytes, so one division gives MB of 1048576 bytes, the
  // same unit as rssMb.
  return static_cast<double>(ru.ru_maxrss) / 1024.0;
}

// The second field of statm counts resident pages, so it is scaled by the page size: 25600 pages
// of 4096 bytes are 100 MB. If the file can't be read the result is 0.
double rssMb() {
  std::ifstream in("/proc/self/statm");
  long pages = 0, resident = 0;
  in >> pages >> resident;
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1048576.0;
}

// Copies back and forth between two buffers and returns the middle one of 200 sorted times, so a
// few copies disturbed by other processes don't move the figure. Both w and h must be above zero,
// because the sink's index is taken modulo n.
double frameCopyMs(int w, int h) {
  const std::size_t n = static_cast<std::size_t>(w) * static_cast<std::size_t>(h);
  std::vector<std::uint32_t> a(n, 0x12345678u), b(n, 0);
  volatile std::uint32_t sink = 0;
  std::vector<double> times;
  for (int i = 0; i < 210; ++i) {
    std::uint32_t* to = i % 2 ? a.data() : b.data();
    const std::uint32_t* from = i % 2 ? b.data() : a.data();
    const double t0 = nowMs();
    std::memcpy(to, from, n * 4);
    const double t = nowMs() - t0;
    // Reading one word of each copy into a volatile keeps the compiler from dropping the memcpy as
    // unused. It happens after t is taken, so it isn't part of the time.
    sink = sink + to[(static_cast<std::size_t>(i) * 7919) % n];
    // The first copies fault the pages in and fill the caches: not counted.
    if (i >= 10) times.push_back(t);
  }
  std::sort(times.begin(), times.end());
  return times[times.size() / 2];
}

bool startGame(const std::vector<std::string>& args, bool window) {
  std::vector<std::string> all = {"pantovia"};
  all.insert(all.end(), args.begin(), args.end());
  std::vector<char*> argv;
  // These pointers lead into the strings of `all`, which must not grow or change while argv is in
  // use.
  for (auto& a : all) argv.push_back(a.data());
  pv::AppConfig& c = pv::appConfig();
  c.resourceDir = PANTOVIA_RESOURCES;
  // Each group of options has to be registered before parse, which can only recognise what it has
  // been told about. A failed parse returns before SDL is touched.
  pv::registerPlatformOptions();
  pv::registerServiceOptions();
  game::registerGameOptions();
  game::registerRestaurantOptions();
  if (!pv::options().parse(static_cast<int>(argv.size()), argv.data())) return false;
  // The headless screen: 960 x 640 unless --screen-size gave another.
  if (!window) setenv("SDL_VIDEODRIVER", "dummy", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    std::fprintf(stderr, "couldn't start SDL: %s\n", SDL_GetError());
    return false;
  }
  IMG_Init(IMG_INIT_PNG);
  TTF_Init();
  // The same set-up as the headless program (platform/app.cpp), without its script run.
  pv::resetRuntime();
  pv::Runtime& r = pv::rt();
  r.headless = true;
  // Stage metrics and screen both start from the configured window size. Target corrects the
  // screen later if its output has another pixel size.
  r.stage.metrics = pv::ScreenMetrics::letterbox(c.windowWidth, c.windowHeight);
  r.stage.screen = r.stage.metrics;
  r.resourceDir = c.resourceDir;
  r.random.seed(c.seed);
  std::int64_t epoch = 0;
  // Without a start time the epoch stays 0, so the simulated clock starts from a fixed point and
  // not from today's date.
  if (!c.startTime.empty()) pv::parseLocalDateTime(c.startTime, epoch);
  r.clock.setEpochStartMs(epoch);
  r.audio.open(true);
  {
    // The scope covers only the start-up calls, so what they create is registered under the
    // program's owner; it closes before the deferred scene work is flushed.
    pv::OwnerScope scope(pv::kProgramOwner);
    game::startup();
    game::applyStartLevel();
  }
  r.scenes.flushDeferred();
  return true;
}

void stopGame() { pv::shutdownRuntime(); }

double stepFrame() {
  double t0 = nowMs();
  pv::rt().frame();
  return nowMs() - t0;
}

namespace {
struct P {
  float x, y;
};
// Kitchen places of the burger layout (see the shift tests).
constexpr P kBreadL{200, 300}, kBreadR{272, 300}, kMeatL{360, 295}, kMeatR{410, 295}, kGrill1{356, 230},
    kSausage1{432, 230}, kBurger1{212, 208}, kHotdog1{293, 210}, kTap2{70, 135}, kCup2{72, 193}, kFryer{110, 290},
    kFries1{158, 188}, kLettuce{387, 183}, kGarnishL{380, 199}, kGarnishR{420, 199}, kKetchup{340, 173},
    kTrash{40, 290};
constexpr P kZones[3] = {{75, 80}, {240, 80}, {410, 80}};

// Sends one touch phase at content coordinates, then flushes deferred scene work, so whatever the
// touch put off is done before the next one arrives. No simulated time passes here.
void touch(pv::TouchPhase ph, P p) {
  pv::rt().stage.touch(ph, p.x, p.y);
  pv::rt().scenes.flushDeferred();
}
void tap(P p) {
  touch(pv::TouchPhase::Began, p);
  touch(pv::TouchPhase::Ended, p);
}
// The single Moved goes straight to the target, so a drag is three touches with no frame between
// them.
void drag(P a, P b) {
  touch(pv::TouchPhase::Began, a);
  touch(pv::TouchPhase::Moved, b);
  touch(pv::TouchPhase::Ended, b);
}
}  // namespace

// Time passes only in the one advance call; everything before and after it happens at a single
// simulated moment. Dishes are built before they are offered, and each of the four items is
// dragged to all three zones, 12 drags in all. The last two drags clear the grill places for the
// next round.
void cookRound(const Advance& advance) {
  for (P p : {kBreadL, kBreadR, kMeatL, kMeatR, kFryer, kTap2, kGarnishL, kGarnishR}) tap(p);
  advance(5200);
  drag(kGrill1, kBurger1);
  drag(kLettuce, kBurger1);
  drag(kSausage1, kHotdog1);
  tap(kKetchup);
  drag(kKetchup, kHotdog1);
  for (P item : {kBurger1, kHotdog1, kCup2, kFries1})
    for (P z : kZones) drag(item, z);
  drag(kGrill1, kTrash);
  drag(kSausage1, kTrash);
}

// The restaurant and level globals are set before the scene is entered. With 27 rounds of 5200 ms
// after the opening 4000 ms, a shift that never shows its overlay ends after about 144,400
// simulated ms.
std::int64_t playShift(int level, const Advance& advance) {
  pv::Runtime& r = pv::rt();
  game::which_resto = 1;
  game::cur_level = level;
  // Shift after shift runs the simulated clock past midnight, and the map of a new day times the
  // free-spin message, which would open over the kitchen: the map is only passed through, as with
  // --start-level.
  game::dropPendingFreeSpinMessage();
  const std::int64_t t0 = r.clock.nowMs();
  r.scenes.gotoScene("game_station_1");
  advance(4000);
  for (int round = 0; round < 27 && !r.scenes.overlay(); ++round) cookRound(advance);
  // Taken before going back to the map, so the 300 ms spent there are not counted.
  const std::int64_t played = r.clock.nowMs() - t0;
  r.scenes.gotoScene("game");
  // Removed only after gotoScene has asked for the map, so the kitchen isn't the scene being shown
  // when it goes.
  r.scenes.removeScene("game_station_1");
  advance(300);
  return played;
}

// The port in the address is left 0, which makes the kernel choose a free one; getsockname then
// reads it back into `a`, and the filler connects to that same address. Nothing here calls accept:
// the kernel completes connections in the listen queue by itself. On failure a message is printed
// and port() stays 0.
LoopbackPort::LoopbackPort(bool blackHole) {
  listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t len = sizeof a;
  if (listener_ < 0 || ::bind(listener_, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 ||
      ::listen(listener_, blackHole ? 0 : 64) != 0 ||
      ::getsockname(listener_, reinterpret_cast<sockaddr*>(&a), &len) != 0) {
    std::fprintf(stderr, "couldn't open a loopback port\n");
    return;
  }
  port_ = ntohs(a.sin_port);
  if (blackHole) {
    // One connection nobody accepts fills a backlog of 0; later attempts get no answer at all.
    filler_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    ::connect(filler_, reinterpret_cast<sockaddr*>(&a), sizeof a);
  }
}

LoopbackPort::~LoopbackPort() {
  if (filler_ >= 0) ::close(filler_);
  if (listener_ >= 0) ::close(listener_);
}

// Needs a started game, since it reads the app config and the runtime's stage. If any step fails,
// renderer_ stays null and ok() is false; draw, stats and textureBytes must not be called then.
Target::Target(Kind kind) {
  const int w = pv::appConfig().windowWidth, h = pv::appConfig().windowHeight;
  if (kind == Kind::Software) {
    // As a screenshot draws (platform/screenshot.cpp): no alpha channel, the blitter's fast path.
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_XBGR8888);
    if (surface_) sdl_ = SDL_CreateSoftwareRenderer(surface_);
  } else {
    // As the game's window opens (platform/app.cpp), with the renderer it picks.
    window_ = SDL_CreateWindow("Pantovia", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (window_) sdl_ = pv::createWindowRenderer(window_);
    // A frame is measured, not the wait for the display's refresh.
    if (sdl_) vsyncOff_ = SDL_RenderSetVSync(sdl_, 0) == 0;
  }
  if (!sdl_) {
    std::fprintf(stderr, "no renderer: %s\n", SDL_GetError());
    return;
  }
  renderer_ = std::make_unique<pv::Renderer>(sdl_, surface_);
  int pw = w, ph = h;
  // On a high-density display a 960 x 640 window may have 1920 x 1280 pixels; the stage's screen
  // must match the output's pixels, not the window's size.
  if (window_) SDL_GetRendererOutputSize(sdl_, &pw, &ph);
  const auto& screen = pv::rt().stage.screen;
  if (!screen || screen->pixelWidth != pw || screen->pixelHeight != ph) pv::setScreenSize(pw, ph);
}

Target::~Target() {
  // The order matters: pv::Renderer works on sdl_, and sdl_ draws into the window or surface, so
  // each goes before what it depends on.
  renderer_.reset();
  if (sdl_) SDL_DestroyRenderer(sdl_);
  if (window_) SDL_DestroyWindow(window_);
  if (surface_) SDL_FreeSurface(surface_);
}

std::string Target::name() const {
  SDL_RendererInfo info{};
  if (!sdl_ || SDL_GetRendererInfo(sdl_, &info) != 0) return "none";
  return info.name;
}

std::string Target::describe() const {
  int pw = 0, ph = 0;
  if (sdl_) SDL_GetRendererOutputSize(sdl_, &pw, &ph);
  std::string d = name() + " renderer, " + std::to_string(pw) + " x " + std::to_string(ph);
  if (!window_) return d + ", into a surface as a screenshot draws";
  const char* driver = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
  const char* fb = SDL_GetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION);
  d += std::string(", in a window, the game's choice of renderer") +
       (driver ? std::string(" (SDL_RENDER_DRIVER=") + driver + ")" : "") +
       (fb && std::string(fb) == "0" ? ", straight into the window's framebuffer" : "") +
       (vsyncOff_ ? ", vsync off" : ", vsync could not be turned off");
  return d;
}

// SDL batches drawing commands, so the present or flush must lie inside the timed span, or the
// work would be put off past the measurement.
double Target::draw(double* cpuMs) {
  double t0 = nowMs(), c0 = processCpuMs();
  renderer_->drawStage(pv::rt().stage);
  if (window_) {
    SDL_RenderPresent(sdl_);
    SDL_PumpEvents();
  } else {
    SDL_RenderFlush(sdl_);
  }
  if (cpuMs) *cpuMs = processCpuMs() - c0;
  return nowMs() - t0;
}

FILE* quietConsole() {
  // The lambda runs once, on the first call; later calls return the same stream. Standard output
  // is flushed and duplicated before it is redirected, so text already written still reaches the
  // old destination. If it can't be duplicated, the figures go to stderr.
  static FILE* out = [] {
    std::fflush(stdout);
    int keep = ::dup(STDOUT_FILENO);
    int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (null >= 0) {
      ::dup2(null, STDOUT_FILENO);
      ::close(null);
    }
    FILE* f = keep >= 0 ? ::fdopen(keep, "w") : stderr;
    std::setvbuf(f, nullptr, _IOLBF, 0);
    return f;
  }();
  return out;
}

// /proc/self/exe finds the running program whatever the working directory; argv0 is only the name
// the child sees. The flush puts earlier output ahead of the child's.
int runSelf(const char* argv0, const std::vector<std::string>& args) {
  std::vector<std::string> all = {argv0};
  all.insert(all.end(), args.begin(), args.end());
  std::fflush(stdout);
  return runToEnd("/proc/self/exe", all);
}

int runToEnd(const std::string& path, const std::vector<std::string>& argv, const std::string& console) {
  const int pid = spawn(path, argv, console);
  const int status = pid < 0 ? -1 : waitExit(pid);
  return status < 0 ? 127 : status;
}

int spawn(const std::string& path, const std::vector<std::string>& args, const std::string& console) {
  std::vector<std::string> all = args;
  std::vector<char*> argv;
  for (auto& a : all) argv.push_back(a.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t fa;
  posix_spawn_file_actions_init(&fa);
  if (!console.empty()) {
    // File actions run in order in the child: standard output is opened first, then standard error
    // becomes a copy of it, so both share one file position and don't overwrite each other.
    posix_spawn_file_actions_addopen(&fa, STDOUT_FILENO, console.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&fa, STDOUT_FILENO, STDERR_FILENO);
  }
  pid_t pid = -1;
  if (posix_spawn(&pid, path.c_str(), &fa, nullptr, argv.data(), environ) != 0) pid = -1;
  posix_spawn_file_actions_destroy(&fa);
  return pid;
}

int waitExit(int pid) {
  int status = 0;
  if (::waitpid(pid, &status, 0) < 0) return -1;
  // A child ended by signal 9 gives 137; one that returned 3 gives 3.
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

}  // namespace bench
