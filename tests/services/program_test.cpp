// The real program, headless, driven by scripts: the services as the game meets them.
#ifdef PANTOVIA_EXE

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "fixture.h"

namespace {

struct RunResult {
  int status = -1;
  std::string out;
  bool has(const std::string& line) const { return out.find(line + "\n") != std::string::npos; }
};

class ProgramTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps runs of other build trees at the same time out of this folder.
    dir = std::filesystem::path(::testing::TempDir()) /
          ("p2_" + std::to_string(::getpid()) + "_" +
           std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
  }
  void TearDown() override { std::filesystem::remove_all(dir); }

  RunResult run(const std::string& script, const std::string& args) {
    std::ofstream(dir / "s.txt") << script;
    return exec(std::string("SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy '") + PANTOVIA_EXE +
                "' --headless --save-dir '" + dir.string() + "' --script '" + (dir / "s.txt").string() + "' " + args);
  }
  static RunResult exec(const std::string& command) {
    const std::string cmd = command + " 2>&1";
    RunResult r;
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return r;
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, p)) > 0) r.out.append(buf, n);
    int st = pclose(p);
    r.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    return r;
  }
  std::filesystem::path dir;
};

TEST_F(ProgramTest, BadOptionsAndLinesStopWithStatus2) {
  struct Case {
    std::string script, args, message;
  } cases[] = {
      {"quit\n", "--platform symbian", "--platform: expected desktop, ios or android"},
      {"quit\n", "--store amazon", "--store: expected none, apple or google"},
      {"quit\n", "--probe-timeout-ms soon", "--probe-timeout-ms: expected a whole number"},
      {"quit\n", "--screen-size 96", "--screen-size: expected WIDTHxHEIGHT, 100 to 8000 each, got '96'"},
      {"wait 100\nalert 1\n", "", "s.txt:2: alert: no alert is open"},
      {"store-next maybe\n", "", "s.txt:1: store-next: expected purchased, cancelled, failed or restored"},
      {"notify\n", "", "s.txt:1: notify: expected local or remote, then the text"},
      {"resize 1280\n", "", "s.txt:1: expected: resize W H (whole pixels, 100 to 8000 each)"},
      {"resize 1280 20\n", "", "s.txt:1: expected: resize W H (whole pixels, 100 to 8000 each)"},
      {"quit\n", "--screen-size 1280", "--screen-size: expected WIDTHxHEIGHT, 100 to 8000 each, got '1280'"},
  };
  for (const auto& c : cases) {
    RunResult r = run(c.script, c.args);
    EXPECT_EQ(r.status, 2) << c.args << c.script << r.out;
    EXPECT_NE(r.out.find(c.message), std::string::npos) << r.out;
  }
}

// A headless run on a screen of other proportions: its screenshots have that screen's size.
TEST_F(ProgramTest, ScreenOptionSetsTheScreenshotSize) {
  const std::string shot = (dir / "tall.png").string();
  RunResult r = run("wait 100\nscreenshot " + shot + "\n", "--screen-size 960x720");
  ASSERT_EQ(r.status, 0) << r.out;
  std::ifstream in(shot, std::ios::binary);
  unsigned char head[24] = {};
  in.read(reinterpret_cast<char*>(head), sizeof head);
  ASSERT_TRUE(in) << "no PNG written";
  auto be32 = [&](int o) { return head[o] << 24 | head[o + 1] << 16 | head[o + 2] << 8 | head[o + 3]; };
  EXPECT_EQ(be32(16), 960);
  EXPECT_EQ(be32(20), 720);
}

TEST_F(ProgramTest, WithoutADisplayTheWindowStopsAtOnceAndSaysWhy) {
  // What SDL falls back to where no display answers, and the driver scripted runs use. The time
  // limit only ends a run that would otherwise go on unseen.
  for (const char* driver : {"offscreen", "dummy"}) {
    RunResult r = exec(std::string("env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=") + driver +
                       " SDL_AUDIODRIVER=dummy timeout 20 '" + PANTOVIA_EXE + "' --save-dir '" + dir.string() + "'");
    EXPECT_EQ(r.status, 1) << driver << "\n" << r.out;
    EXPECT_NE(r.out.find("pantovia: no display to open a window on (video driver '" + std::string(driver) +
                         "'); use --headless --script FILE for scripted runs"),
              std::string::npos)
        << r.out;
    EXPECT_FALSE(std::filesystem::exists(dir / "settings.json")) << "the game did not start";
  }
}

TEST_F(ProgramTest, NotificationsAndLaunchAlertsAreAnsweredByScript) {
  RunResult r =
      run("wait 200\nalert 1\nnotify local Come back soon\nwait 100\nalert 1\nnotify remote Ignored\nwait 100\n"
          "alert 1\n",
          "--launch-notification 'Spin today'");
  EXPECT_TRUE(r.has("ALERT App Title | Spin today | OK")) << r.out;
  EXPECT_TRUE(r.has("ALERT Pantovia | Come back soon | OK")) << r.out;
  // The remote notification opens nothing, so the last line finds no alert.
  EXPECT_EQ(r.status, 2) << r.out;
  EXPECT_NE(r.out.find("s.txt:8: alert: no alert is open"), std::string::npos) << r.out;
}

TEST_F(ProgramTest, ProbeReachesALoopbackListener) {
  int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a), 0);
  ASSERT_EQ(::listen(fd, 8), 0);
  socklen_t len = sizeof a;
  ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len);
  std::string port = std::to_string(ntohs(a.sin_port));
  RunResult up = run("wait 100\n", "--probe-host 127.0.0.1 --probe-port " + port);
  EXPECT_TRUE(up.has("isOnline\ttrue")) << up.out;
  RunResult off = run("wait 100\n", "--offline --probe-port " + port);
  EXPECT_TRUE(off.has("isOnline\tfalse")) << off.out;
  ::close(fd);
  // A port held bound but never listening: refused, quickly false. Held, so that no other process's
  // listener can take it meanwhile, as one could take a port just closed.
  int held = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in b{};
  b.sin_family = AF_INET;
  b.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ASSERT_EQ(::bind(held, reinterpret_cast<sockaddr*>(&b), sizeof b), 0);
  len = sizeof b;
  ::getsockname(held, reinterpret_cast<sockaddr*>(&b), &len);
  RunResult closed = run("wait 100\n", "--probe-port " + std::to_string(ntohs(b.sin_port)));
  EXPECT_TRUE(closed.has("isOnline\tfalse")) << closed.out;
  ::close(held);
}

}  // namespace

#endif
