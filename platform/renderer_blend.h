#pragma once
// Blending into 32-bit pixels bit for bit as SDL's software renderer does, only faster (for the
// renderer, inside the platform). Pixels keep their alpha, or unused, byte on top; the three colour
// bytes below stay in the destination's order. Which formula SDL uses depends on the operation and
// on whether source and destination keep red and blue in the same bytes.

#include <cstdint>

namespace pv::blend {

enum class Rule {
  FillRect,       // a blended rectangle fill: d * (255 - a) / 255 + s * a / 255
  BlitSameOrder,  // a per-pixel alpha blit, same channel order: (s * a >> 8) + (d * (255 - a) >> 8)
  BlitSwapped,    // a per-pixel alpha blit, red and blue swapped: d + ((s - d) * a >> 8)
};

// Blends one colour (its channels in the destination's byte order) of alpha `a` over w x h pixels.
void fill(std::uint32_t* dst, int dstPitch, int w, int h, std::uint32_t colour, int a, Rule rule);

// Blends w x h pixels of src (alpha on top, the destination's channel order) over dst as SDL's
// per-pixel alpha blit does; fully transparent pixels leave dst as it is, opaque ones replace it.
void blit(const std::uint32_t* src, int srcPitch, std::uint32_t* dst, int dstPitch, int w, int h);

// The same with the picture's colour and alpha multiplied by `modColour` (its channels in the
// destination's order) and `modAlpha` first, as SDL's blit with colour and alpha modulation does
// (a tinted or fading picture).
void blitModulated(const std::uint32_t* src, int srcPitch, std::uint32_t* dst, int dstPitch, int w, int h,
                   std::uint32_t modColour, int modAlpha);

}  // namespace pv::blend
