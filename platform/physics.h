#pragma once
// 2D physics on Box2D. One world steps at a fixed 1/60 s, driven by the injected clock (so the
// simulation is the same whatever the frame rate, and repeatable for the same inputs). Bodies are
// attached to display objects: after each step an object's position and rotation follow its body.
//
// Units: positions and radii are content units (30 per physics metre); density is kg per square
// metre; an angular impulse is a push measured on screen (newton-seconds times a lever arm in content
// units, so 30 of them make 1 kg m^2/s); angular velocity is degrees per second. Angles read through
// the display object are degrees, clockwise on screen, never reduced modulo 360.
//
// Box2D turns a body by at most a quarter turn per step, so spin saturates at 5400 degrees per
// second (15 turns a second at 60 steps): a harder push than that spins no faster.
//
// Rest: Box2D's sleeping is on. A body whose spin and speed stay below Box2D's sleep tolerances for
// half a second falls asleep and its velocities become exactly 0.

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/display.h"

class b2World;
class b2Body;

namespace pv {

class PhysicsWorld;

// A dynamic circle. The definition is copied, not retained.
struct CircleBodyDef {
  float density = 1;
  float friction = 0.3f;
  float bounce = 0;
  float radius = 10;
  float angularDamping = 0;
  float linearDamping = 0;
  // Static bodies never move (walls); dynamic ones do.
  bool isStatic = false;
};

// A body owned by its world. It dies with the world, or at the next step after its display object
// was removed; every call on a dead body is harmless and reads 0.
class PhysicsBody {
 public:
  ~PhysicsBody();
  PhysicsBody(const PhysicsBody&) = delete;
  PhysicsBody& operator=(const PhysicsBody&) = delete;

  bool alive() const { return body_ != nullptr; }
  // Impulse in the units above; wakes the body.
  void applyAngularImpulse(float impulse);
  // Linear impulse at the centre, newton-seconds.
  void applyLinearImpulse(float ix, float iy);
  // Degrees per second, positive clockwise on screen. Exactly 0 once the body sleeps.
  float angularVelocity() const;
  void setAngularVelocity(float degreesPerSecond);
  float angularDamping() const;
  void setAngularDamping(float d);
  // True while the body is awake (moving or not yet at rest).
  bool isAwake() const;
  // Rotation in degrees (clockwise), as the display object shows it.
  float rotation() const;
  // Moment of inertia about the centre, kg m^2.
  float inertia() const;
  float mass() const;

 private:
  friend class PhysicsWorld;
  PhysicsBody() = default;
  b2Body* body_ = nullptr;
  PhysicsWorld* world_ = nullptr;
  std::weak_ptr<DisplayObject> object_;
};

class PhysicsWorld {
 public:
  // Content units per physics metre.
  static constexpr float kScale = 30;
  // Simulation steps per second of the clock.
  static constexpr int kStepsPerSecond = 60;

  PhysicsWorld();
  ~PhysicsWorld();
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  // Starts (or resumes) stepping from the current clock time; time passed while paused is skipped.
  void start();
  // Stops stepping; bodies keep their state.
  void pause();
  bool isRunning() const { return running_; }
  // Gravity in content units per second squared (y down); (0, 0) for none.
  void setGravity(float gx, float gy);

  // Makes a circle body at the object's current position and rotation; the object then follows it.
  std::shared_ptr<PhysicsBody> addCircleBody(const Ref<DisplayObject>& obj, const CircleBodyDef& def);
  // Destroys a body at once (it reads 0 afterwards).
  void removeBody(const std::shared_ptr<PhysicsBody>& body);

  // Runs the steps due up to nowMs; called from the runtime each frame while the world lives.
  void update(std::int64_t nowMs);
  // Runs n steps at once, regardless of the clock (for tools and tests).
  void step(int n);
  std::int64_t stepCount() const { return steps_; }

 private:
  void stepOnce();
  void destroy(PhysicsBody& b);
  std::unique_ptr<b2World> world_;
  std::vector<std::shared_ptr<PhysicsBody>> bodies_;
  bool running_ = false;
  std::int64_t steps_ = 0;
  // Steps owed are counted from this clock time.
  std::int64_t baseMs_ = 0;
  std::int64_t baseSteps_ = 0;
};

// Makes a world that steps itself from the runtime's frames while it lives (and is running).
std::shared_ptr<PhysicsWorld> newPhysicsWorld();

}  // namespace pv
