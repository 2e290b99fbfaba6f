// The connectivity probe against loopback listeners only: this test sends nothing off the machine.
#include "platform/network.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <vector>

#include "fixture.h"

namespace {

// A loopback listening socket on a free port; closed with the object.
struct Listener {
  int fd = -1;
  int port = 0;
  explicit Listener(int backlog) {
    fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    a.sin_port = 0;
    if (::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) return;
    if (backlog >= 0 && ::listen(fd, backlog) != 0) return;
    socklen_t len = sizeof a;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len);
    port = ntohs(a.sin_port);
  }
  ~Listener() {
    if (fd >= 0) ::close(fd);
  }
};

// Starts a connection to a loopback port that nobody accepts; returns its socket.
int connectLoopback(int port) {
  int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  a.sin_port = htons(static_cast<uint16_t>(port));
  ::connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
  return fd;
}

class ProbeTest : public PlatformTest {};

TEST_F(ProbeTest, ListenerAnswers) {
  Listener l(8);
  ASSERT_GT(l.port, 0);
  // Time-outs far above a loopback connect: a busy machine must not turn success into failure.
  EXPECT_TRUE(pv::probeConnection("127.0.0.1", l.port, 20000));
  // A name goes through the bounded lookup path; "localhost" stays on this machine.
  EXPECT_TRUE(pv::probeConnection("localhost", l.port, 20000));
}

TEST_F(ProbeTest, ClosedPortIsRefused) {
  Listener bound(-1);  // bound, never listening: the connect is refused at once
  ASSERT_GT(bound.port, 0);
  EXPECT_FALSE(pv::probeConnection("127.0.0.1", bound.port, 2000));
}

TEST_F(ProbeTest, FullAcceptQueueTimesOut) {
  // Backlog 0 and connections that are never accepted fill the queue: further connects hang.
  Listener l(0);
  ASSERT_GT(l.port, 0);
  std::vector<int> fillers;
  for (int i = 0; i < 4; ++i) fillers.push_back(connectLoopback(l.port));
  // The queue is full once the first connection is made: wait for that, however busy the machine.
  pollfd first{fillers[0], POLLOUT, 0};
  ASSERT_EQ(::poll(&first, 1, 30000), 1);
  EXPECT_FALSE(pv::probeConnection("127.0.0.1", l.port, 300));
  for (int fd : fillers) ::close(fd);
}

TEST_F(ProbeTest, SettingsAndOffline) {
  pv::rt().headless = true;
  EXPECT_EQ(pv::probeHost(), "127.0.0.1");
  Listener l(8);
  pv::probeSettings().port = l.port;
  pv::probeSettings().timeoutMs = 20000;
  EXPECT_TRUE(pv::probeConnection());
  pv::probeSettings().offline = true;
  EXPECT_FALSE(pv::probeConnection());
  struct Bad {
    std::string host;
    int port, timeout;
  } bad[] = {{"", 80, 100}, {"127.0.0.1", 0, 100}, {"127.0.0.1", 70000, 100}, {"127.0.0.1", 80, 0}};
  for (const auto& b : bad) EXPECT_FALSE(pv::probeConnection(b.host, b.port, b.timeout)) << b.host << b.port;
}

}  // namespace
