// The headless script runner.
#include "platform/script.h"

#include <cerrno>
#include <csignal>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string_view>

#include "platform/log.h"
#include "platform/runtime.h"
#include "platform/stop_signal.h"

namespace pv {

namespace {
// Accepts one finite decimal or other strtod number that fills the whole word. errno is cleared
// first because strtod sets it only on failure, so a value left by an earlier call would reject a
// good number. "12px" fails as the parse ends before the word does; "inf" and "nan" parse but fail
// the finite test.
bool toNumber(const std::string& s, double& out) {
  if (s.empty()) return false;
  char* end = nullptr;
  errno = 0;
  out = std::strtod(s.c_str(), &end);
  // The whole word: a NUL inside it must not end the number early.
  return errno == 0 && end == s.c_str() + s.size() && std::isfinite(out);
}

// Digits only, so a sign, a decimal point or a blank is refused. Twelve digits at most keeps stoll
// from overflowing and leaves room for the frame arithmetic in drag.
bool toMs(const std::string& s, std::int64_t& out) {
  if (s.empty() || s.find_first_not_of("0123456789") != std::string::npos || s.size() > 12) return false;
  out = std::stoll(s);
  return true;
}

// Checks the word count and turns the words into numbers; "" when fine.
std::string numbers(const std::vector<std::string>& args, std::size_t n, const char* usage, double* out) {
  // out must have room for n values. When a word fails, the values before it are already written,
  // so callers use out only after an empty result.
  if (args.size() != n) return std::string("expected: ") + usage;
  for (std::size_t i = 0; i < n; ++i)
    if (!toNumber(args[i], out[i])) return "not a number: " + excerpt(args[i]);
  return "";
}

// Sends one touch and then runs the scenes' deferred work at once, so the next touch of a tap or
// drag meets the state this one led to. The away test is repeated for each touch because an
// earlier one, or a frame between them, may have changed it.
void touchAndSettle(TouchPhase phase, float x, float y) {
  // An app in the background gets no touches.
  if (rt().away()) return;
  rt().stage.touch(phase, x, y, 0);
  rt().scenes.flushDeferred();
}

// Carriage returns count as blanks, so scripts with CRLF line ends read the same as those with
// plain newlines.
std::string trim(const std::string& s) {
  auto b = s.find_first_not_of(" \t\r\n");
  if (b == std::string::npos) return "";
  auto e = s.find_last_not_of(" \t\r\n");
  return s.substr(b, e - b + 1);
}
}  // namespace

namespace {
// Reports the line at which the run was stopped and turns the signal into the exit status.
int stopped(int s, const std::string& label, int lineNo) {
  const char* name = s == SIGTERM ? "SIGTERM" : s == SIGINT ? "SIGINT" : "a signal";
  print(label + ":" + std::to_string(lineNo) + ": stopped by " + name);
  return stopStatus(s);
}
}  // namespace

// Names stay unique: adding a known name replaces its usage and action in place, so it keeps its
// position in the usage text. A new name may reallocate cmds_, which makes pointers into it stale.
void ScriptRunner::addCommand(const std::string& name, const std::string& usage, Command c) {
  for (auto& [n, cmd] : cmds_)
    if (n == name) {
      cmd = Cmd{usage, std::move(c)};
      return;
    }
  cmds_.emplace_back(name, Cmd{usage, std::move(c)});
}

void ScriptRunner::addBuiltins() {
  if (builtins_) return;
  builtins_ = true;
  // Built-ins go first so that `--help` lists them first; later layers may still replace one.
  std::vector<std::pair<std::string, Cmd>> later;
  // Commands added before the first run are set aside here and added again at the end, where one
  // with a built-in's name replaces that built-in.
  later.swap(cmds_);

  addCommand("wait", "wait MS            advance the clock by MS at 30 fps steps (while suspended: wall time only)",
             [](const std::vector<std::string>& a, const std::string&) -> std::string {
               std::int64_t ms;
               if (a.size() != 1 || !toMs(a[0], ms)) return "expected: wait MS (whole milliseconds)";
               // As rt().advance(ms), and a stop signal ends even a very long wait. Away, the time
               // passes in the background at once: game time stands still.
               if (rt().away()) {
                 rt().passAway(ms);
                 return "";
               }
               // The target is fixed before the first frame, and the loop runs whole frames until
               // the clock reaches it. A wait of 0 therefore runs no frame.
               const std::int64_t target = rt().clock.nowMs() + ms;
               while (rt().clock.nowMs() < target && !stopSignal()) rt().frame();
               return "";
             });
  addCommand("tap", "tap X Y            press and release at one point",
             [](const std::vector<std::string>& a, const std::string&) -> std::string {
               double v[2];
               // Both coordinates are checked before the press, so a bad line sends no touch at
               // all.
               if (auto e = numbers(a, 2, "tap X Y", v); !e.empty()) return e;
               touchAndSettle(TouchPhase::Began, float(v[0]), float(v[1]));
               touchAndSettle(TouchPhase::Ended, float(v[0]), float(v[1]));
               return "";
             });
  struct One { const char* name; const char* usage; TouchPhase phase; };
  for (One o : {One{"press", "press X Y          finger down", TouchPhase::Began},
                One{"move", "move X Y           finger moves", TouchPhase::Moved},
                One{"release", "release X Y        finger up", TouchPhase::Ended},
                One{"cancel", "cancel X Y         the system cancels the touch", TouchPhase::Cancelled}}) {
    std::string expect = std::string(o.name) + " X Y";
    // The lambda outlives this loop, so it holds copies of o and expect; the char pointers inside
    // o refer to literals and stay valid.
    addCommand(o.name, o.usage, [o, expect](const std::vector<std::string>& a, const std::string&) -> std::string {
      double v[2];
      if (auto e = numbers(a, 2, expect.c_str(), v); !e.empty()) return e;
      touchAndSettle(o.phase, float(v[0]), float(v[1]));
      return "";
    });
  }
  addCommand("drag", "drag X1 Y1 X2 Y2 MS  press, move in frame steps over MS, release",
             [](const std::vector<std::string>& a, const std::string&) -> std::string {
               double v[4];
               std::int64_t ms;
               if (a.size() != 5) return "expected: drag X1 Y1 X2 Y2 MS";
               if (auto e = numbers({a[0], a[1], a[2], a[3]}, 4, "drag X1 Y1 X2 Y2 MS", v); !e.empty()) return e;
               if (!toMs(a[4], ms)) return "not a whole number of milliseconds: " + excerpt(a[4]);
               touchAndSettle(TouchPhase::Began, float(v[0]), float(v[1]));
               // One move per frame; a drag of 0 ms still moves once before the release.
               std::int64_t steps = std::max<std::int64_t>(1, (ms * Runtime::kFps + 999) / 1000);
               // With kFps at 30, 50 ms gives (1500 + 999) / 1000 = 2 steps: a frame, a move to
               // the halfway point, a frame, a move to the end. The frame comes before the move,
               // so no frame passes between the last move and the release.
               for (std::int64_t i = 1; i <= steps && !stopSignal(); ++i) {
                 if (ms > 0) rt().frame();
                 double f = static_cast<double>(i) / static_cast<double>(steps);
                 touchAndSettle(TouchPhase::Moved, float(v[0] + (v[2] - v[0]) * f), float(v[1] + (v[3] - v[1]) * f));
               }
               // Sent even when a stop signal cut the loop short, so the press is paired with a
               // release.
               touchAndSettle(TouchPhase::Ended, float(v[2]), float(v[3]));
               return "";
             });
  addCommand("screenshot", "screenshot PATH    write a PNG of the current frame (960 x 640, or the --screen size)",
             [](const std::vector<std::string>& a, const std::string& rest) -> std::string {
               if (a.empty()) return "expected: screenshot PATH";
               std::string why;
               // The path is taken from rest, not from the first word, so it may contain blanks.
               if (!screenshot(rest, &why)) return "couldn't write screenshot " + rest + ": " + why;
               return "";
             });
  addCommand("quit", "quit               end the run here (exit status 0)",
             [this](const std::vector<std::string>& a, const std::string&) -> std::string {
               if (!a.empty()) return "expected: quit";
               // Only sets the flag; the loop in runText sees it before reading another line and
               // returns 0.
               quit_ = true;
               return "";
             });
  for (auto& [n, cmd] : later) addCommand(n, cmd.usage, std::move(cmd.c));
}

int ScriptRunner::runFile(const std::string& path) {
  std::error_code ec;
  // A folder opens like a file here and reads as nothing: it would run as an empty script.
  if (std::filesystem::is_directory(path, ec)) {
    print(path + ":0: is a folder, not a script file");
    return 2;
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    print(path + ":0: cannot read the script file");
    return 2;
  }
  std::stringstream ss;
  ss << in.rdbuf();
  if (in.bad()) {
    print(path + ":0: cannot read the script file");
    return 2;
  }
  return runText(ss.str(), path);
}

// Takes one line at a time through trimming, splitting, lookup and the command, and ends at the
// first error, stop signal or quit. The flag is cleared at the start, so a quit in one run does
// not end the next.
int ScriptRunner::runText(const std::string& text, const std::string& label) {
  addBuiltins();
  quit_ = false;
  // Editors on some systems start a UTF-8 file with a byte-order mark; it is no part of line 1.
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  const bool marked = text.compare(0, kByteOrderMark.size(), kByteOrderMark) == 0;
  std::istringstream in(marked ? text.substr(kByteOrderMark.size()) : text);
  std::string raw;
  int lineNo = 0;
  while (!quit_ && std::getline(in, raw)) {
    // Blank and comment lines are counted too, so messages give the line number an editor shows.
    ++lineNo;
    if (int s = stopSignal()) return stopped(s, label, lineNo);
    std::string line = trim(raw);
    if (line.empty() || line[0] == '#') continue;
    std::istringstream words(line);
    std::string name;
    words >> name;
    std::vector<std::string> args;
    for (std::string w; words >> w;) args.push_back(w);
    // The line is already trimmed and starts with the name. For "notify local  Hi there", args are
    // "local", "Hi" and "there", while rest is "local  Hi there" with its inner blanks kept.
    std::string rest = trim(line.substr(name.size()));
    const Cmd* cmd = nullptr;
    for (auto& [n, c] : cmds_)
      if (n == name) cmd = &c;
    if (!cmd) {
      print(label + ":" + std::to_string(lineNo) + ": unknown command '" + excerpt(name) + "'");
      return 2;
    }
    // Copy: a command may add further commands while it runs.
    Command c = cmd->c;
    std::string err = c(args, rest);
    // Checked before the command's own result, so a wait cut short on the last line still ends
    // with the signal's status and not with 0.
    if (int s = stopSignal()) return stopped(s, label, lineNo);
    if (!err.empty()) {
      // Commands of other layers may quote their words whole.
      print(label + ":" + std::to_string(lineNo) + ": " + excerpt(err, 300));
      return 2;
    }
  }
  return 0;
}

std::string ScriptRunner::usageText() const {
  // The built-ins are added on first need, and help may be asked for before any script has run.
  // The cast is valid because the runner from scriptRunner() is not a const object.
  const_cast<ScriptRunner*>(this)->addBuiltins();
  std::string out = "Script lines (coordinates in content units, 480 x 320):\n";
  for (auto& [n, c] : cmds_) out += "  " + c.usage + "\n";
  out += "  # ...              a comment\n";
  return out;
}

ScriptRunner& scriptRunner() {
  // Built on the first call, so other modules can add commands whatever order their statics are
  // initialised in.
  static ScriptRunner r;
  return r;
}

}  // namespace pv
