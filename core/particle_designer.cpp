#include "core/particle_designer.h"

#include "platform/log.h"
#include "platform/runtime.h"

namespace game {
namespace particleDesigner {

pv::Ref<pv::ParticleEmitter> emitterFromFile(const std::string& file, const std::string& baseDir) {
  const std::string path = baseDir.empty() ? pv::rt().resourcePath(file) : baseDir + "/" + file;
  pv::EmitterConfig cfg;
  std::string error;
  if (!pv::loadEmitterConfig(path, cfg, error)) {
    // Callers place and insert what they get, so they get an emitter with nothing to emit.
    pv::print("emitterFromFile: cannot use " + path + ": " + error);
    cfg = pv::EmitterConfig{};
    cfg.maxParticles = 0;
    cfg.duration = 0;
  }
  return pv::newParticleEmitter(cfg);
}

}  // namespace particleDesigner
}  // namespace game
