/*
 * Turns JSON descriptions into emitter settings and simulates and draws the resulting particles.
 * The factories build an emitter, insert it when a parent is given and call start(), which hooks
 * it to the runtime's frames through listen(). The frame listener measures the time since the
 * previous frame and hands it to advance(), which spawns, ages and moves the particles that draw()
 * and localBounds() then read. The listener counts as current while its id equals frameListener_;
 * clearing that field retires it. An emitter must be owned by a shared pointer before start(),
 * since the listener holds a weak reference to it.
 */
#include "platform/particles.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/log.h"
#include "platform/renderer.h"
#include "platform/runtime.h"

namespace pv {
namespace {

constexpr float kPi = 3.14159265358979f;

// Reads one number and gives the fallback when the key is missing, is not a number or is out of
// range. The caller must pass a JSON object. The 1e7 limit also keeps the results within int range
// for the callers that cast them.
float num(const nlohmann::json& j, const char* key, float fallback = 0) {
  auto it = j.find(key);
  if (it == j.end() || !it->is_number()) return fallback;
  // A value out of float's range or not finite would poison every particle it touches.
  double v = it->get<double>();
  if (!std::isfinite(v) || std::fabs(v) > 1e7) return fallback;
  return static_cast<float>(v);
}

// Builds the four keys from the prefix, such as "startColorRed" and "startColorAlpha". Channels
// fall back separately, so a description may give just some of them.
Color color(const nlohmann::json& j, const char* prefix, Color fallback) {
  std::string p = prefix;
  return {num(j, (p + "Red").c_str(), fallback.r), num(j, (p + "Green").c_str(), fallback.g),
          num(j, (p + "Blue").c_str(), fallback.b), num(j, (p + "Alpha").c_str(), fallback.a)};
}

float clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

}  // namespace

EmitterConfig emitterConfigFromJson(const nlohmann::json& j) {
  EmitterConfig c;
  if (!j.is_object()) return c;
  if (auto it = j.find("maxParticles"); it != j.end() && it->is_number()) {
    double n = it->get<double>();
    // The clamp happens on the double, before the cast, because converting a double beyond int's
    // range is undefined. A count of 1e12 becomes kMaxParticles and a negative one becomes 0.
    if (std::isfinite(n)) c.maxParticles = static_cast<int>(std::clamp(n, 0.0, static_cast<double>(kMaxParticles)));
  }
  c.angle = num(j, "angle");
  c.angleVariance = num(j, "angleVariance");
  c.speed = num(j, "speed");
  c.speedVariance = num(j, "speedVariance");
  c.gravityX = num(j, "gravityx");
  c.gravityY = num(j, "gravityy");
  c.emitterType = static_cast<int>(num(j, "emitterType"));
  c.lifespan = num(j, "particleLifespan");
  c.lifespanVariance = num(j, "particleLifespanVariance");
  // Colours missing from the JSON object become transparent black here, not the white that a
  // default EmitterConfig carries.
  c.startColor = color(j, "startColor", {0, 0, 0, 0});
  c.startColorVariance = color(j, "startColorVariance", {0, 0, 0, 0});
  c.finishColor = color(j, "finishColor", {0, 0, 0, 0});
  c.finishColorVariance = color(j, "finishColorVariance", {0, 0, 0, 0});
  c.startSize = num(j, "startParticleSize");
  c.startSizeVariance = num(j, "startParticleSizeVariance");
  c.finishSize = num(j, "finishParticleSize");
  c.finishSizeVariance = num(j, "finishParticleSizeVariance");
  c.rotationStart = num(j, "rotationStart");
  c.rotationStartVariance = num(j, "rotationStartVariance");
  c.rotationEnd = num(j, "rotationEnd");
  c.rotationEndVariance = num(j, "rotationEndVariance");
  c.duration = num(j, "duration", -1);
  c.sourceVarianceX = num(j, "sourcePositionVariancex");
  c.sourceVarianceY = num(j, "sourcePositionVariancey");
  c.radialAcceleration = num(j, "radialAcceleration");
  c.radialAccelVariance = num(j, "radialAccelVariance");
  c.tangentialAcceleration = num(j, "tangentialAcceleration");
  c.tangentialAccelVariance = num(j, "tangentialAccelVariance");
  c.maxRadius = num(j, "maxRadius");
  c.maxRadiusVariance = num(j, "maxRadiusVariance");
  c.minRadius = num(j, "minRadius");
  c.rotatePerSecond = num(j, "rotatePerSecond");
  c.rotatePerSecondVariance = num(j, "rotatePerSecondVariance");
  c.blendSource = static_cast<int>(num(j, "blendFuncSource", 770));
  c.blendDestination = static_cast<int>(num(j, "blendFuncDestination", 771));
  auto t = j.find("textureFileName");
  if (t != j.end() && t->is_string()) c.textureFile = t->get<std::string>();
  return c;
}

bool loadEmitterConfig(const std::string& path, EmitterConfig& out, std::string& error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = "cannot open " + path;
    return false;
  }
  std::stringstream ss;
  ss << in.rdbuf();
  // The last argument turns exceptions off: broken text yields a discarded value, which the next
  // check catches.
  nlohmann::json j = nlohmann::json::parse(ss.str(), nullptr, false);
  if (j.is_discarded() || !j.is_object()) {
    error = path + " is not a JSON object";
    return false;
  }
  // The output is written only on success; after a failure the caller's config is as it was.
  out = emitterConfigFromJson(j);
  return true;
}

ParticleEmitter::ParticleEmitter(const EmitterConfig& cfg) : DisplayObject(ObjectKind::Custom), cfg_(cfg) {
  anchorX = anchorY = 0.5f;
  // Clamped again because a config may be filled in by code without passing through the JSON
  // reader.
  cfg_.maxParticles = std::clamp(cfg_.maxParticles, 0, kMaxParticles);
}

ParticleEmitter::~ParticleEmitter() = default;

// Registers the frame listener unless one is current or the emitter was removed. Two current
// listeners would advance the particles twice a frame.
void ParticleEmitter::listen() {
  if (frameListener_ || removed()) return;
  // Marks that no frame has been seen yet, so the first one advances by 0 seconds and the idle
  // time before it is not simulated.
  lastMs_ = -1;
  std::weak_ptr<DisplayObject> weak = weak_from_this();
  // The callback must know its own id, which exists only once addEnterFrame has returned. The
  // shared int is filled in afterwards and read when the callback runs.
  auto id = std::make_shared<int>(0);
  *id = rt().addEnterFrame(
      [weak, id](std::int64_t now) {
        auto self = std::static_pointer_cast<ParticleEmitter>(weak.lock());
        // A mismatch means the emitter ran out, was removed, or was restarted with a newer
        // listener. The id is copied before the removal is posted because the shared one is
        // overwritten right after.
        if (!self || self->frameListener_ != *id) {
          // The emitter is gone (or listens anew): this listener leaves after the frame.
          int dead = *id;
          rt().post([dead] { rt().removeEnterFrame(dead); }, kProgramOwner);
          *id = -1;
          return;
        }
        if (*id < 0) return;
        // Frame times are in milliseconds and advance() takes seconds: frames at 1000 and 1016
        // give 0.016.
        double dt = self->lastMs_ < 0 ? 0.0 : static_cast<double>(now - self->lastMs_) / 1000.0;
        self->lastMs_ = now;
        self->advance(dt);
        if (!self->emitting_ && self->particles_.empty()) {
          // Run out: nothing to do until the next start(), and no memory held for particles.
          self->particles_.shrink_to_fit();
          self->frameListener_ = 0;
        }
      },
      ownerId());
  frameListener_ = *id;
}

// Particles still in flight are kept; only the emission time and the birth remainder start over.
// With maxParticles 0 no listener is registered at all.
void ParticleEmitter::start() {
  emitting_ = cfg_.maxParticles > 0;
  elapsed_ = 0;
  emitCarry_ = 0;
  if (emitting_) listen();
}

void ParticleEmitter::stop() { emitting_ = false; }

// Spreads the result around base: a draw of 0.75 with base 100 and variance 20 gives 110. A
// variance of 0 takes no random number, so the settings affect how far the shared random sequence
// moves on.
float ParticleEmitter::vary(float base, float variance) {
  if (variance == 0) return base;
  return base + variance * static_cast<float>(rt().random.unit() * 2.0 - 1.0);
}

// Draws one particle's starting values and turns each start and finish pair into a rate per
// second. The order of the vary() calls fixes which random number goes to which property, so
// reordering them changes the effect for the same random sequence.
void ParticleEmitter::spawn() {
  Particle p{};
  p.x = vary(0, cfg_.sourceVarianceX);
  p.y = vary(0, cfg_.sourceVarianceY);
  float angle = vary(cfg_.angle, cfg_.angleVariance) * kPi / 180.0f;
  float speed = vary(cfg_.speed, cfg_.speedVariance);
  // The format's angles point up for 90 degrees; the screen's y grows downwards.
  p.vx = std::cos(angle) * speed;
  p.vy = -std::sin(angle) * speed;
  p.radialAccel = vary(cfg_.radialAcceleration, cfg_.radialAccelVariance);
  p.tangentialAccel = vary(cfg_.tangentialAcceleration, cfg_.tangentialAccelVariance);
  // Life is drawn before the rates below, which divide by it. The small floor keeps those
  // divisions finite when the variance takes the lifespan to 0 or less.
  p.life = std::max(0.0001f, vary(cfg_.lifespan, cfg_.lifespanVariance));
  p.angle = angle;
  // Despite its name the field holds radians per second, to match p.angle, which is in radians
  // too.
  p.degreesPerSecond = vary(cfg_.rotatePerSecond, cfg_.rotatePerSecondVariance) * kPi / 180.0f;
  p.radius = vary(cfg_.maxRadius, cfg_.maxRadiusVariance);
  // Shrinks or grows the orbit to minRadius over the particle's life: from 100 to 20 in 2 seconds
  // is -40 per second.
  p.radiusDelta = (cfg_.minRadius - p.radius) / p.life;
  float s0 = std::max(0.0f, vary(cfg_.startSize, cfg_.startSizeVariance));
  float s1 = std::max(0.0f, vary(cfg_.finishSize, cfg_.finishSizeVariance));
  p.size = s0;
  p.sizeDelta = (s1 - s0) / p.life;
  float r0 = vary(cfg_.rotationStart, cfg_.rotationStartVariance);
  float r1 = vary(cfg_.rotationEnd, cfg_.rotationEndVariance);
  p.rotation = r0;
  p.rotationDelta = (r1 - r0) / p.life;
  // Both end colours are clamped before their difference is taken, so the fade runs between two
  // displayable colours.
  Color c0{clamp01(vary(cfg_.startColor.r, cfg_.startColorVariance.r)),
           clamp01(vary(cfg_.startColor.g, cfg_.startColorVariance.g)),
           clamp01(vary(cfg_.startColor.b, cfg_.startColorVariance.b)),
           clamp01(vary(cfg_.startColor.a, cfg_.startColorVariance.a))};
  Color c1{clamp01(vary(cfg_.finishColor.r, cfg_.finishColorVariance.r)),
           clamp01(vary(cfg_.finishColor.g, cfg_.finishColorVariance.g)),
           clamp01(vary(cfg_.finishColor.b, cfg_.finishColorVariance.b)),
           clamp01(vary(cfg_.finishColor.a, cfg_.finishColorVariance.a))};
  p.color = c0;
  p.colorDelta = {(c1.r - c0.r) / p.life, (c1.g - c0.g) / p.life, (c1.b - c0.b) / p.life, (c1.a - c0.a) / p.life};
  // A radial emitter places particles by angle and radius, replacing the position drawn from the
  // source variance above.
  if (cfg_.emitterType == 1) {
    p.x = std::cos(p.angle) * p.radius;
    p.y = -std::sin(p.angle) * p.radius;
  }
  particles_.push_back(p);
}

// Births come before motion, so a new particle is already aged and moved by this same dt. Emission
// ends here, but particles in flight go on through the second loop.
void ParticleEmitter::advance(double dtSeconds) {
  const float dt = static_cast<float>(dtSeconds);
  if (emitting_ && cfg_.lifespan > 0) {
    // Births are paced to fill the pool in one lifespan: 100 particles living 2 seconds make 50 a
    // second. A frame of 0.016 s then adds 0.8, and emitCarry_ keeps the fraction for later
    // frames.
    double rate = cfg_.maxParticles / std::max(0.0001, static_cast<double>(cfg_.lifespan));
    emitCarry_ += rate * dtSeconds;
    while (emitCarry_ >= 1.0 && static_cast<int>(particles_.size()) < cfg_.maxParticles) {
      spawn();
      emitCarry_ -= 1.0;
    }
    // No banking of births while the pool is full, or a burst would follow every free slot.
    if (static_cast<int>(particles_.size()) >= cfg_.maxParticles) emitCarry_ = std::min(emitCarry_, 1.0);
    elapsed_ += dtSeconds;
    // A negative duration never ends the emission.
    if (cfg_.duration >= 0 && elapsed_ >= cfg_.duration) emitting_ = false;
  } else if (emitting_) {
    // Particles without a lifespan would never die: such an emitter makes none.
    emitting_ = false;
  }
  for (size_t i = 0; i < particles_.size();) {
    Particle& p = particles_[i];
    p.life -= dt;
    if (p.life <= 0) {
      // The last particle fills the gap, and i stays put so that the moved one is handled next.
      // This avoids shifting the vector, but particles do not stay in birth order, which is also
      // their drawing order.
      particles_[i] = particles_.back();
      particles_.pop_back();
      continue;
    }
    if (cfg_.emitterType == 1) {
      p.angle += p.degreesPerSecond * dt;
      p.radius += p.radiusDelta * dt;
      p.x = std::cos(p.angle) * p.radius;
      p.y = -std::sin(p.angle) * p.radius;
    } else {
      // (rx, ry) is the unit vector from the emitter's origin to the particle, and (-ry, rx) is
      // perpendicular to it. At (10, 0) radial acceleration pushes along x and tangential
      // acceleration along y. Exactly at the origin there is no direction, so both drop out and
      // gravity alone acts.
      float dist = std::sqrt(p.x * p.x + p.y * p.y);
      float rx = 0, ry = 0;
      if (dist > 0) {
        rx = p.x / dist;
        ry = p.y / dist;
      }
      float ax = cfg_.gravityX + rx * p.radialAccel - ry * p.tangentialAccel;
      float ay = cfg_.gravityY + ry * p.radialAccel + rx * p.tangentialAccel;
      // Velocity is updated first, and the position then uses the new velocity.
      p.vx += ax * dt;
      p.vy += ay * dt;
      p.x += p.vx * dt;
      p.y += p.vy * dt;
    }
    p.size = std::max(0.0f, p.size + p.sizeDelta * dt);
    p.rotation += p.rotationDelta * dt;
    p.color.r = clamp01(p.color.r + p.colorDelta.r * dt);
    p.color.g = clamp01(p.color.g + p.colorDelta.g * dt);
    p.color.b = clamp01(p.color.b + p.colorDelta.b * dt);
    p.color.a = clamp01(p.color.a + p.colorDelta.a * dt);
    ++i;
  }
}

Bounds ParticleEmitter::localBounds() const {
  // The box starts as the point (0, 0), so it includes the emitter's own origin and is empty there
  // without particles. A particle of size 10 at x 30 stretches xMax to 35 and leaves xMin at 0.
  Bounds b{0, 0, 0, 0};
  for (const auto& p : particles_) {
    float h = p.size / 2;
    b.xMin = std::min(b.xMin, p.x - h);
    b.yMin = std::min(b.yMin, p.y - h);
    b.xMax = std::max(b.xMax, p.x + h);
    b.yMax = std::max(b.yMax, p.y + h);
  }
  return b;
}

void ParticleEmitter::draw(Renderer& r, const Affine& toContent, float alpha) const {
  for (const auto& p : particles_) {
    if (p.size <= 0 || p.color.a <= 0) continue;
    float rad = p.rotation * kPi / 180.0f;
    float cs = std::cos(rad), sn = std::sin(rad);
    // The offset is the turned half-size: size 10 at (50, 50) without rotation puts the corner at
    // (45, 45).
    float h = p.size / 2;
    // Centre the particle on its position, turned by its rotation.
    Affine local{cs, sn, -sn, cs, p.x - (cs * h - sn * h), p.y - (sn * h + cs * h)};
    Affine t = toContent * local;
    // The particle's alpha goes in through the alpha argument, so the tint stays opaque and the
    // fade is not applied twice.
    Color tint{p.color.r, p.color.g, p.color.b, 1};
    if (cfg_.textureFile.empty()) {
      r.drawRect(p.size, p.size, 0, t, alpha * p.color.a, tint, Color{0, 0, 0, 0}, 0);
    } else {
      r.drawImage(cfg_.textureFile, p.size, p.size, t, alpha * p.color.a, tint);
    }
  }
}

void ParticleEmitter::markRemoved() {
  emitting_ = false;
  particles_.clear();
  particles_.shrink_to_fit();
  // Makes the registered listener see a mismatch on its next run and take itself out.
  frameListener_ = 0;
  DisplayObject::markRemoved();
}

// start() runs after make_shared and not in the constructor, where weak_from_this() would still be
// empty and the listener could never reach the emitter.
Ref<ParticleEmitter> newParticleEmitter(const EmitterConfig& cfg, Group* parent) {
  auto e = std::make_shared<ParticleEmitter>(cfg);
  if (parent) parent->insert(e);
  e->start();
  return e;
}

Ref<ParticleEmitter> newParticleEmitterFromFile(const std::string& file, Group* parent) {
  EmitterConfig cfg;
  std::string error;
  if (!loadEmitterConfig(rt().resourcePath(file), cfg, error)) {
    print("Couldn't load particle emitter: " + error);
    // A default config has maxParticles 0, so start() leaves the emitter idle but callers still
    // get a usable object.
    cfg = EmitterConfig{};
  }
  return newParticleEmitter(cfg, parent);
}

}  // namespace pv
