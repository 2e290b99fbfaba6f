#pragma once
// Small deterministic synthesizer for the game's sounds: oscillators, envelopes, filters, and a
// mono buffer that can wrap around, so a music loop's tails continue at its start.

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace soundgen {

constexpr int kRate = 44100;

// Fixed-seed generator: the same sounds on every build.
class Noise {
 public:
  explicit Noise(uint32_t seed) : s_(seed ? seed : 1) {}
  // Uniform in [-1, 1).
  double next() {
    s_ ^= s_ << 13;
    s_ ^= s_ >> 17;
    s_ ^= s_ << 5;
    return (s_ >> 8) / double(1 << 23) - 1.0;
  }
  // Uniform in [a, b).
  double range(double a, double b) { return a + (next() + 1) * 0.5 * (b - a); }

 private:
  uint32_t s_;
};

// RBJ biquad filter.
class Biquad {
 public:
  static Biquad lowpass(double freq, double q = 0.707);
  static Biquad highpass(double freq, double q = 0.707);
  static Biquad bandpass(double freq, double q);
  double process(double x);
  // Takes the coefficients of `other` and keeps this filter's state, for sweeps without clicks.
  void retune(const Biquad& other);

 private:
  double b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0, x1 = 0, x2 = 0, y1 = 0, y2 = 0;
};

// A mono sound; with `loop` set, writes past the end continue at the start.
struct Buffer {
  std::vector<double> s;
  bool loop = false;
  explicit Buffer(double seconds, bool looped = false) : s(size_t(std::lround(seconds * kRate)), 0.0), loop(looped) {}
  void add(long i, double v) {
    if (loop) {
      long n = long(s.size());
      s[size_t(((i % n) + n) % n)] += v;
    } else if (i >= 0 && i < long(s.size())) {
      s[size_t(i)] += v;
    }
  }
  // Scales the peak to `peak`.
  void normalize(double peak);
  // Fades the first and last `seconds` (for one-shot effects).
  void fadeEdges(double in, double out);
};

double midiHz(double note);

// Writes 16-bit PCM: a RIFF WAV file, or a Core Audio Format file.
bool writeWav(const std::string& path, const Buffer& b);
bool writeCaf(const std::string& path, const Buffer& b);

}  // namespace soundgen
