// Owner ids for timers, transitions and listeners.
#include "platform/types.h"

#include <atomic>

namespace pv {

OwnerId newOwnerId() {
  // Starts above kProgramOwner; never reused, so a stale id can never cancel a newer owner's work.
  static std::atomic<OwnerId> next{1};
  return next++;
}

}  // namespace pv
