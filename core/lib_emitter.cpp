/*
 * Throws small squares out from a point and fades them, and sets up the random generator they draw
 * from. burst() sets a grey shade and calls emit() repeatedly; emit() picks a direction and
 * distance, creates the square and starts a transition that removes it at the end.
 */
#include "core/lib_emitter.h"

#include <cmath>
#include <numbers>

#include "platform/app.h"
#include "platform/runtime.h"

namespace game {

Emitter::Emitter(float radiusRange_, float thickness_, std::int64_t particleDuration_, float initAlpha_,
                 float endAlpha_)
    : radiusRange(radiusRange_),
      thickness(thickness_),
      particleDuration(particleDuration_),
      initAlpha(initAlpha_),
      endAlpha(endAlpha_) {}

void Emitter::setColor(float r, float g, float b) {
  colorR = r;
  colorG = g;
  colorB = b;
}

void Emitter::emit(pv::Group& group, std::optional<float> x, float y) {
  if (!isactive || !x) return;
  pv::Random& rng = pv::rt().random;
  int angle = rng.range(0, 359);
  // A radiusRange of 100 gives whole distances from 70 to 130. A negative one would put lo above
  // hi, so the range call is skipped and lo is used.
  int lo = static_cast<int>(radiusRange - 0.3f * radiusRange);
  int hi = static_cast<int>(radiusRange + 0.3f * radiusRange);
  int distance = lo <= hi ? rng.range(lo, hi) : lo;
  auto [dx, dy] = VecFromAngleFixed(static_cast<float>(angle), static_cast<float>(distance));

  auto square = pv::newRect(*x, y, thickness, thickness, &group);
  square->alpha = initAlpha;
  if (colorR && colorG && colorB) square->setFillColor(*colorR, *colorG, *colorB);
  square->name = "particle";

  pv::Tween tw;
  tw.x = *x + dx;
  tw.y = y + dy;
  tw.alpha = endAlpha;
  tw.time = particleDuration;
  tw.easing = pv::Easing::OutQuad;
  // Weak: the transition must not keep its own target alive.
  std::weak_ptr<pv::RectShape> weak = square;
  tw.onComplete = [weak] {
    if (auto s = weak.lock()) s->removeSelf();
  };
  pv::rt().transitions.to(square, tw, square->ownerId());
}

void Emitter::Activate() { isactive = true; }
void Emitter::Deactivate() { isactive = false; }
// Clears the same flag as Deactivate(), so Activate() turns the emitter on again.
void Emitter::Destroy() { isactive = false; }

// Without a length the result is a unit vector. With length 100, angle 0 gives (0, 100), and angle
// 90 gives (-100, 0), which points left.
std::pair<float, float> Emitter::VecFromAngleFixed(float angleDeg, std::optional<float> length) const {
  double rad = (static_cast<double>(angleDeg) + 90.0) * std::numbers::pi / 180.0;
  double vx = std::cos(rad), vy = std::sin(rad);
  if (length) {
    vx *= *length;
    vy *= *length;
  }
  return {static_cast<float>(vx), static_cast<float>(vy)};
}

// The colour stays set for later emit() calls, and it changes even while the emitter is inactive.
void Emitter::burst(pv::Group& group, float x, float y, int shade) {
  float s = static_cast<float>(shade) / 255.0f;
  setColor(s, s, s);
  for (int i = 0; i < kBurstCount; ++i) emit(group, x, y);
}

std::shared_ptr<Emitter> EmitterLib::createEmitter(float radiusRange, float thickness, std::int64_t particleDuration,
                                                   float initAlpha, float endAlpha) {
  return std::make_shared<Emitter>(radiusRange, thickness, particleDuration, initAlpha, endAlpha);
}

EmitterLib& emitterLib() {
  // Runs once, on the first call, and replaces whatever state the shared generator had until then.
  static EmitterLib* lib = [] {
    // The library seeds the one generator from the clock when it loads; --seed is mixed in so a
    // headless run with a given seed stays repeatable and different seeds still differ.
    auto seconds = static_cast<std::uint64_t>(pv::rt().clock.epochSeconds());
    pv::rt().random.seed(seconds ^ (pv::appConfig().seed * 0x9E3779B97F4A7C15ULL));
    return new EmitterLib();
  }();
  return *lib;
}

}  // namespace game
