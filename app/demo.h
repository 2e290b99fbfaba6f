#pragma once
// A small scene that exercises the platform until the game's own screens exist: pictures, texts,
// sprites, a transition and an object the player can drag.

namespace pv::demo {

// Registers the scene "demo" with the scene manager and enters it.
void start();

}  // namespace pv::demo
