/*
 * Turns save text into shifted characters plus trailing padding, and back. Both directions take
 * each shift from amountAt by 1-based position, so they must walk the text from its start with the
 * same key. Only codes 32 to 126 survive the round trip.
 */
#include "core/scramble.h"

#include <random>

namespace game {

const ScrambleKey scrambleKey{41, 7, 66, 90, 19};

namespace {

constexpr int kFirst = 32;
constexpr int kRing = 95;

int amountAt(std::size_t position1, const ScrambleKey& key) {
  switch (position1 % 4) {
    case 1: return key.s2;
    case 2: return key.s3;
    case 3: return key.s4;
    default: return key.s1;
  }
}

}  // namespace

char shiftChar(char c, int s, bool forward) {
  int code = static_cast<unsigned char>(c);
  int v = (code - kFirst + (forward ? s : -s)) % kRing;
  // C++ remainders can be negative, hence the correction below. With s = 7, 'z' (122) goes forward
  // to 97 % 95 = 2, code 34; backward, 2 - 7 = -5 becomes 90, which is 'z' again.
  if (v < 0) v += kRing;
  return static_cast<char>(v + kFirst);
}

std::string scrambleText(std::string_view text, const ScrambleKey& key, pv::Random& rng) {
  std::string out;
  out.reserve(text.size() + static_cast<std::size_t>(key.n));
  for (std::size_t i = 0; i < text.size(); ++i) out.push_back(shiftChar(text[i], amountAt(i + 1, key), true));
  std::uniform_int_distribution<int> pad(kFirst, kFirst + kRing - 1);
  for (int i = 0; i < key.n; ++i) out.push_back(static_cast<char>(pad(rng.engine())));
  return out;
}

std::string unscrambleText(std::string_view text, const ScrambleKey& key) {
  // Text no longer than the padding holds no content; returning here also keeps the unsigned
  // subtraction below from wrapping.
  if (text.size() <= static_cast<std::size_t>(key.n)) return {};
  std::size_t len = text.size() - static_cast<std::size_t>(key.n);
  std::string out;
  out.reserve(len);
  for (std::size_t i = 0; i < len; ++i) out.push_back(shiftChar(text[i], amountAt(i + 1, key), false));
  return out;
}

}  // namespace game
