#pragma once
// The headless script runner: a public contract (tests, benchmarks and outside checks drive the real
// game through it). Lines run top to bottom (a UTF-8 byte-order mark before the first is skipped); a
// bad line stops the run with exit status 2 and a message "FILE:LINE: what is wrong". Coordinates
// are content units.
//
// Built in: wait MS, tap X Y, press X Y, move X Y, release X Y, cancel X Y, drag X1 Y1 X2 Y2 MS,
// screenshot PATH, quit, and "#" comments. Other layers add lines with addCommand.

#include <functional>
#include <string>
#include <vector>

namespace pv {

class ScriptRunner {
 public:
  // args are the words after the command (the rest of the line is also given, for text arguments).
  // Returns "" on success or an error text.
  using Command = std::function<std::string(const std::vector<std::string>& args, const std::string& rest)>;
  void addCommand(const std::string& name, const std::string& usage, Command c);
  // Runs the file; returns the exit status: 0, 2 on a bad line or a file that is no readable script
  // (a folder), or 128 + the signal when SIGTERM or SIGINT stopped the run.
  int runFile(const std::string& path);
  // Runs lines given as text (for tests); `label` names them in messages.
  int runText(const std::string& text, const std::string& label = "script");
  bool quitRequested() const { return quit_; }
  std::string usageText() const;

 private:
  struct Cmd { std::string usage; Command c; };
  std::vector<std::pair<std::string, Cmd>> cmds_;
  bool quit_ = false;
  bool builtins_ = false;
  void addBuiltins();
};

ScriptRunner& scriptRunner();

// Writes a PNG of the current frame at the screen's pixel size (960 x 640 unless --screen-size or a
// `resize` line set another) with the software renderer.
// The PNG is written beside PATH and renamed over it once whole, so a failure leaves what stood at
// PATH untouched. False on any failure (the reason in *why when given).
bool screenshot(const std::string& path, std::string* why = nullptr);
// Frees what screenshots keep between calls (their renderer and decoded pictures); the runtime
// does so when it goes.
void releaseScreenshots();

}  // namespace pv
