#include "core/config.h"

#include "platform/runtime.h"

// The platform is built for this configuration; a change on either side must show here.
static_assert(game::config::kFps == pv::Runtime::kFps, "frame rate of the build configuration");
