#pragma once
// The game's sounds by key, and the two ways of playing them: an effect once, a music track looping
// on the music channel `availableChannel`. Effects play only while `sfx` is 1, music starts only
// while `music` is 1.

#include <map>
#include <string>

#include "platform/audio.h"

namespace game {

// The loaded sounds by key: music "pv_game", "pv_menu"; effects "sfx_tap", "sfx_coins", "sfx_error",
// "sfx_beverage", "sfx_sizzle", "sfx_wheelspin", "sfx_yay", "sfx_cheer", "sfx_tryagain".
extern std::map<std::string, pv::SoundId> sounds;

// File of each sound key ("sfx_tap" -> "sfx_tap.mp3", "pv_menu" -> "track_pv_menu.mp3").
std::string soundFile(const std::string& key);

// Loads all eleven sounds into `sounds` (start-up; a second call reloads nothing): only their files'
// headers are read here, the music streams while it plays and each effect decodes at its first play.
void loadSounds();

// Plays an effect once on any free channel while sfx is 1. Returns the channel, or 0 when silent,
// switched off, unknown or no channel was free.
int playSfx(const std::string& key);

// Starts a music track while music is 1: stops the channel in availableChannel, takes a free channel
// into availableChannel and plays the track there without end. Does nothing while music is off.
void playMusic(const std::string& key);

// Stops the music channel (availableChannel keeps its number, as a later start stops it again).
void stopMusic();
// Pauses / resumes the music channel (the shops around a video; see musicPaused).
void pauseMusic();
void resumeMusic();

}  // namespace game
