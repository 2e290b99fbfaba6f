/*
 * Maps sound keys to handles of the runtime's audio and plays them by key. loadSounds has to fill
 * the map first, since both play functions look the key up and start nothing when it is missing.
 * An effect leaves the choice of channel to the audio, while music keeps to the one channel whose
 * number is in availableChannel.
 */
#include "core/sounds.h"

#include "core/globals.h"
#include "platform/runtime.h"

namespace game {

std::map<std::string, pv::SoundId> sounds;

namespace {
const char* const kMusicKeys[] = {"pv_game", "pv_menu"};
const char* const kEffectKeys[] = {"sfx_tap",       "sfx_coins", "sfx_error", "sfx_beverage", "sfx_sizzle",
                                   "sfx_wheelspin", "sfx_yay",   "sfx_cheer", "sfx_tryagain"};
}  // namespace

std::string soundFile(const std::string& key) {
  // A backward search from position 0 can match only at the start, so this tests the prefix.
  if (key.rfind("sfx_", 0) == 0) return key + ".mp3";
  return "track_" + key + ".mp3";
}

void loadSounds() {
  // Music is read from its file while it plays; effects decode at their first play.
  for (const char* key : kMusicKeys)
    if (!sounds.count(key)) sounds[key] = pv::rt().audio.loadStream(soundFile(key));
  for (const char* key : kEffectKeys)
    if (!sounds.count(key)) sounds[key] = pv::rt().audio.loadSound(soundFile(key));
}

int playSfx(const std::string& key) {
  if (!sfxOn()) return 0;
  auto it = sounds.find(key);
  if (it == sounds.end()) return 0;
  return pv::rt().audio.play(it->second, 0, 0);
}

void playMusic(const std::string& key) {
  if (!musicOn()) return;
  auto it = sounds.find(key);
  if (it == sounds.end()) return;
  pv::Audio& audio = pv::rt().audio;
  audio.stop(availableChannel);
  // A result of 0 means no free channel: the track is then not started.
  availableChannel = audio.findFreeChannel();
  if (availableChannel != 0) audio.play(it->second, availableChannel, -1);
}

void stopMusic() { pv::rt().audio.stop(availableChannel); }
void pauseMusic() { pv::rt().audio.pause(availableChannel); }
void resumeMusic() { pv::rt().audio.resume(availableChannel); }

}  // namespace game
