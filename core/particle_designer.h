#pragma once
// Platform particle emitters built from a description file of the resources ("confetti.json").

#include <string>

#include "platform/particles.h"

namespace game {
namespace particleDesigner {

// Reads file (from baseDir, else the resources), decodes its JSON members as emitter parameters
// and returns the running platform emitter; the caller places it (usually x = 240, y = 0) and
// inserts it into its group, and it then plays by itself. A missing, unreadable or invalid file
// gives an emitter that shows nothing, and one console line.
pv::Ref<pv::ParticleEmitter> emitterFromFile(const std::string& file, const std::string& baseDir = "");

}  // namespace particleDesigner
}  // namespace game
