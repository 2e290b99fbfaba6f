#pragma once
// Audio on SDL_mixer: channels 1..32, play once or loop without end.
//
// Nothing is decoded up front. Loading a sound reads only its file's header (its length and that it
// is a sound); an effect is decoded whole the first time it plays, a stream (music) is read from its
// file while it plays, one stream at a time.
//
// Headless, or without an audio device, the mixer runs silent and opens no device at all: channels
// are kept busy for the sound's length on the virtual clock. Tests that ask for it get a record of
// every operation (see setAudioRecording).

#include <cstdint>
#include <string>
#include <vector>

namespace pv {

using SoundId = int;  // 0 is "no sound"
constexpr int kNumChannels = 32;

struct AudioRecord {
  std::int64_t timeMs;
  std::string op;  // "play", "stop", "pause", "resume", "away", "back"
  int channel;     // 0 for "no channel"
  std::string sound;  // file name for "play"
  int loops;       // -1 forever, 0 once
};

// Whether every Audio of the process records its operations (off unless a test turns it on; a
// runtime reset keeps the setting). Off, records() stays empty.
void setAudioRecording(bool on);
bool audioRecording();

class Audio {
 public:
  Audio();
  ~Audio();
  // Opens the device; false (and silent mode) when there is none. headless forces silent mode and
  // opens nothing.
  bool open(bool headless);
  // The window's way: opens the device on a thread of its own, as finding one can take a tenth of a
  // second. Until update() takes the device over, the mixer runs silent; then the music that is
  // playing goes on there (effects under way are not caught up).
  void openInBackground();
  void close();
  bool silent() const;

  // An effect of the resources, decoded whole at its first play. A file that is missing or not a
  // sound (MP3 or WAV): a console line, and a SoundId that plays nothing.
  SoundId loadSound(const std::string& file);
  // Music of the resources, read from the file while it plays. Only one stream plays at a time:
  // starting another stops the first (its channel becomes free). Otherwise as loadSound.
  SoundId loadStream(const std::string& file);
  // Length of a loaded sound in ms, from its file's header (0 if unknown).
  std::int64_t lengthMs(SoundId id) const;

  // Plays on `channel` (0: any free one). loops: 0 once, -1 without end. Returns the channel, or 0
  // when no channel was free or the id plays nothing.
  int play(SoundId id, int channel = 0, int loops = 0);
  // Each is harmless on channel 0 ("no channel") or an idle channel.
  void stop(int channel);
  void stopAll();
  void pause(int channel);
  void resume(int channel);
  // Lowest free channel number, or 0.
  int findFreeChannel() const;
  bool isPlaying(int channel) const;
  bool isPaused(int channel) const;

  // What was played, stopped, paused and resumed while recording was on (see setAudioRecording).
  const std::vector<AudioRecord>& records() const;
  void clearRecords();

  // Frees channels whose sounds ended. Called once per frame.
  void update(std::int64_t nowMs);

  // The app is away (true) or back (false): every sound is held where it is and goes on at the
  // return, without touching the pauses the game made itself (isPaused and isPlaying answer as
  // the game left them). Recorded as "away" and "back" on channel 0.
  void setAway(bool away);
  bool away() const;

 private:
  struct Impl;
  Impl* impl_;
};

// Length in ms of an MP3 or WAV file as its header tells (an MP3's encoder delay and padding taken
// off, as decoders do), without decoding it; false when the file is missing or not such a sound.
bool soundFileLengthMs(const std::string& path, std::int64_t& ms);

}  // namespace pv
