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
    dir = std::filesystem::path(::testing::TempDir()) /
          ("p2_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
  }
  void TearDown() override { std::filesystem::remove_all(dir); }

  RunResult run(const std::string& script, const std::string& args) {
    std::ofstream(dir / "s.txt") << script;
    std::string cmd = std::string("SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy '") + PANTOVIA_EXE +
                      "' --headless --save-dir '" + dir.string() + "' --script '" + (dir / "s.txt").string() + "' " +
                      args + " 2>&1";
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
      {"wait 100\nalert 1\n", "", "s.txt:2: alert: no alert is open"},
      {"store-next maybe\n", "", "s.txt:1: store-next: expected purchased, cancelled, failed or restored"},
      {"notify\n", "", "s.txt:1: notify: expected local or remote, then the text"},
  };
  for (const auto& c : cases) {
    RunResult r = run(c.script, c.args);
    EXPECT_EQ(r.status, 2) << c.args << c.script << r.out;
    EXPECT_NE(r.out.find(c.message), std::string::npos) << r.out;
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
  // Nothing listens any more: refused, quickly false.
  RunResult closed = run("wait 100\n", "--probe-port " + port);
  EXPECT_TRUE(closed.has("isOnline\tfalse")) << closed.out;
}

}  // namespace

#endif
