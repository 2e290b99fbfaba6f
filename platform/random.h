#pragma once
// The one seeded random generator of the program, so a headless run with the same --seed is repeatable.

#include <cstdint>
#include <random>

namespace pv {

class Random {
 public:
  void seed(std::uint64_t s) { engine_.seed(s); }
  // A number in [0, 1).
  double unit();
  // A whole number from 1 to n (n >= 1): the form the level and customer draws use.
  int upTo(int n);
  // A whole number from lo to hi inclusive (lo <= hi).
  int range(int lo, int hi);
  std::mt19937_64& engine() { return engine_; }

 private:
  std::mt19937_64 engine_{1};
};

}  // namespace pv
