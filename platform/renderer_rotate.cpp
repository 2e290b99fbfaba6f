// Bilinear sampling of a picture through an affine map, in 16.16 fixed point.
#include "platform/renderer_rotate.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace pv::rotate {

namespace {

constexpr std::uint32_t kAlpha = 0xFF000000u;

// Two channels at a time: the 0x00FF00FF lanes never carry into each other for weights up to 256.
inline std::uint32_t lerp(std::uint32_t p, std::uint32_t q, std::uint32_t f) {
  std::uint32_t g = 256 - f;
  std::uint32_t rb = (((p & 0x00FF00FFu) * g + (q & 0x00FF00FFu) * f) >> 8) & 0x00FF00FFu;
  std::uint32_t ag = (((p >> 8) & 0x00FF00FFu) * g + ((q >> 8) & 0x00FF00FFu) * f) & 0xFF00FF00u;
  return rb | ag;
}

// The four neighbours with partial or mixed alpha: colours weighted by alpha, then divided again.
inline std::uint32_t blendWeighted(const std::uint32_t p[4], std::uint32_t fu, std::uint32_t fv) {
  const std::uint32_t w[4] = {(256 - fu) * (256 - fv), fu * (256 - fv), (256 - fu) * fv, fu * fv};
  std::uint64_t a = 0, c0 = 0, c1 = 0, c2 = 0;
  for (int i = 0; i < 4; ++i) {
    std::uint64_t wa = std::uint64_t(w[i]) * (p[i] >> 24);
    a += wa;
    c0 += wa * (p[i] & 0xFF);
    c1 += wa * ((p[i] >> 8) & 0xFF);
    c2 += wa * ((p[i] >> 16) & 0xFF);
  }
  if (a == 0) return 0;
  std::uint32_t alpha = static_cast<std::uint32_t>((a + 32768) >> 16);
  return (alpha << 24) | (std::uint32_t((c2 + a / 2) / a) << 16) | (std::uint32_t((c1 + a / 2) / a) << 8) |
         std::uint32_t((c0 + a / 2) / a);
}

#if defined(__SSE2__)
// The same as lerp(lerp(p00, p01, fu), lerp(p10, p11, fu), fv) on the two pairs of neighbours at
// r0 and r1, for all four channels at once; false (nothing computed) unless all four are opaque.
inline bool opaqueQuad(const std::uint32_t* r0, const std::uint32_t* r1, bool opaque, std::uint32_t fu,
                       std::uint32_t fv, std::uint32_t& out) {
  const __m128i zero = _mm_setzero_si128();
  __m128i top = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(r0));
  __m128i bottom = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(r1));
  if (!opaque) {
    __m128i all = _mm_unpacklo_epi64(top, bottom);
    if ((_mm_movemask_epi8(_mm_cmpeq_epi8(all, _mm_set1_epi8(-1))) & 0x8888) != 0x8888) return false;
  }
  // Channels of left and right neighbour side by side, as 16-bit numbers.
  __m128i t = _mm_unpacklo_epi8(_mm_unpacklo_epi8(top, _mm_srli_si128(top, 4)), zero);
  __m128i b = _mm_unpacklo_epi8(_mm_unpacklo_epi8(bottom, _mm_srli_si128(bottom, 4)), zero);
  const __m128i wu = _mm_set1_epi32(static_cast<int>(((fu & 0xFFFF) << 16) | ((256 - fu) & 0xFFFF)));
  __m128i th = _mm_srli_epi32(_mm_madd_epi16(t, wu), 8);
  __m128i bh = _mm_srli_epi32(_mm_madd_epi16(b, wu), 8);
  // Top and bottom of each channel side by side, then weighted the same way.
  __m128i tb = _mm_or_si128(th, _mm_slli_epi32(bh, 16));
  const __m128i wv = _mm_set1_epi32(static_cast<int>(((fv & 0xFFFF) << 16) | ((256 - fv) & 0xFFFF)));
  __m128i v = _mm_srli_epi32(_mm_madd_epi16(tb, wv), 8);
  v = _mm_packs_epi32(v, v);
  v = _mm_packus_epi16(v, v);
  out = static_cast<std::uint32_t>(_mm_cvtsi128_si32(v)) | kAlpha;
  return true;
}
#endif

inline std::uint32_t sample(const std::uint32_t p[4], bool opaque, std::uint32_t fu, std::uint32_t fv) {
  std::uint32_t all = p[0] & p[1] & p[2] & p[3];
  if (opaque || (all & kAlpha) == kAlpha) return lerp(lerp(p[0], p[1], fu), lerp(p[2], p[3], fu), fv) | kAlpha;
  if (((p[0] | p[1] | p[2] | p[3]) & kAlpha) == 0) return 0;
  return blendWeighted(p, fu, fv);
}

}  // namespace

void affineBilinear(const std::uint32_t* src, int srcW, int srcH, int srcPitch, bool opaque, std::uint32_t* out,
                    int outW, int outH, int outPitch, const Mapping& map) {
  const std::int64_t one = 65536;
  const auto fix = [&](double v) { return static_cast<std::int64_t>(std::llround(v * one)); };
  const std::int64_t du = fix(map.ux), dv = fix(map.vx);
  const auto* s = reinterpret_cast<const unsigned char*>(src);
  auto rowOf = [&](int y) { return reinterpret_cast<const std::uint32_t*>(s + std::size_t(y) * srcPitch); };
  for (int y = 0; y < outH; ++y) {
    auto* o = reinterpret_cast<std::uint32_t*>(reinterpret_cast<unsigned char*>(out) + std::size_t(y) * outPitch);
    std::int64_t u = fix(map.uy * y + map.u0), v = fix(map.vy * y + map.v0);
    // The part of the row whose samples can touch the source: u in (-1, srcW), v in (-1, srcH).
    double lo = 0, hi = outW;
    auto clip = [&](std::int64_t start, std::int64_t step, std::int64_t limit) {
      // start + step * x must stay within (-one, limit * one)
      double a = (double(-one) - double(start)), b = (double(limit) * one - double(start));
      if (step == 0) {
        if (start <= -one || start >= limit * one) hi = lo;
        return;
      }
      double x0 = a / double(step), x1 = b / double(step);
      if (step < 0) std::swap(x0, x1);
      lo = std::max(lo, std::floor(x0));
      hi = std::min(hi, std::ceil(x1) + 1);
    };
    clip(u, du, srcW);
    clip(v, dv, srcH);
    int x0 = static_cast<int>(std::clamp(lo, 0.0, double(outW)));
    int x1 = static_cast<int>(std::clamp(hi, double(x0), double(outW)));
    std::memset(o, 0, std::size_t(x0) * 4);
    std::memset(o + x1, 0, std::size_t(outW - x1) * 4);
    u += du * x0;
    v += dv * x0;
    for (int x = x0; x < x1; ++x, u += du, v += dv) {
      const int iu = static_cast<int>(u >> 16), iv = static_cast<int>(v >> 16);
      const std::uint32_t fu = static_cast<std::uint32_t>((u >> 8) & 0xFF), fv = static_cast<std::uint32_t>((v >> 8) & 0xFF);
      std::uint32_t p[4];
      if (iu >= 0 && iv >= 0 && iu + 1 < srcW && iv + 1 < srcH) {
        const std::uint32_t* r0 = rowOf(iv);
        const std::uint32_t* r1 = rowOf(iv + 1);
#if defined(__SSE2__)
        if (opaqueQuad(r0 + iu, r1 + iu, opaque, fu, fv, o[x])) continue;
#endif
        p[0] = r0[iu];
        p[1] = r0[iu + 1];
        p[2] = r1[iu];
        p[3] = r1[iu + 1];
      } else {
        if (iu < -1 || iv < -1 || iu >= srcW || iv >= srcH) {
          o[x] = 0;
          continue;
        }
        // At the picture's edge: the neighbours outside it are transparent.
        for (int k = 0; k < 4; ++k) {
          int xx = iu + (k & 1), yy = iv + (k >> 1);
          bool in = xx >= 0 && yy >= 0 && xx < srcW && yy < srcH;
          p[k] = in ? (opaque ? rowOf(yy)[xx] | kAlpha : rowOf(yy)[xx]) : 0;
        }
        o[x] = sample(p, false, fu, fv);
        continue;
      }
      o[x] = sample(p, opaque, fu, fv);
    }
  }
}

}  // namespace pv::rotate
