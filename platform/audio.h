#pragma once
// Audio on SDL_mixer: sounds loaded whole, channels 1..32, play once or loop without end.
//
// Without an audio device (or headless) the mixer runs silent: sounds still "load" (their length is
// known when the file decodes), channels are kept busy for the sound's length on the virtual clock,
// and every operation is recorded so tests can assert what played where.

#include <cstdint>
#include <string>
#include <vector>

namespace pv {

using SoundId = int;  // 0 is "no sound"
constexpr int kNumChannels = 32;

struct AudioRecord {
  std::int64_t timeMs;
  std::string op;  // "play", "stop", "pause", "resume"
  int channel;     // 0 for "no channel"
  std::string sound;  // file name for "play"
  int loops;       // -1 forever, 0 once
};

class Audio {
 public:
  Audio();
  ~Audio();
  // Opens the device; false (and silent mode) when there is none. headless forces silent mode.
  bool open(bool headless);
  void close();
  bool silent() const;

  // Loads a file of the resources whole (music too). Missing or undecodable: a console line, and a
  // SoundId that plays nothing.
  SoundId loadSound(const std::string& file);
  // Length of a loaded sound in ms (0 if unknown).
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

  const std::vector<AudioRecord>& records() const;
  void clearRecords();

  // Frees channels whose sounds ended (silent mode, on the virtual clock). Called once per frame.
  void update(std::int64_t nowMs);

 private:
  struct Impl;
  Impl* impl_;
};

}  // namespace pv
