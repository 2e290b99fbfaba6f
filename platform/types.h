#pragma once
// Small value types shared by the whole platform layer.

#include <cstdint>
#include <memory>
#include <string>

namespace pv {

// Shared ownership is the display list's model: a group holds its children, game code may keep
// references; a removed object stays valid memory but is inert (no drawing, touches, timers).
template <class T>
using Ref = std::shared_ptr<T>;

// RGBA colour, each channel 0..1.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;
};

// Axis-aligned rectangle in content coordinates (y down).
struct Bounds {
  float xMin = 0, yMin = 0, xMax = 0, yMax = 0;
  bool contains(float x, float y) const { return x >= xMin && x <= xMax && y >= yMin && y <= yMax; }
  // Strictly inside: the kitchens' drop tests use this.
  bool containsStrict(float x, float y) const { return x > xMin && x < xMax && y > yMin && y < yMax; }
  float width() const { return xMax - xMin; }
  float height() const { return yMax - yMin; }
};

// Identifies whoever owns timers, transitions and listeners; cancelling an owner silences them all.
// 0 is the program itself (never cancelled).
using OwnerId = std::uint64_t;
constexpr OwnerId kProgramOwner = 0;

// Returns a fresh, never reused owner id.
OwnerId newOwnerId();

}  // namespace pv
