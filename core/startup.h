#pragma once
// Start-up of the game and the game's own command-line options.

#include <string>

namespace game {

// Registers the game's options with pv::options(): --dump-save DIR. Call before pv::runApp.
void registerGameOptions();

// The start-up sequence: services, program-wide state, sounds, listeners, the probe, the save store
// and profile, the sound switches, then the first scene "game". Passed to pv::runApp as its start.
void startup();

// Prints the decoded store of DIR's save file as JSON with sorted keys; returns the exit status
// (0 decoded; 1 missing or undecodable, after printing "{}" and a message on stderr).
int dumpSave(const std::string& dir);

}  // namespace game
