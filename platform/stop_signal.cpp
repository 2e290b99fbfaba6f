#include "platform/stop_signal.h"

#include <signal.h>

namespace pv {

namespace {
volatile sig_atomic_t gStop = 0;

void onStop(int s) { gStop = s; }
}  // namespace

void installStopSignals() {
  struct sigaction sa {};
  sa.sa_handler = onStop;
  sigemptyset(&sa.sa_mask);
  // A save interrupted in write() resumes: the run only stops between lines and frames.
  sa.sa_flags = SA_RESTART;
  sigaction(SIGTERM, &sa, nullptr);
  sigaction(SIGINT, &sa, nullptr);
}

int stopSignal() { return gStop; }

}  // namespace pv
