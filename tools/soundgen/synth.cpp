/*
 * Turns sample math into finished audio: it computes filter coefficients, runs them sample by
 * sample, levels and fades whole buffers, and writes them as 16-bit mono files. A filter carries
 * its last two inputs and outputs between calls, so one instance serves one continuous signal.
 * Levelling and fading come before writing, since the writers clip anything outside -1 to 1. Both
 * writers share the same sample conversion and byte output and differ in header and byte order.
 */
#include "synth.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace soundgen {

Biquad Biquad::lowpass(double freq, double q) {
  Biquad f;
  // Every coefficient is divided by a0 here, so process needs no division. Keep freq between 0 and
  // half of kRate.
  double w = 2 * M_PI * freq / kRate, al = std::sin(w) / (2 * q), c = std::cos(w), a0 = 1 + al;
  f.b0 = (1 - c) / 2 / a0;
  f.b1 = (1 - c) / a0;
  f.b2 = (1 - c) / 2 / a0;
  f.a1 = -2 * c / a0;
  f.a2 = (1 - al) / a0;
  return f;
}

Biquad Biquad::highpass(double freq, double q) {
  Biquad f;
  double w = 2 * M_PI * freq / kRate, al = std::sin(w) / (2 * q), c = std::cos(w), a0 = 1 + al;
  f.b0 = (1 + c) / 2 / a0;
  f.b1 = -(1 + c) / a0;
  f.b2 = (1 + c) / 2 / a0;
  f.a1 = -2 * c / a0;
  f.a2 = (1 - al) / a0;
  return f;
}

Biquad Biquad::bandpass(double freq, double q) {
  Biquad f;
  double w = 2 * M_PI * freq / kRate, al = std::sin(w) / (2 * q), c = std::cos(w), a0 = 1 + al;
  f.b0 = al / a0;
  f.b1 = 0;
  f.b2 = -al / a0;
  f.a1 = -2 * c / a0;
  f.a2 = (1 - al) / a0;
  return f;
}

double Biquad::process(double x) {
  double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
  // Shift the older values first; otherwise x2 and y2 would receive the new sample.
  x2 = x1;
  x1 = x;
  y2 = y1;
  y1 = y;
  return y;
}

void Biquad::retune(const Biquad& o) {
  b0 = o.b0;
  b1 = o.b1;
  b2 = o.b2;
  a1 = o.a1;
  a2 = o.a2;
}

void Buffer::normalize(double peak) {
  double m = 0;
  for (double v : s) m = std::max(m, std::abs(v));
  // A silent buffer is left alone, which avoids dividing by zero.
  if (m > 0)
    for (double& v : s) v *= peak / m;
}

void Buffer::fadeEdges(double in, double out) {
  size_t ni = size_t(in * kRate), no = size_t(out * kRate);
  // The gain starts at 0, so the outermost sample becomes silent. A zero-length fade skips the
  // loop and its division.
  for (size_t i = 0; i < ni && i < s.size(); ++i) s[i] *= double(i) / ni;
  for (size_t i = 0; i < no && i < s.size(); ++i) s[s.size() - 1 - i] *= double(i) / no;
}

// Note 69 is 440 Hz, and 12 steps double it: 81 gives 880.
double midiHz(double note) { return 440.0 * std::pow(2.0, (note - 69) / 12.0); }

namespace {

// Clamping first keeps a loud sample from wrapping to the opposite sign.
int16_t pcm(double v) { return int16_t(std::lround(std::clamp(v, -1.0, 1.0) * 32767)); }

void put(FILE* f, uint64_t v, int bytes, bool bigEndian) {
  for (int i = 0; i < bytes; ++i) {
    int shift = bigEndian ? (bytes - 1 - i) * 8 : i * 8;
    std::fputc(int((v >> shift) & 0xff), f);
  }
}

}  // namespace

bool writeWav(const std::string& path, const Buffer& b) {
  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return false;
  uint32_t data = uint32_t(b.s.size() * 2);
  std::fwrite("RIFF", 1, 4, f);
  // The RIFF size leaves out its own first 8 bytes: 36 bytes of remaining header plus the samples.
  put(f, 36 + data, 4, false);
  std::fwrite("WAVEfmt ", 1, 8, f);
  put(f, 16, 4, false);
  put(f, 1, 2, false);  // PCM
  put(f, 1, 2, false);  // mono
  put(f, kRate, 4, false);
  put(f, kRate * 2, 4, false);
  put(f, 2, 2, false);
  put(f, 16, 2, false);
  std::fwrite("data", 1, 4, f);
  put(f, data, 4, false);
  for (double v : b.s) put(f, uint16_t(pcm(v)), 2, false);
  return std::fclose(f) == 0;
}

bool writeCaf(const std::string& path, const Buffer& b) {
  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return false;
  // File header, then the audio description and the data chunk; all numbers big-endian.
  std::fwrite("caff", 1, 4, f);
  put(f, 1, 2, true);  // version
  put(f, 0, 2, true);  // flags
  std::fwrite("desc", 1, 4, f);
  put(f, 32, 8, true);
  double rate = kRate;
  uint64_t rateBits;
  // The format stores the rate as a 64-bit float, so its raw bits are copied for put to write in
  // big-endian order.
  std::memcpy(&rateBits, &rate, 8);
  put(f, rateBits, 8, true);
  std::fwrite("lpcm", 1, 4, f);
  put(f, 0, 4, true);   // flags: signed integer, big-endian samples
  put(f, 2, 4, true);   // bytes per packet
  put(f, 1, 4, true);   // frames per packet
  put(f, 1, 4, true);   // channels
  put(f, 16, 4, true);  // bits per channel
  std::fwrite("data", 1, 4, f);
  // The chunk size includes the 4-byte edit count: 57330 samples give 114664.
  put(f, 4 + b.s.size() * 2, 8, true);
  put(f, 0, 4, true);  // edit count
  for (double v : b.s) put(f, uint16_t(pcm(v)), 2, true);
  return std::fclose(f) == 0;
}

}  // namespace soundgen
