#pragma once
// Registers every scene of the game with the scene manager, by name.

namespace game {

// Called once by start-up before the first scene is entered.
void registerScenes();

}  // namespace game
