/*
 * Builds particle emitters from a JSON description, steps the runtime by hand and checks how many
 * particles live at each moment. A complete description is passed through the config parser as it
 * is or after single fields are spoiled, and the resulting emitter is attached to the scene layer.
 * The tests share one runtime, whose clock, random seed and resource folder they set, so results
 * are read only after an explicit advance.
 */
#include "platform/particles.h"

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "fixture.h"

namespace {

class ParticlesTest : public PlatformTest {};

nlohmann::json confetti() {
  return nlohmann::json{{"maxParticles", 60},
                        {"angle", 270},
                        {"angleVariance", 40},
                        {"speed", 120},
                        {"speedVariance", 30},
                        {"gravityx", 0},
                        {"gravityy", 90},
                        {"emitterType", 0},
                        {"particleLifespan", 1.2},
                        {"particleLifespanVariance", 0.3},
                        {"startColorRed", 1},
                        {"startColorAlpha", 1},
                        {"startColorVarianceGreen", 1},
                        {"finishColorAlpha", 0},
                        {"startParticleSize", 8},
                        {"finishParticleSize", 4},
                        {"rotationEnd", 360},
                        {"duration", 1.0},
                        {"sourcePositionVariancex", 240},
                        {"textureFileName", "confetti.png"}};
}

TEST_F(ParticlesTest, EmitterRunsOutAndFreesItsParticles) {
  auto e = pv::newParticleEmitter(pv::emitterConfigFromJson(confetti()), &pv::rt().stage.sceneLayer());
  e->x = 240;
  e->y = 0;
  EXPECT_TRUE(e->isEmitting());
  pv::rt().advance(500);
  int during = e->particleCount();
  EXPECT_GT(during, 0);
  EXPECT_LE(during, 60);
  pv::rt().advance(600);  // past the 1 s duration
  EXPECT_FALSE(e->isEmitting());
  // The clock now stands at 500 + 600 + 2000 = 3100 ms, beyond the 2500 ms at which the last
  // particle can die.
  pv::rt().advance(2000);  // past every lifespan
  EXPECT_EQ(e->particleCount(), 0);
  // Started again, it runs anew.
  e->start();
  pv::rt().advance(300);
  EXPECT_GT(e->particleCount(), 0);
  // Removal stops it for good.
  e->removeSelf();
  pv::rt().advance(300);
  EXPECT_EQ(e->particleCount(), 0);
}

TEST_F(ParticlesTest, SameSeedSameParticles) {
  auto run = [] {
    // Reseeding inside the lambda gives both runs the same starting state, whichever one the
    // comparison evaluates first.
    pv::rt().random.seed(42);
    auto e = pv::newParticleEmitter(pv::emitterConfigFromJson(confetti()), &pv::rt().stage.sceneLayer());
    pv::rt().advance(700);
    pv::Bounds b = e->localBounds();
    int n = e->particleCount();
    // Removed before returning, so the first run's emitter cannot take random numbers during the
    // second.
    e->removeSelf();
    return std::make_tuple(n, b.xMin, b.yMax);
  };
  EXPECT_EQ(run(), run());
}

TEST_F(ParticlesTest, DescriptionFields) {
  nlohmann::json j = confetti();
  j["maxParticles"] = "many";  // wrong type counts as missing
  j.erase("duration");
  pv::EmitterConfig c = pv::emitterConfigFromJson(j);
  EXPECT_EQ(c.maxParticles, 0);
  EXPECT_FLOAT_EQ(c.duration, -1);
  EXPECT_FLOAT_EQ(c.gravityY, 90);
  EXPECT_FLOAT_EQ(c.startColorVariance.g, 1);
  EXPECT_EQ(c.textureFile, "confetti.png");
  // The description names no blend source, so this is the parser's default.
  EXPECT_EQ(c.blendSource, 770);
  // Out-of-range numbers are cut or ignored rather than trusted.
  j["maxParticles"] = 1e9;
  j["speed"] = 1e30;
  // Limits differ by field: the count of 1e9 is cut to the maximum, while the speed of 1e30
  // becomes 0. The tiny lifespan is tried by running the emitter below.
  j["particleLifespan"] = 1e-9;
  c = pv::emitterConfigFromJson(j);
  EXPECT_EQ(c.maxParticles, pv::kMaxParticles);
  EXPECT_FLOAT_EQ(c.speed, 0);
  auto wild = pv::newParticleEmitter(c, &pv::rt().stage.sceneLayer());
  pv::rt().advance(100);
  EXPECT_LE(wild->particleCount(), pv::kMaxParticles);
  wild->removeSelf();
  c = pv::emitterConfigFromJson(confetti());
  // Zeroed after parsing, so the emitter itself has to cope with it.
  c.maxParticles = 0;
  // No particles allowed: nothing is ever made.
  auto e = pv::newParticleEmitter(c, &pv::rt().stage.sceneLayer());
  pv::rt().advance(500);
  EXPECT_EQ(e->particleCount(), 0);
}

TEST_F(ParticlesTest, MissingOrBrokenFileGivesAQuietEmitter) {
  // A folder of this process's own: runs of other build trees at the same time write these files too.
  std::string dir = ::testing::TempDir() + "pv_particles_XXXXXX";
  // mkdtemp replaces the X's in place, so dir holds the real folder name from here on.
  ASSERT_NE(::mkdtemp(dir.data()), nullptr);
  pv::rt().resourceDir = dir;
  std::ofstream(dir + "/broken.json") << "{ not json";
  for (const char* file : {"absent.json", "broken.json"}) {
    lines.clear();
    auto e = pv::newParticleEmitterFromFile(file, &pv::rt().stage.sceneLayer());
    pv::rt().advance(500);
    // A failed load still returns an emitter that can be stepped and asked for its count.
    EXPECT_EQ(e->particleCount(), 0) << file;
    // The captured output was cleared for this file, so exactly one message per failed load is
    // required.
    ASSERT_EQ(lines.size(), 1u) << file;
    EXPECT_EQ(lines[0].rfind("Couldn't load particle emitter: ", 0), 0u) << lines[0];
  }
  // The same folder and loader with a valid file show that the silence above came from the bad
  // files.
  std::ofstream(dir + "/good.json") << confetti().dump();
  auto e = pv::newParticleEmitterFromFile("good.json", &pv::rt().stage.sceneLayer());
  pv::rt().advance(300);
  EXPECT_GT(e->particleCount(), 0);
  std::filesystem::remove_all(dir);
}

}  // namespace
