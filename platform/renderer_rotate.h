#pragma once
// Drawing a picture turned (or scaled) through an affine map into a pixel buffer, for the software
// renderer: only the pixels of the given output rectangle are computed, each sampled bilinearly
// (colours weighted by alpha, so transparent neighbours leave no dark fringe).

#include <cstdint>

namespace pv::rotate {

// Where output pixel (x, y) of the buffer samples the source: at source pixel coordinates
// u = ux * x + uy * y + u0, v = vx * x + vy * y + v0 (the source's pixel centres lie at whole numbers).
struct Mapping {
  double ux, uy, u0, vx, vy, v0;
};

// Fills out (outW x outH pixels of 4 bytes, outPitch bytes a row) from src (srcW x srcH, srcPitch),
// both with alpha in the top byte and the same channel order. Outside the source is transparent. An
// opaque source's alpha bytes are not read (taken as 255).
void affineBilinear(const std::uint32_t* src, int srcW, int srcH, int srcPitch, bool opaque, std::uint32_t* out,
                    int outW, int outH, int outPitch, const Mapping& map);

}  // namespace pv::rotate
