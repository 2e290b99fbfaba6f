/*
 * Runs a Box2D world in fixed time steps and copies the resulting positions and angles onto
 * display objects. The frame hook set up by newPhysicsWorld calls update(), which works out how
 * many steps are owed and runs stepOnce() for them; step() runs them directly, even while paused.
 * Lengths are divided by kScale on the way into Box2D and multiplied on the way out, and degrees
 * become radians and back. Body handles may outlive their world or their Box2D body, so their
 * pointers are cleared on destruction and the accessors check them.
 */
#include "platform/physics.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

#include "platform/runtime.h"

namespace pv {
namespace {

constexpr float kPi = 3.14159265358979f;
constexpr float kStep = 1.0f / PhysicsWorld::kStepsPerSecond;
constexpr int kVelocityIterations = 8, kPositionIterations = 3;

}  // namespace

PhysicsBody::~PhysicsBody() = default;

void PhysicsBody::applyAngularImpulse(float impulse) {
  // A push measured on screen: newton-seconds times a lever arm in content units.
  if (body_ && std::isfinite(impulse)) body_->ApplyAngularImpulse(impulse / PhysicsWorld::kScale, true);
}

void PhysicsBody::applyLinearImpulse(float ix, float iy) {
  // Passed on without kScale, unlike the angular impulse, so the values are in Box2D's own units.
  if (body_ && std::isfinite(ix) && std::isfinite(iy)) body_->ApplyLinearImpulseToCenter(b2Vec2(ix, iy), true);
}

// Box2D works in radians and callers see degrees. Once the body is destroyed the getters give 0
// and the setters do nothing.
float PhysicsBody::angularVelocity() const { return body_ ? body_->GetAngularVelocity() * 180.0f / kPi : 0.0f; }

void PhysicsBody::setAngularVelocity(float degreesPerSecond) {
  if (body_ && std::isfinite(degreesPerSecond)) body_->SetAngularVelocity(degreesPerSecond * kPi / 180.0f);
}

float PhysicsBody::angularDamping() const { return body_ ? body_->GetAngularDamping() : 0.0f; }

void PhysicsBody::setAngularDamping(float d) {
  if (body_ && std::isfinite(d)) body_->SetAngularDamping(std::max(0.0f, d));
}

bool PhysicsBody::isAwake() const { return body_ && body_->IsAwake(); }

float PhysicsBody::rotation() const { return body_ ? body_->GetAngle() * 180.0f / kPi : 0.0f; }

float PhysicsBody::inertia() const { return body_ ? body_->GetInertia() : 0.0f; }

float PhysicsBody::mass() const { return body_ ? body_->GetMass() : 0.0f; }

PhysicsWorld::PhysicsWorld() : world_(std::make_unique<b2World>(b2Vec2(0, 0))) { world_->SetAllowSleeping(true); }

PhysicsWorld::~PhysicsWorld() {
  // Callers may still hold these handles. Clearing the pointers leaves them inert, while the Box2D
  // bodies themselves are freed along with world_.
  for (auto& b : bodies_) {
    b->body_ = nullptr;
    b->world_ = nullptr;
  }
  bodies_.clear();
}

// Takes a new base time and step count, so time spent paused is not caught up. Calling it while
// running changes nothing, as a new base would discard the part of a step already elapsed.
void PhysicsWorld::start() {
  if (running_) return;
  running_ = true;
  baseMs_ = rt().clock.nowMs();
  baseSteps_ = steps_;
}

void PhysicsWorld::pause() { running_ = false; }

void PhysicsWorld::setGravity(float gx, float gy) { world_->SetGravity(b2Vec2(gx / kScale, gy / kScale)); }

namespace {
// Box2D asserts on values that are not finite; such a setting falls back to a harmless one.
float finiteOr(float v, float fallback) { return std::isfinite(v) ? v : fallback; }
}  // namespace

std::shared_ptr<PhysicsBody> PhysicsWorld::addCircleBody(const Ref<DisplayObject>& obj, const CircleBodyDef& in) {
  // Works on a cleaned copy: non-finite settings get fallbacks, and negative density, friction,
  // bounce and damping become 0.
  CircleBodyDef def = in;
  def.density = std::max(0.0f, finiteOr(def.density, 1));
  def.friction = std::max(0.0f, finiteOr(def.friction, 0));
  def.bounce = std::max(0.0f, finiteOr(def.bounce, 0));
  def.radius = finiteOr(def.radius, 10);
  def.angularDamping = std::max(0.0f, finiteOr(def.angularDamping, 0));
  def.linearDamping = std::max(0.0f, finiteOr(def.linearDamping, 0));
  b2BodyDef bd;
  bd.type = def.isStatic ? b2_staticBody : b2_dynamicBody;
  // The object's place and rotation are read once, here. Later steps write to the object, so
  // moving it by hand does not move the body and is overwritten by the next step.
  bd.position.Set(finiteOr(obj->x, 0) / kScale, finiteOr(obj->y, 0) / kScale);
  bd.angle = finiteOr(obj->rotation, 0) * kPi / 180.0f;
  bd.angularDamping = def.angularDamping;
  bd.linearDamping = def.linearDamping;
  b2Body* body = world_->CreateBody(&bd);
  b2CircleShape shape;
  // The floor keeps a zero or negative radius from making a degenerate circle.
  shape.m_radius = std::max(0.01f, def.radius / kScale);
  b2FixtureDef fd;
  fd.shape = &shape;
  fd.density = def.density;
  fd.friction = def.friction;
  fd.restitution = def.bounce;
  body->CreateFixture(&fd);
  std::shared_ptr<PhysicsBody> b(new PhysicsBody());
  b->body_ = body;
  b->world_ = this;
  b->object_ = obj;
  bodies_.push_back(b);
  return b;
}

void PhysicsWorld::destroy(PhysicsBody& b) {
  if (b.body_) world_->DestroyBody(b.body_);
  b.body_ = nullptr;
  b.world_ = nullptr;
}

void PhysicsWorld::removeBody(const std::shared_ptr<PhysicsBody>& body) {
  // A body already destroyed has no world, so removing it twice, or through another world, does
  // nothing.
  if (!body || body->world_ != this) return;
  destroy(*body);
  bodies_.erase(std::remove(bodies_.begin(), bodies_.end(), body), bodies_.end());
}

void PhysicsWorld::stepOnce() {
  // A body whose object was removed goes with it, before it can move the dead object.
  for (auto it = bodies_.begin(); it != bodies_.end();) {
    auto obj = (*it)->object_.lock();
    if (!obj || obj->removed()) {
      destroy(**it);
      // erase returns the next valid position, so the iterator advances only in the other branch.
      it = bodies_.erase(it);
    } else {
      ++it;
    }
  }
  world_->Step(kStep, kVelocityIterations, kPositionIterations);
  ++steps_;
  for (auto& b : bodies_) {
    auto obj = b->object_.lock();
    if (!obj || !b->body_) continue;
    b2Vec2 p = b->body_->GetPosition();
    obj->x = p.x * kScale;
    obj->y = p.y * kScale;
    obj->rotation = b->body_->GetAngle() * 180.0f / kPi;
  }
}

// Whole steps come from integer division: at 60 steps a second, 16 ms after start owes 0 steps, 17
// ms owes 1 and 100 ms owes 6. A late frame runs the whole backlog in one call. Steps made through
// step() count too, so update() then waits until the clock has caught up with them.
void PhysicsWorld::update(std::int64_t nowMs) {
  if (!running_) return;
  // Steps owed are counted from the start time in whole steps, so the count never drifts with the
  // frame rate: 30 fps gives two steps a frame, 60 fps one.
  std::int64_t due = baseSteps_ + (nowMs - baseMs_) * kStepsPerSecond / 1000;
  while (steps_ < due) stepOnce();
}

void PhysicsWorld::step(int n) {
  for (int i = 0; i < n; ++i) stepOnce();
}

// The returned pointer is the only strong reference made here, so the world lives as long as the
// caller keeps it.
std::shared_ptr<PhysicsWorld> newPhysicsWorld() {
  auto w = std::make_shared<PhysicsWorld>();
  std::weak_ptr<PhysicsWorld> weak = w;
  // The hook outlives the world harmlessly: it finds nothing to step once the world is gone.
  rt().addFrameHook([weak](std::int64_t now) {
    if (auto world = weak.lock()) world->update(now);
  });
  return w;
}

}  // namespace pv
