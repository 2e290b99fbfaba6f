#pragma once
// The connectivity probe: a real TCP connection attempt whose whole duration, name lookup
// included, is bounded by a time-out. probeConnection blocks the calling thread up to that
// time-out; probeConnectionAsync runs it on a thread of its own.

#include <functional>
#include <string>

namespace pv {

// Settings of the probe (--probe-host, --probe-port, --probe-timeout-ms). Headless runs default to
// the loopback host so they never send traffic off the machine.
struct ProbeSettings {
  std::string host;
  int port = 80;
  int timeoutMs = 3000;
  // --offline: every probe fails at once without a connection attempt.
  bool offline = false;
};
ProbeSettings& probeSettings();
// The host a probe uses: the one set, else 127.0.0.1 headless, else a well-known public web host.
std::string probeHost();

// Connects to host:port; true when the connection was made (it is closed again at once). False
// when refused, unreachable, unresolvable or not made within timeoutMs. Never throws; closes every
// socket it opened.
bool probeConnection(const std::string& host, int port, int timeoutMs);
// The probe with the settings above.
bool probeConnection();

// Starts the probe on a thread of its own and returns at once. `done` runs on the game's thread, in
// the first frame after the answer, with the result; it is registered under the current owner and
// dropped if that owner is cancelled first (the probe itself then just ends unheard).
void probeConnectionAsync(const std::string& host, int port, int timeoutMs, std::function<void(bool)> done);

}  // namespace pv
