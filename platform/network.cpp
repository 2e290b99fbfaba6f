/*
 * Tests whether a host accepts a TCP connection before a deadline. A numeric address is used
 * directly and a name is looked up on a helper thread; the addresses are then tried in turn, with
 * lookup and attempts sharing the one deadline. The short form takes host, port and timeout from
 * shared settings. The asynchronous form probes on its own thread and leaves the answer for an
 * enter-frame listener, which makes the callback.
 */
#include "platform/network.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/runtime.h"
#include "platform/services.h"

namespace pv {
namespace {

using SteadyClock = std::chrono::steady_clock;

// A well-known host that answers on port 80, for the window build's probe.
constexpr const char* kPublicProbeHost = "www.google.com";

struct Address {
  int family;
  sockaddr_storage addr;
  socklen_t len;
};

// Whole milliseconds, cut down and never negative: 0.6 ms left gives 0, which callers treat as
// expired. A negative value handed to poll would mean waiting without limit.
int msLeft(SteadyClock::time_point deadline) {
  auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - SteadyClock::now()).count();
  return left > 0 ? static_cast<int>(left) : 0;
}

// Accepts only literal IPv4 or IPv6 addresses. inet_pton fills in just the address bytes, so
// family and port are set separately, the port in network byte order.
bool numericAddress(const std::string& host, int port, Address& out) {
  std::memset(&out, 0, sizeof out);
  auto* v4 = reinterpret_cast<sockaddr_in*>(&out.addr);
  if (inet_pton(AF_INET, host.c_str(), &v4->sin_addr) == 1) {
    v4->sin_family = AF_INET;
    v4->sin_port = htons(static_cast<uint16_t>(port));
    out.family = AF_INET;
    out.len = sizeof(sockaddr_in);
    return true;
  }
  auto* v6 = reinterpret_cast<sockaddr_in6*>(&out.addr);
  if (inet_pton(AF_INET6, host.c_str(), &v6->sin6_addr) == 1) {
    v6->sin6_family = AF_INET6;
    v6->sin6_port = htons(static_cast<uint16_t>(port));
    out.family = AF_INET6;
    out.len = sizeof(sockaddr_in6);
    return true;
  }
  return false;
}

// The lookup runs on a helper thread so that the caller can stop waiting at the deadline; the
// shared state outlives whichever side finishes last.
struct Lookup {
  std::mutex m;
  std::condition_variable cv;
  bool done = false;
  std::vector<Address> result;
};

bool resolve(const std::string& host, int port, SteadyClock::time_point deadline, std::vector<Address>& out) {
  auto job = std::make_shared<Lookup>();
  try {
    // Captures by value, because getaddrinfo cannot be cancelled and may return long after resolve
    // has given up.
    std::thread([job, host, port] {
      addrinfo hints{};
      hints.ai_family = AF_UNSPEC;
      hints.ai_socktype = SOCK_STREAM;
      addrinfo* res = nullptr;
      std::vector<Address> found;
      std::string service = std::to_string(port);
      if (getaddrinfo(host.c_str(), service.c_str(), &hints, &res) == 0) {
        for (addrinfo* a = res; a; a = a->ai_next) {
          // A longer address would overrun the fixed storage in the copy below.
          if (a->ai_addrlen > sizeof(sockaddr_storage)) continue;
          Address ad{};
          ad.family = a->ai_family;
          std::memcpy(&ad.addr, a->ai_addr, a->ai_addrlen);
          ad.len = static_cast<socklen_t>(a->ai_addrlen);
          found.push_back(ad);
        }
        freeaddrinfo(res);
      }
      std::lock_guard<std::mutex> lock(job->m);
      job->result = std::move(found);
      job->done = true;
      job->cv.notify_all();
    }).detach();
  } catch (const std::system_error&) {
    return false;
  }
  std::unique_lock<std::mutex> lock(job->m);
  // The predicate covers a lookup that finished before the wait began as well as spurious
  // wake-ups. False means the deadline passed first.
  if (!job->cv.wait_until(lock, deadline, [&] { return job->done; })) return false;
  out = job->result;
  return !out.empty();
}

// One non-blocking attempt; the socket is closed on every path.
bool tryConnect(const Address& a, SteadyClock::time_point deadline) {
  int fd = ::socket(a.family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  if (fd < 0) return false;
  bool ok = false;
  int rc = ::connect(fd, reinterpret_cast<const sockaddr*>(&a.addr), a.len);
  if (rc == 0) {
    ok = true;
  } else if (errno == EINPROGRESS || errno == EINTR) {
    for (;;) {
      // The socket turns writable when the attempt ends, whether it succeeded or failed, so
      // SO_ERROR below decides which it was.
      pollfd p{fd, POLLOUT, 0};
      int left = msLeft(deadline);
      if (left <= 0) break;
      int n = ::poll(&p, 1, left);
      // Goes round again with the remaining time recomputed, so signals cannot stretch the wait
      // past the deadline.
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) break;
      int err = 0;
      socklen_t len = sizeof err;
      if (::getsockopt(fd, SOL_SOCKET, SO_ERROR, &err, &len) == 0 && err == 0) ok = true;
      break;
    }
  }
  ::close(fd);
  return ok;
}

}  // namespace

ProbeSettings& probeSettings() {
  static ProbeSettings s;
  return s;
}

// A configured host wins. The headless fallback is the loopback address in numeric form, so it
// needs no name lookup.
std::string probeHost() {
  const ProbeSettings& s = probeSettings();
  if (!s.host.empty()) return s.host;
  return rt().headless ? "127.0.0.1" : kPublicProbeHost;
}

bool probeConnection(const std::string& host, int port, int timeoutMs) {
  if (host.empty() || port < 1 || port > 65535 || timeoutMs <= 0) return false;
  auto deadline = SteadyClock::now() + std::chrono::milliseconds(timeoutMs);
  std::vector<Address> addrs;
  Address numeric;
  if (numericAddress(host, port, numeric)) {
    addrs.push_back(numeric);
  } else if (!resolve(host, port, deadline, addrs)) {
    return false;
  }
  // Later addresses get only what earlier ones left: with a 3000 ms timeout and a refusal after 20
  // ms, the next has about 2980 ms.
  for (const auto& a : addrs) {
    if (msLeft(deadline) <= 0) return false;
    if (tryConnect(a, deadline)) return true;
  }
  return false;
}

bool probeConnection() {
  const ProbeSettings& s = probeSettings();
  if (s.offline) return false;
  return probeConnection(probeHost(), s.port, s.timeoutMs);
}

void probeConnectionAsync(const std::string& host, int port, int timeoutMs, std::function<void(bool)> done) {
  // The thread holds only this state, so it may outlive the runtime and whoever asked.
  struct Answer {
    std::atomic<bool> ready{false};
    bool up = false;
  };
  auto answer = std::make_shared<Answer>();
  try {
    std::thread([answer, host, port, timeoutMs] {
      answer->up = probeConnection(host, port, timeoutMs);
      // The release store comes after the write to up and pairs with the acquire load in the
      // listener, so a listener that sees ready also sees the final value of up.
      answer->ready.store(true, std::memory_order_release);
    }).detach();
  } catch (const std::system_error&) {
    // No thread to be had: the answer is "not connected", as for any other failure.
    answer->ready.store(true, std::memory_order_release);
  }
  // The listener must know its own id to remove itself, but the id exists only once addEnterFrame
  // returns; the shared int carries it into the closure.
  auto id = std::make_shared<int>(0);
  *id = rt().addEnterFrame([answer, id, done = std::move(done)](std::int64_t) {
    if (!answer->ready.load(std::memory_order_acquire)) return;
    rt().removeEnterFrame(*id);
    done(answer->up);
  });
}

namespace detail {
void resetNetwork() { probeSettings() = ProbeSettings{}; }
}  // namespace detail

}  // namespace pv
