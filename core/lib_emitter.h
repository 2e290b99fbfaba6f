#pragma once
// The game's own particle bursts: small squares flying out from a point and fading.
//
// Usage (one emitter per screen, made when the screen is built):
//   auto em = game::emitterLib().createEmitter(100, 4, 800, 1, 0);
//   em->burst(view(), x, y, 255);   // twenty white squares from (x, y)
// Each particle lives in the group given to emit() and goes with it when the group is removed.

#include <cstdint>
#include <memory>
#include <optional>
#include <utility>

#include "platform/display.h"

namespace game {

class Emitter {
 public:
  Emitter(float radiusRange, float thickness, std::int64_t particleDuration, float initAlpha,
          float endAlpha);

  // Mean travel distance (content units); each particle travels this +/- 30 %.
  float radiusRange;
  // Side of the square particle.
  float thickness;
  // Flight time of a particle, ms.
  std::int64_t particleDuration;
  // Opacity at the start and at the end of the flight.
  float initAlpha, endAlpha;
  // Fill colour of new particles; the platform's default fill until setColor.
  std::optional<float> colorR, colorG, colorB;
  // emit() does nothing while false.
  bool isactive = true;

  // Colour of the particles made from now on (each channel 0..1).
  void setColor(float r, float g, float b);
  // Makes one particle in group at (x, y). No-op while inactive or when x is absent.
  void emit(pv::Group& group, std::optional<float> x, float y);
  void Activate();
  void Deactivate();
  // Deactivates; particles in flight finish their flight.
  void Destroy();
  // (cos(angle + 90 deg), sin(angle + 90 deg)), times length when given: angle 0 points down.
  std::pair<float, float> VecFromAngleFixed(float angleDeg, std::optional<float> length = std::nullopt) const;
  // The screens' burst: setColor(shade/255 on all channels), then emit twenty times at (x, y).
  void burst(pv::Group& group, float x, float y, int shade = 255);

  // Particles in a burst.
  static constexpr int kBurstCount = 20;
};

class EmitterLib {
 public:
  // A new emitter, active and without a colour.
  std::shared_ptr<Emitter> createEmitter(float radiusRange, float thickness, std::int64_t particleDuration,
                                         float initAlpha, float endAlpha);
};

// The particle library. Its first use in a run seeds the program's random generator from the clock
// (mixed with --seed, so headless runs stay repeatable).
EmitterLib& emitterLib();

}  // namespace game
