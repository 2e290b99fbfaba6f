#include "platform/physics.h"

#include <cmath>

#include "fixture.h"

namespace {

// The spin wheel's body: radius 125, density 0.5, friction 0.8, no bounce, angular damping 0.7.
pv::CircleBodyDef wheelDef() {
  pv::CircleBodyDef d;
  d.density = 0.5f;
  d.friction = 0.8f;
  d.bounce = 0;
  d.radius = 125;
  d.angularDamping = 0.7f;
  return d;
}

struct Spin {
  float finalRotation;
  std::int64_t msToRest;
};

// One spin in a fresh runtime, frames stepped by the runtime until the body rests.
Spin spinOnce(float impulse) {
  pv::resetRuntime();
  pv::rt().headless = true;
  auto world = pv::newPhysicsWorld();
  world->setGravity(0, 0);
  auto wheel = pv::newImage("art/mg_wheel.png", 250, 250, &pv::rt().stage.sceneLayer());
  wheel->x = 240;
  wheel->y = 20;
  auto body = world->addCircleBody(wheel, wheelDef());
  world->start();
  body->applyAngularImpulse(impulse);
  pv::rt().frame();
  EXPECT_GT(body->angularVelocity(), 0);
  std::int64_t start = pv::rt().clock.nowMs();
  // Two simulated minutes are far beyond any spin; a body that never rests fails below.
  for (int i = 0; i < 30 * 120 && body->angularVelocity() != 0; ++i) pv::rt().frame();
  EXPECT_EQ(body->angularVelocity(), 0.0f) << "the body never came to rest";
  EXPECT_FALSE(body->isAwake());
  EXPECT_FLOAT_EQ(wheel->rotation, body->rotation());
  EXPECT_FLOAT_EQ(wheel->x, 240);
  return {wheel->rotation, pv::rt().clock.nowMs() - start};
}

class PhysicsTest : public PlatformTest {};

TEST_F(PhysicsTest, SameImpulseSameAngleAndTheBodyRests) {
  float previous = 0;
  // The wheel's range of pushes: each gives its own stop (a harder push never saturates into the
  // same angle), and the same push the same stop.
  for (float impulse : {101000.0f, 150000.0f, 200000.0f}) {
    Spin a = spinOnce(impulse);
    Spin b = spinOnce(impulse);
    EXPECT_EQ(a.finalRotation, b.finalRotation) << impulse;
    EXPECT_EQ(a.msToRest, b.msToRest) << impulse;
    EXPECT_GT(a.finalRotation, previous + 45) << impulse;
    previous = a.finalRotation;
  }
}

TEST_F(PhysicsTest, StepsFollowTheClockNotTheFrameRate) {
  // Same clock time stepped in 16 ms and in 100 ms slices: the same number of fixed steps.
  auto run = [](std::int64_t slice) {
    auto world = std::make_shared<pv::PhysicsWorld>();
    auto obj = pv::newRect(0, 0, 10, 10, &pv::rt().stage.sceneLayer());
    auto body = world->addCircleBody(obj, wheelDef());
    world->start();
    body->applyAngularImpulse(5000);
    std::int64_t base = pv::rt().clock.nowMs();
    for (std::int64_t t = slice; t <= 3000; t += slice) world->update(base + t);
    world->update(base + 3000);
    return std::make_pair(world->stepCount(), obj->rotation);
  };
  auto fine = run(16);
  auto coarse = run(100);
  EXPECT_EQ(fine.first, 180);
  EXPECT_EQ(fine, coarse);
}

TEST_F(PhysicsTest, PauseHoldsAndRemovedObjectDropsItsBody) {
  auto world = pv::newPhysicsWorld();
  auto obj = pv::newRect(100, 100, 10, 10, &pv::rt().stage.sceneLayer());
  auto body = world->addCircleBody(obj, wheelDef());
  world->start();
  world->pause();
  body->applyAngularImpulse(5000);
  pv::rt().advance(1000);
  EXPECT_EQ(world->stepCount(), 0);
  EXPECT_FLOAT_EQ(obj->rotation, 0);
  world->start();
  pv::rt().advance(500);
  EXPECT_GT(obj->rotation, 0);
  obj->removeSelf();
  pv::rt().advance(100);
  EXPECT_FALSE(body->alive());
  EXPECT_EQ(body->angularVelocity(), 0);
  body->applyAngularImpulse(1);  // harmless on a dead body
}

TEST_F(PhysicsTest, SettingsThatAreNotNumbersAreRefused) {
  auto world = pv::newPhysicsWorld();
  auto obj = pv::newRect(100, 100, 10, 10, &pv::rt().stage.sceneLayer());
  pv::CircleBodyDef d = wheelDef();
  d.density = std::nanf("");
  d.radius = INFINITY;
  auto body = world->addCircleBody(obj, d);
  world->start();
  body->applyAngularImpulse(std::nanf(""));
  body->setAngularVelocity(INFINITY);
  body->applyAngularImpulse(3000);
  pv::rt().advance(500);
  EXPECT_TRUE(std::isfinite(obj->rotation));
  EXPECT_GT(obj->rotation, 0);
}

}  // namespace
