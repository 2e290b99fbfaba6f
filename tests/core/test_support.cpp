/*
 * Supports the core tests with scratch folders, plain file access, a cap on file growth and runs
 * of the real program through the shell. The save helpers use the game's own scrambling and
 * decoding, so a test can plant a settings.json, play on it and read back the result. playHeadless
 * stores its script in the save folder and leaves the launch to runGame, whose captured lines
 * findLine can search.
 */
#include "test_support.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "core/scramble.h"
#include "core/settings.h"
#include "platform/random.h"

namespace coretest {

TempDir::TempDir() {
  std::string tmpl = (std::filesystem::temp_directory_path() / "pv_core_XXXXXX").string();
  // mkdtemp overwrites the six X characters in place, so it needs tmpl's own writable buffer.
  char* made = mkdtemp(tmpl.data());
  if (!made) throw std::runtime_error("mkdtemp failed");
  path_ = made;
}

TempDir::~TempDir() {
  std::error_code ec;
  // The error_code overload reports a failed removal in ec; the throwing one would end the program
  // from a destructor.
  std::filesystem::remove_all(path_, ec);
}

std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

std::vector<std::string> listDir(const std::string& dir) {
  std::vector<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(dir)) names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

FileSizeLimit::FileSizeLimit(long bytes) {
  rlimit now{};
  getrlimit(RLIMIT_FSIZE, &now);
  oldSoft_ = now.rlim_cur;
  oldHard_ = now.rlim_max;
  // Past the limit the kernel sends SIGXFSZ, which would end the test; ignored, the write fails.
  oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
  // Only the soft limit drops; an unprivileged process could not raise a lowered hard limit again.
  now.rlim_cur = static_cast<rlim_t>(bytes);
  setrlimit(RLIMIT_FSIZE, &now);
}

FileSizeLimit::~FileSizeLimit() {
  rlimit old{static_cast<rlim_t>(oldSoft_), static_cast<rlim_t>(oldHard_)};
  // The limit goes back before the handler, so no write meets the low limit with SIGXFSZ fatal
  // again.
  setrlimit(RLIMIT_FSIZE, &old);
  std::signal(SIGXFSZ, oldHandler_);
}

void writeFile(const std::string& path, const std::string& content) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << content;
}

void writeSave(const std::string& dir, const nlohmann::json& store) {
  pv::Random rng;
  writeFile(dir + "/settings.json", game::scrambleText(store.dump(), game::scrambleKey, rng));
}

nlohmann::json readSave(const std::string& dir) {
  nlohmann::json store;
  std::string reason;
  EXPECT_TRUE(game::decodeSaveFile(dir + "/settings.json", store, reason)) << reason;
  return store;
}

RunResult runGame(const std::vector<std::string>& args, int seconds) {
  std::string cmd = "'" PANTOVIA_EXE "'";
  if (seconds > 0) cmd = "timeout -s KILL " + std::to_string(seconds) + " " + cmd;
  for (const auto& a : args) {
    std::string quoted = "'";
    // A quote cannot stand inside single quotes, so it closes them, adds an escaped one and
    // reopens: it's becomes 'it'\''s'.
    for (char c : a) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    cmd += " " + quoted + "'";
  }
  cmd += " 2>&1";
  RunResult r;
  FILE* p = popen(cmd.c_str(), "r");
  if (!p) return r;
  char buf[4096];
  std::size_t n;
  while ((n = fread(buf, 1, sizeof buf, p)) > 0) r.out.append(buf, n);
  int st = pclose(p);
  // A shell ended by a signal has no exit code and gives -1, as does a failed popen.
  r.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
  std::istringstream in(r.out);
  for (std::string line; std::getline(in, line);) r.lines.push_back(line);
  return r;
}

RunResult playHeadless(const std::string& saveDir, const std::string& script, const std::vector<std::string>& extra,
                       int seconds) {
  std::string scriptPath = saveDir + "/run.script";
  writeFile(scriptPath, script);
  std::vector<std::string> args = {"--headless", "--script", scriptPath, "--save-dir", saveDir,
                                   "--start-time", "2027-01-03T10:00:00"};
  args.insert(args.end(), extra.begin(), extra.end());
  return runGame(args, seconds);
}

int findLine(const std::vector<std::string>& lines, const std::string& prefix, int from) {
  // A negative from counts as 0, and one past the end finds nothing.
  for (int i = std::max(from, 0); i < static_cast<int>(lines.size()); ++i)
    if (lines[static_cast<std::size_t>(i)].rfind(prefix, 0) == 0) return i;
  return -1;
}

}  // namespace coretest
