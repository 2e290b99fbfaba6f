// SDL's software blending formulas, computed a pixel at a time with tables and shortcuts.
#include "platform/renderer_blend.h"

#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace pv::blend {

namespace {

// Each rule truncates in its own places, so results differ by a step: s = 200, d = 100, a = 128
// gives 100 + 49 = 149 for FillRect and BlitSameOrder, but 100 + 50 = 150 for BlitSwapped. The two
// ends are settled before the switch because the shifting formulas miss them: at a = 255,
// BlitSameOrder would turn s = 200 into 199.
int channelRule(int s, int a, int d, Rule rule) {
  if (a >= 255) return s;
  if (a <= 0) return d;
  switch (rule) {
    case Rule::FillRect: return d * (255 - a) / 255 + s * a / 255;
    case Rule::BlitSameOrder: return ((s * a) >> 8) + ((d * (255 - a)) >> 8);
    // s - d may be negative, and the shift then rounds down, not towards zero: s = 0, d = 1, a = 1
    // gives 1 + (-1 >> 8) = 0.
    case Rule::BlitSwapped: return d + (((s - d) * a) >> 8);
  }
  return d;
}

// The pitch counts bytes, not pixels, so the row offset is added to a byte pointer before casting
// back.
std::uint32_t* rowAt(std::uint32_t* p, int pitch, int y) {
  return reinterpret_cast<std::uint32_t*>(reinterpret_cast<unsigned char*>(p) + static_cast<long>(y) * pitch);
}
const std::uint32_t* rowAt(const std::uint32_t* p, int pitch, int y) {
  return reinterpret_cast<const std::uint32_t*>(reinterpret_cast<const unsigned char*>(p) + static_cast<long>(y) * pitch);
}

}  // namespace

#if defined(__SSE2__)
// Four pixels at a time, as 16-bit numbers: every rule is a product of the old value and a constant,
// plus a constant, then a division, all within 16 bits (x / 255 == (x + 1 + (x >> 8)) >> 8 there).
void fillFast(std::uint32_t* dst, int dstPitch, int w, int h, std::uint32_t colour, int a, Rule rule) {
  // The caller passes only alphas from 1 to 254; the products below rely on that range to fit
  // unsigned 16-bit lanes.
  const int na = 255 - a;
  std::uint16_t k = 0, add[4] = {0, 0, 0, 0};
  for (int c = 0; c < 3; ++c) {
    int s = static_cast<int>((colour >> (8 * c)) & 0xFF);
    // The source's share is the same for the whole rectangle, so it is worked out once. The first
    // two rules divide it here on its own; BlitSwapped keeps the raw product, since its formula
    // divides only the final sum.
    add[c] = static_cast<std::uint16_t>(rule == Rule::FillRect      ? s * a / 255
                                        : rule == Rule::BlitSameOrder ? (s * a) >> 8
                                                                      : s * a);
  }
  // d + ((s - d) * a >> 8) equals (d * (256 - a) + s * a) >> 8, which avoids negative numbers. The
  // sum is at most 255 * 256 = 65280, so it still fits a lane.
  k = static_cast<std::uint16_t>(rule == Rule::BlitSwapped ? 256 - a : na);
  const __m128i zero = _mm_setzero_si128(), one = _mm_set1_epi16(1);
  const __m128i mul = _mm_set1_epi16(static_cast<short>(k));
  // The arguments run from the highest lane down, so each pixel's lanes hold channels 0, 1, 2 and
  // then the zero.
  const __m128i plus = _mm_set_epi16(0, static_cast<short>(add[2]), static_cast<short>(add[1]), static_cast<short>(add[0]), 0,
                                     static_cast<short>(add[2]), static_cast<short>(add[1]), static_cast<short>(add[0]));
  auto lanes = [&](__m128i d) {
    __m128i t = _mm_mullo_epi16(d, mul);
    switch (rule) {
      case Rule::FillRect:
        // For d = 100 and a = 128, t is 12700, and (12700 + 1 + 49) >> 8 = 49, the same as 12700 /
        // 255 truncated.
        t = _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(t, one), _mm_srli_epi16(t, 8)), 8);
        return _mm_add_epi16(t, plus);
      case Rule::BlitSameOrder: return _mm_add_epi16(_mm_srli_epi16(t, 8), plus);
      // The source product must go in before the shift; shifting the two parts separately would
      // lose a carry between their low bytes.
      case Rule::BlitSwapped: return _mm_srli_epi16(_mm_add_epi16(t, plus), 8);
    }
    return d;
  };
  for (int y = 0; y < h; ++y) {
    auto* row = reinterpret_cast<std::uint32_t*>(reinterpret_cast<unsigned char*>(dst) + static_cast<long>(y) * dstPitch);
    int x = 0;
    for (; x + 4 <= w; x += 4) {
      __m128i p = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + x));
      __m128i lo = lanes(_mm_unpacklo_epi8(p, zero)), hi = lanes(_mm_unpackhi_epi8(p, zero));
      _mm_storeu_si128(reinterpret_cast<__m128i*>(row + x), _mm_packus_epi16(lo, hi));
    }
    // The last one to three pixels go through the same arithmetic one by one, so nothing past w is
    // read or written and the right edge matches the rest.
    for (; x < w; ++x) {
      __m128i p = _mm_cvtsi32_si128(static_cast<int>(row[x]));
      __m128i v = lanes(_mm_unpacklo_epi8(p, zero));
      row[x] = static_cast<std::uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(v, v)));
    }
  }
}
#endif

void fill(std::uint32_t* dst, int dstPitch, int w, int h, std::uint32_t colour, int a, Rule rule) {
  if (w <= 0 || h <= 0 || a <= 0) return;
#if defined(__SSE2__)
  // Only full alpha goes on to the tables when SSE2 is there; without it every positive alpha
  // does.
  if (a < 255) {
    fillFast(dst, dstPitch, w, h, colour, a, rule);
    return;
  }
#endif
  // With one colour and one alpha each channel's result depends on its old value only.
  std::uint32_t table[3][256];
  for (int c = 0; c < 3; ++c) {
    int s = static_cast<int>((colour >> (8 * c)) & 0xFF);
    // Entries are stored already shifted to their channel's place, so a pixel is put together with
    // three lookups and ORs.
    for (int d = 0; d < 256; ++d) table[c][d] = static_cast<std::uint32_t>(channelRule(s, a, d, rule)) << (8 * c);
  }
  for (int y = 0; y < h; ++y) {
    std::uint32_t* row = rowAt(dst, dstPitch, y);
    for (int x = 0; x < w; ++x) {
      std::uint32_t p = row[x];
      row[x] = (p & 0xFF000000u) | table[0][p & 0xFF] | table[1][(p >> 8) & 0xFF] | table[2][(p >> 16) & 0xFF];
    }
  }
}

namespace {

// Alpha 0 and 255 must bypass the formula, which would darken both: 200 * 255 >> 8 is 199, whether
// 200 is the old or the new colour.
void blitRowScalar(const std::uint32_t* s, std::uint32_t* d, int w) {
  int x = 0;
  while (x < w) {
    std::uint32_t a = s[x] >> 24;
    if (a == 0) {
      ++x;
      continue;
    }
    if (a == 255) {
      // A run of opaque pixels is a plain copy.
      int end = x + 1;
      while (end < w && (s[end] >> 24) == 255) ++end;
      std::memcpy(d + x, s + x, static_cast<size_t>(end - x) * 4);
      x = end;
      continue;
    }
    std::uint32_t p = s[x], q = d[x], na = 255 - a;
    std::uint32_t out = q & 0xFF000000u;
    for (int c = 0; c < 24; c += 8) {
      std::uint32_t sc = (p >> c) & 0xFF, dc = (q >> c) & 0xFF;
      // The two shifted parts add up to at most 254, so no channel spills into the next. Both
      // round down: white over white at alpha 128 gives 127 + 126 = 253.
      out |= (((sc * a) >> 8) + ((dc * na) >> 8)) << c;
    }
    d[x] = out;
    ++x;
  }
}

#if defined(__SSE2__)
// Exact for any product of two bytes: the largest, 65025, becomes 65280 before the last shift and
// stays within 16 bits.
inline __m128i div255(__m128i t) {
  return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(t, _mm_set1_epi16(1)), _mm_srli_epi16(t, 8)), 8);
}
// Each pixel's alpha in all four of its 16-bit lanes.
inline __m128i spreadAlpha(__m128i px16) {
  return _mm_shufflehi_epi16(_mm_shufflelo_epi16(px16, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
}

void blitRowFast(const std::uint32_t* s, std::uint32_t* d, int w) {
  const __m128i zero = _mm_setzero_si128(), full = _mm_set1_epi16(255);
  int x = 0;
  for (; x + 4 <= w; x += 4) {
    __m128i p = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + x));
    // The comparison yields one bit per byte; 0x8888 keeps the bits of the four alpha bytes.
    // Groups wholly opaque or wholly clear are settled without any blending.
    int opaque = _mm_movemask_epi8(_mm_cmpeq_epi8(p, _mm_set1_epi8(-1))) & 0x8888;
    if (opaque == 0x8888) {
      _mm_storeu_si128(reinterpret_cast<__m128i*>(d + x), p);
      continue;
    }
    int clear = _mm_movemask_epi8(_mm_cmpeq_epi8(p, zero)) & 0x8888;
    if (clear == 0x8888) continue;
    __m128i q = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + x));
    __m128i out[2];
    for (int half = 0; half < 2; ++half) {
      __m128i sp = half ? _mm_unpackhi_epi8(p, zero) : _mm_unpacklo_epi8(p, zero);
      __m128i dp = half ? _mm_unpackhi_epi8(q, zero) : _mm_unpacklo_epi8(q, zero);
      __m128i a = spreadAlpha(sp);
      __m128i v = _mm_add_epi16(_mm_srli_epi16(_mm_mullo_epi16(sp, a), 8),
                                _mm_srli_epi16(_mm_mullo_epi16(dp, _mm_sub_epi16(full, a)), 8));
      // Opaque pixels are copied and clear ones left, as SDL does.
      __m128i isFull = _mm_cmpeq_epi16(a, full), isClear = _mm_cmpeq_epi16(a, zero);
      // A mixed group has been blended as a whole, so the masks, all ones or all zeros per lane,
      // put back the exact source or old value where the formula would be one too low.
      v = _mm_or_si128(_mm_andnot_si128(isFull, v), _mm_and_si128(isFull, sp));
      v = _mm_or_si128(_mm_andnot_si128(isClear, v), _mm_and_si128(isClear, dp));
      out[half] = v;
    }
    _mm_storeu_si128(reinterpret_cast<__m128i*>(d + x), _mm_packus_epi16(out[0], out[1]));
  }
  // The scalar version finishes the zero to three pixels left over, so both must keep to the same
  // formula.
  blitRowScalar(s + x, d + x, w - x);
}
#endif

}  // namespace

// Source and destination have their own pitches, both in bytes. A width or height of zero or less
// draws nothing.
void blit(const std::uint32_t* src, int srcPitch, std::uint32_t* dst, int dstPitch, int w, int h) {
  for (int y = 0; y < h; ++y) {
#if defined(__SSE2__)
    blitRowFast(rowAt(src, srcPitch, y), rowAt(dst, dstPitch, y), w);
#else
    blitRowScalar(rowAt(src, srcPitch, y), rowAt(dst, dstPitch, y), w);
#endif
  }
}

void blitModulated(const std::uint32_t* src, int srcPitch, std::uint32_t* dst, int dstPitch, int w, int h,
                   std::uint32_t modColour, int modAlpha) {
  const std::uint32_t mc[3] = {modColour & 0xFF, (modColour >> 8) & 0xFF, (modColour >> 16) & 0xFF};
  // Must lie within 0 to 255: a larger value could push the product alpha above 255 and make 255 -
  // a wrap round.
  const std::uint32_t ma = static_cast<std::uint32_t>(modAlpha);
#if defined(__SSE2__)
  const __m128i zero = _mm_setzero_si128(), full = _mm_set1_epi16(255);
  const __m128i mod = _mm_set_epi16(static_cast<short>(ma), static_cast<short>(mc[2]), static_cast<short>(mc[1]),
                                    static_cast<short>(mc[0]), static_cast<short>(ma), static_cast<short>(mc[2]),
                                    static_cast<short>(mc[1]), static_cast<short>(mc[0]));
#endif
  for (int y = 0; y < h; ++y) {
    const std::uint32_t* s = rowAt(src, srcPitch, y);
    std::uint32_t* d = rowAt(dst, dstPitch, y);
    int x = 0;
#if defined(__SSE2__)
    for (; x + 4 <= w; x += 4) {
      __m128i p = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + x));
      __m128i q = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + x));
      __m128i out[2];
      for (int half = 0; half < 2; ++half) {
        __m128i sp = half ? _mm_unpackhi_epi8(p, zero) : _mm_unpacklo_epi8(p, zero);
        __m128i dp = half ? _mm_unpackhi_epi8(q, zero) : _mm_unpacklo_epi8(q, zero);
        // Colour and alpha modulated, then the colour weighted by alpha, then over the old colour.
        sp = div255(_mm_mullo_epi16(sp, mod));
        // Alpha is spread only after modulation, so the weights below use the faded alpha, not the
        // picture's own.
        __m128i a = spreadAlpha(sp);
        __m128i weighted = div255(_mm_mullo_epi16(sp, a));
        sp = _mm_or_si128(_mm_andnot_si128(_mm_cmpeq_epi16(a, full), weighted), _mm_and_si128(_mm_cmpeq_epi16(a, full), sp));
        // Clear pixels need no mask here, unlike in blitRowFast: dividing by 255 gives back the
        // old colour exactly when alpha is 0.
        out[half] = _mm_add_epi16(sp, div255(_mm_mullo_epi16(dp, _mm_sub_epi16(full, a))));
      }
      _mm_storeu_si128(reinterpret_cast<__m128i*>(d + x), _mm_packus_epi16(out[0], out[1]));
    }
#endif
    // Takes the pixels left over from the groups of four, or the whole row without SSE2. Every
    // division truncates by itself, and merging two would change results.
    for (; x < w; ++x) {
      std::uint32_t p = s[x], q = d[x];
      // With pixel alpha 200 and modAlpha 128, a = 25600 / 255 = 100. An untinted channel of 180
      // is then weighted to 70, an old value of 50 adds 155 * 50 / 255 = 30, and the result is
      // 100.
      std::uint32_t a = (p >> 24) * ma / 255;
      std::uint32_t out = q & 0xFF000000u;
      for (int c = 0; c < 3; ++c) {
        std::uint32_t sc = ((p >> (8 * c)) & 0xFF) * mc[c] / 255;
        if (a < 255) sc = sc * a / 255;
        std::uint32_t dc = (q >> (8 * c)) & 0xFF;
        // The weighted source is at most a and the old colour's share at most 255 - a, so the sum
        // fits its byte.
        out |= (sc + (255 - a) * dc / 255) << (8 * c);
      }
      d[x] = out;
    }
  }
}

}  // namespace pv::blend
