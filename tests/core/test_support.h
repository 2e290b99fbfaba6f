#pragma once
// Helpers of the core tests: a fresh save folder, writing a save file, running the real program.

#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace coretest {

// A new empty folder under the system's temporary folder, removed when the object goes.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::string& path() const { return path_; }
  std::string file(const std::string& name) const { return path_ + "/" + name; }

 private:
  std::string path_;
};

std::string readFile(const std::string& path);
// Names in a folder, sorted.
std::vector<std::string> listDir(const std::string& dir);

// While it lives, files of this process cannot grow beyond `bytes` (writes past it fail with EFBIG,
// also for root): a full disk without filling one.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(long bytes);
  ~FileSizeLimit();
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  unsigned long long oldSoft_, oldHard_;
  void (*oldHandler_)(int);
};
void writeFile(const std::string& path, const std::string& content);

// Writes store as DIR/settings.json in the game's scrambled form.
void writeSave(const std::string& dir, const nlohmann::json& store);
// Decodes DIR/settings.json (fails the test when it does not decode).
nlohmann::json readSave(const std::string& dir);

struct RunResult {
  int status = -1;
  std::string out;
  std::vector<std::string> lines;
};
// Runs the pantovia executable with args (stdout captured, stderr appended after it). With
// `seconds` above 0 a run still going after that long is killed (status 137): for inputs that could
// hang it.
RunResult runGame(const std::vector<std::string>& args, int seconds = 0);
// Runs a headless game on saveDir with a script text; extra options appended; `seconds` as runGame.
RunResult playHeadless(const std::string& saveDir, const std::string& script,
                       const std::vector<std::string>& extra = {}, int seconds = 0);
// Index of the first line starting with prefix at or after from, or -1.
int findLine(const std::vector<std::string>& lines, const std::string& prefix, int from = 0);

}  // namespace coretest
