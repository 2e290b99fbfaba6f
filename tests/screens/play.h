#pragma once
// Runs the real game headless on a script and reads back its save file.

#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "core/settings.h"

namespace play {

struct Result {
  int status = -1;
  std::string console;
  bool has(const std::string& line) const { return console.find(line) != std::string::npos; }
  int count(const std::string& text) const {
    int n = 0;
    for (size_t p = console.find(text); p != std::string::npos; p = console.find(text, p + 1)) ++n;
    return n;
  }
};

// A listening socket on a loopback port, so the game's connectivity probe succeeds without any
// traffic leaving the machine.
class LoopbackListener {
 public:
  LoopbackListener() {
    fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    a.sin_port = 0;
    ::bind(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a);
    ::listen(fd_, 64);
    socklen_t len = sizeof a;
    ::getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &len);
    port_ = ntohs(a.sin_port);
  }
  ~LoopbackListener() { ::close(fd_); }
  int port() const { return port_; }

 private:
  int fd_ = -1;
  int port_ = 0;
};

class Game : public ::testing::Test {
 protected:
  void SetUp() override {
    static int serial = 0;
    dir_ = std::filesystem::temp_directory_path() /
           ("pantovia_screens_" + std::to_string(::getpid()) + "_" + std::to_string(++serial));
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    saveDir_ = (dir_ / "save").string();
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  // Runs the script; options are extra command-line words.
  Result run(const std::string& script, const std::string& startTime = "2027-01-03T10:00:00",
             const std::vector<std::string>& options = {}, const std::string& tz = "UTC") {
    const std::string file = (dir_ / ("script" + std::to_string(++runs_) + ".txt")).string();
    std::ofstream(file) << script << "\nquit\n";
    std::string cmd = "TZ=" + tz + " SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy '" + std::string(PANTOVIA_EXE) +
                      "' --headless --script '" + file + "' --save-dir '" + saveDir_ + "' --seed 3 --start-time " +
                      startTime + " --probe-port " + std::to_string(listener_.port());
    for (const auto& o : options) cmd += " '" + o + "'";
    cmd += " 2>&1";
    return exec(cmd);
  }

  // The decoded save file.
  nlohmann::json save() {
    Result r = exec("'" + std::string(PANTOVIA_EXE) + "' --dump-save '" + saveDir_ + "' 2>/dev/null");
    EXPECT_EQ(r.status, 0) << r.console;
    return nlohmann::json::parse(r.console, nullptr, false);
  }

  // Writes keys into the save file as the game would (a first run must have made the profile).
  void edit(const std::map<std::string, nlohmann::json>& values) {
    auto& st = game::settings();
    st.reset();
    st.setDirectory(saveDir_);
    st.load();
    for (const auto& [k, v] : values) {
      if (v.is_structured())
        st.set(k, std::make_shared<nlohmann::json>(v));
      else
        st.set(k, v);
    }
    st.reset();
  }

  // A new profile made at startTime.
  void newProfile(const std::string& startTime = "2027-01-03T10:00:00", const std::string& tz = "UTC") {
    ASSERT_EQ(run("wait 100", startTime, {}, tz).status, 0);
  }

  static Result exec(const std::string& cmd) {
    Result r;
    FILE* p = ::popen(cmd.c_str(), "r");
    if (!p) return r;
    char buf[4096];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, p)) > 0) r.console.append(buf, n);
    const int st = ::pclose(p);
    r.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    return r;
  }

  std::filesystem::path dir_;
  std::string saveDir_;
  LoopbackListener listener_;
  int runs_ = 0;
};

// Taps of the road from the map to the level chooser of the burger restaurant.
inline const char* kToChooser =
    "wait 1000\n"
    "tap 87 208\n"  // area 1
    "wait 600\n"
    "tap 240 275\n"  // Play
    "wait 1000\n";

}  // namespace play
