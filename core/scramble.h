#pragma once
// The save file's scramble: a position-dependent shift around the 95 printable codes 32..126,
// followed by random padding. Only the save store reads what it writes.

#include <string>
#include <string_view>

#include "platform/random.h"

namespace game {

struct ScrambleKey {
  // Shift amounts (0..94): positions 1, 2, 3, 4 (counted from 1) use s2, s3, s4, s1, repeating.
  int s1, s2, s3, s4;
  // Random characters appended after the scrambled text.
  int n;
};

// The key of the save file.
extern const ScrambleKey scrambleKey;

// Moves c around the ring of printable codes by s, forward or backward.
char shiftChar(char c, int s, bool forward);

// Scrambles text (shift forward, append key.n random printable characters from rng).
std::string scrambleText(std::string_view text, const ScrambleKey& key, pv::Random& rng);
// Unscrambles: drops the last key.n characters and shifts the rest backward; "" when too short.
std::string unscrambleText(std::string_view text, const ScrambleKey& key);

}  // namespace game
