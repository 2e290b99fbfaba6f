#pragma once
// Particle emitters described in the particle-designer JSON format (maxParticles, angle,
// speed, gravityx/y, emitterType, particleLifespan, startColor*/finishColor*, startParticleSize,
// finishParticleSize, rotationStart/End, duration, sourcePositionVariancex/y, blendFunc*,
// textureFileName, radial fields...). Each member may be missing; a missing one counts as 0.
//
// Directions follow the format's convention: angle 90 points up the screen; gravity is in content
// units per second squared with y down (positive gravityy pulls towards the bottom).
//
// The emitter is a display object: the caller places it and inserts it into a group. It runs by
// itself on the runtime's frames, draws its random numbers from rt().random, and stops emitting
// after `duration` seconds (-1: never). Particles live inside the emitter; when the last one dies
// after the emission ended, the emitter holds none. Removing the emitter stops it for good.

#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "platform/display.h"

namespace pv {

// Most particles one emitter keeps; larger counts in a description are cut to it.
constexpr int kMaxParticles = 5000;

// The parsed description, in content units, seconds and degrees.
struct EmitterConfig {
  int maxParticles = 0;
  float angle = 0, angleVariance = 0;
  float speed = 0, speedVariance = 0;
  float gravityX = 0, gravityY = 0;
  // 0 gravity emitter, 1 radial emitter.
  int emitterType = 0;
  float lifespan = 0, lifespanVariance = 0;
  Color startColor{1, 1, 1, 1}, startColorVariance{0, 0, 0, 0};
  Color finishColor{1, 1, 1, 0}, finishColorVariance{0, 0, 0, 0};
  float startSize = 0, startSizeVariance = 0;
  float finishSize = 0, finishSizeVariance = 0;
  float rotationStart = 0, rotationStartVariance = 0;
  float rotationEnd = 0, rotationEndVariance = 0;
  // Seconds of emission; -1 for without end.
  float duration = -1;
  float sourceVarianceX = 0, sourceVarianceY = 0;
  float radialAcceleration = 0, radialAccelVariance = 0;
  float tangentialAcceleration = 0, tangentialAccelVariance = 0;
  float maxRadius = 0, maxRadiusVariance = 0, minRadius = 0;
  float rotatePerSecond = 0, rotatePerSecondVariance = 0;
  int blendSource = 770, blendDestination = 771;
  std::string textureFile;
};

// Reads a description from parsed JSON; members of the wrong type count as missing.
EmitterConfig emitterConfigFromJson(const nlohmann::json& j);
// Reads a description file (path as given); false with `error` set when missing or not JSON.
bool loadEmitterConfig(const std::string& path, EmitterConfig& out, std::string& error);

class ParticleEmitter : public DisplayObject {
 public:
  explicit ParticleEmitter(const EmitterConfig& cfg);
  ~ParticleEmitter() override;
  // Starts emitting anew (the duration counts from now). New emitters start by themselves.
  void start();
  // Stops emitting; particles in flight finish their lives.
  void stop();
  bool isEmitting() const { return emitting_; }
  // Particles alive now.
  int particleCount() const { return static_cast<int>(particles_.size()); }
  const EmitterConfig& config() const { return cfg_; }

  // Advances by dt seconds; called on every frame by the emitter's own frame listener.
  void advance(double dt);
  Bounds localBounds() const override;
  void draw(Renderer& r, const Affine& toContent, float alpha) const override;
  void markRemoved() override;

 private:
  struct Particle {
    float x, y, vx, vy, radialAccel, tangentialAccel;
    float angle, degreesPerSecond, radius, radiusDelta;
    float size, sizeDelta, rotation, rotationDelta;
    Color color, colorDelta;
    float life;
  };
  void spawn();
  float vary(float base, float variance);
  EmitterConfig cfg_;
  std::vector<Particle> particles_;
  bool emitting_ = false;
  double elapsed_ = 0, emitCarry_ = 0;
  int frameListener_ = 0;
  std::int64_t lastMs_ = -1;
  void listen();
};

// Makes a running emitter at (0, 0) from a description, inserted into parent when one is given.
Ref<ParticleEmitter> newParticleEmitter(const EmitterConfig& cfg, Group* parent = nullptr);
// Same from a description file of the resources (e.g. "confetti.json"). A missing or broken file
// writes one console line and gives an emitter that emits nothing.
Ref<ParticleEmitter> newParticleEmitterFromFile(const std::string& file, Group* parent = nullptr);

}  // namespace pv
