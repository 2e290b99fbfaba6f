// The seeded generator. Distributions are written out by hand: the standard ones are not required
// to give the same numbers on every library, and a headless run must repeat exactly.
#include "platform/random.h"

namespace pv {

double Random::unit() {
  // 53 random bits give every double in [0, 1) on an even grid.
  return static_cast<double>(engine_() >> 11) * (1.0 / 9007199254740992.0);
}

int Random::upTo(int n) {
  if (n <= 1) return 1;
  return 1 + static_cast<int>(unit() * n);
}

int Random::range(int lo, int hi) {
  if (hi <= lo) return lo;
  return lo + static_cast<int>(unit() * (static_cast<double>(hi) - lo + 1));
}

}  // namespace pv
