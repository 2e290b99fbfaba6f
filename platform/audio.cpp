// Audio on SDL_mixer, with a silent, recording mode that keeps channel timing on the virtual clock.
#include "platform/audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>

#include "platform/log.h"
#include "platform/runtime.h"

namespace pv {

namespace {
struct Sound {
  std::string file;
  Mix_Chunk* chunk = nullptr;
  std::int64_t lengthMs = 0;
};

struct Channel {
  bool busy = false, paused = false;
  int loops = 0;
  SoundId sound = 0;
  // Silent mode: when the sound ends on the virtual clock (loops -1: never), and what was left
  // when paused.
  std::int64_t endAt = 0, left = 0;
};

std::int64_t chunkLengthMs(const Mix_Chunk* c) {
  int freq = 0, channels = 0;
  Uint16 format = 0;
  if (!c || !Mix_QuerySpec(&freq, &format, &channels) || freq <= 0 || channels <= 0) return 0;
  int bytes = SDL_AUDIO_BITSIZE(format) / 8;
  if (bytes <= 0) return 0;
  return static_cast<std::int64_t>(c->alen) * 1000 / (static_cast<std::int64_t>(freq) * channels * bytes);
}
}  // namespace

struct Audio::Impl {
  bool open = false;      // the mixer is open (on a real device, or on the dummy driver to decode)
  bool silent = true;     // nothing is heard; channel state is kept here on the virtual clock
  bool ownsAudioInit = false;
  std::vector<Sound> sounds;
  Channel channels[kNumChannels + 1];
  std::vector<AudioRecord> records;

  std::int64_t now() const { return rt().clock.nowMs(); }
  void record(const char* op, int channel, SoundId id, int loops) {
    std::string file = id > 0 && id <= static_cast<int>(sounds.size()) ? sounds[id - 1].file : "";
    records.push_back(AudioRecord{now(), op, channel, file, loops});
  }
  static bool valid(int channel) { return channel >= 1 && channel <= kNumChannels; }
};

Audio::Audio() : impl_(new Impl) {}

Audio::~Audio() {
  close();
  delete impl_;
}

bool Audio::open(bool headless) {
  close();
  Impl& a = *impl_;
  a.silent = true;
  if (!headless) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
      a.ownsAudioInit = true;
      if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) == 0) {
        a.open = true;
        a.silent = false;
      }
    }
    if (!a.open) print(std::string("No audio device, running silent: ") + SDL_GetError());
  }
  if (!a.open) {
    // Silent: the mixer still opens on the dummy driver so sounds decode and their lengths are known.
    if (a.ownsAudioInit) {
      SDL_QuitSubSystem(SDL_INIT_AUDIO);
      a.ownsAudioInit = false;
    }
    // Through the subsystem (not SDL_AudioInit) so that Mix_OpenAudio sees audio as initialised
    // and does not re-open the default driver, which fails where there is no device.
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
      a.ownsAudioInit = true;
      if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) == 0) {
        a.open = true;
      } else {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        a.ownsAudioInit = false;
      }
    }
  }
  if (a.open) Mix_AllocateChannels(kNumChannels);
  return !a.silent;
}

void Audio::close() {
  Impl& a = *impl_;
  for (Sound& s : a.sounds)
    if (s.chunk) {
      if (!a.silent) Mix_HaltChannel(-1);
      Mix_FreeChunk(s.chunk);
      s.chunk = nullptr;
    }
  a.sounds.clear();
  for (Channel& c : a.channels) c = Channel{};
  if (a.open) {
    Mix_CloseAudio();
    if (a.ownsAudioInit) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
  a.open = false;
  a.ownsAudioInit = false;
  a.silent = true;
}

bool Audio::silent() const { return impl_->silent; }

SoundId Audio::loadSound(const std::string& file) {
  Impl& a = *impl_;
  for (std::size_t i = 0; i < a.sounds.size(); ++i)
    if (a.sounds[i].file == file) return static_cast<SoundId>(i + 1);
  Sound s;
  s.file = file;
  if (a.open) {
    std::string path = rt().resourcePath(file);
    s.chunk = Mix_LoadWAV(path.c_str());
    if (!s.chunk)
      print("Couldn't load sound: " + file + " (" + Mix_GetError() + ")");
    else
      s.lengthMs = chunkLengthMs(s.chunk);
  } else {
    print("Couldn't load sound: " + file + " (no mixer)");
  }
  a.sounds.push_back(std::move(s));
  return static_cast<SoundId>(a.sounds.size());
}

std::int64_t Audio::lengthMs(SoundId id) const {
  const Impl& a = *impl_;
  if (id <= 0 || id > static_cast<int>(a.sounds.size())) return 0;
  return a.sounds[id - 1].lengthMs;
}

int Audio::findFreeChannel() const {
  for (int ch = 1; ch <= kNumChannels; ++ch)
    if (!isPlaying(ch) && !isPaused(ch)) return ch;
  return 0;
}

int Audio::play(SoundId id, int channel, int loops) {
  Impl& a = *impl_;
  if (id <= 0 || id > static_cast<int>(a.sounds.size()) || !a.sounds[id - 1].chunk) return 0;
  if (channel == 0) channel = findFreeChannel();
  if (!Impl::valid(channel)) return 0;
  if (loops < -1) loops = -1;
  const Sound& s = a.sounds[id - 1];
  if (!a.silent) {
    if (Mix_PlayChannel(channel - 1, s.chunk, loops) < 0) return 0;
  }
  Channel& c = a.channels[channel];
  c = Channel{};
  c.busy = true;
  c.loops = loops;
  c.sound = id;
  // A zero-length sound still holds its channel until the next frame.
  c.endAt = loops < 0 ? 0 : a.now() + s.lengthMs * (loops + 1);
  a.record("play", channel, id, loops);
  return channel;
}

void Audio::stop(int channel) {
  Impl& a = *impl_;
  if (!Impl::valid(channel)) return;
  Channel& c = a.channels[channel];
  if (!a.silent) Mix_HaltChannel(channel - 1);
  if (!c.busy) return;
  a.record("stop", channel, c.sound, c.loops);
  c = Channel{};
}

void Audio::stopAll() {
  for (int ch = 1; ch <= kNumChannels; ++ch) stop(ch);
}

void Audio::pause(int channel) {
  Impl& a = *impl_;
  if (!Impl::valid(channel)) return;
  Channel& c = a.channels[channel];
  if (!c.busy || c.paused) return;
  if (!a.silent) Mix_Pause(channel - 1);
  c.paused = true;
  c.left = c.loops < 0 ? 0 : std::max<std::int64_t>(0, c.endAt - a.now());
  a.record("pause", channel, c.sound, c.loops);
}

void Audio::resume(int channel) {
  Impl& a = *impl_;
  if (!Impl::valid(channel)) return;
  Channel& c = a.channels[channel];
  if (!c.busy || !c.paused) return;
  if (!a.silent) Mix_Resume(channel - 1);
  c.paused = false;
  if (c.loops >= 0) c.endAt = a.now() + c.left;
  a.record("resume", channel, c.sound, c.loops);
}

bool Audio::isPlaying(int channel) const {
  const Impl& a = *impl_;
  if (!Impl::valid(channel)) return false;
  const Channel& c = a.channels[channel];
  if (!a.silent) return Mix_Playing(channel - 1) && !Mix_Paused(channel - 1);
  return c.busy && !c.paused;
}

bool Audio::isPaused(int channel) const {
  const Impl& a = *impl_;
  if (!Impl::valid(channel)) return false;
  if (!a.silent) return Mix_Playing(channel - 1) && Mix_Paused(channel - 1);
  return a.channels[channel].busy && a.channels[channel].paused;
}

const std::vector<AudioRecord>& Audio::records() const { return impl_->records; }

void Audio::clearRecords() { impl_->records.clear(); }

void Audio::update(std::int64_t nowMs) {
  Impl& a = *impl_;
  for (int ch = 1; ch <= kNumChannels; ++ch) {
    Channel& c = a.channels[ch];
    if (!c.busy || c.paused) continue;
    bool ended = a.silent ? (c.loops >= 0 && nowMs >= c.endAt) : !Mix_Playing(ch - 1);
    if (ended) c = Channel{};
  }
}

}  // namespace pv
