// Audio on SDL_mixer: effects decoded at their first play, music streamed, and a silent mode that
// keeps channel timing on the virtual clock without any device.
#include "platform/audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <thread>
#include <cstring>
#include <vector>

#include "platform/log.h"
#include "platform/runtime.h"

namespace pv {

namespace {

bool gRecording = false;

// ---- Lengths from file headers ----

std::uint32_t be32(const unsigned char* p) {
  return (std::uint32_t(p[0]) << 24) | (std::uint32_t(p[1]) << 16) | (std::uint32_t(p[2]) << 8) | p[3];
}
std::uint32_t le32(const unsigned char* p) {
  return std::uint32_t(p[0]) | (std::uint32_t(p[1]) << 8) | (std::uint32_t(p[2]) << 16) | (std::uint32_t(p[3]) << 24);
}
std::uint16_t le16(const unsigned char* p) { return static_cast<std::uint16_t>(p[0] | (p[1] << 8)); }

bool readFile(const std::string& path, std::vector<unsigned char>& out) {
  FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return false;
  unsigned char buf[65536];
  for (size_t n; (n = std::fread(buf, 1, sizeof buf, f)) > 0;) {
    out.insert(out.end(), buf, buf + n);
    // A sound of the game is small; anything far larger is not read whole just for its length.
    if (out.size() > (64u << 20)) break;
  }
  std::fclose(f);
  return true;
}

bool wavLength(const std::vector<unsigned char>& d, std::int64_t& ms) {
  if (d.size() < 12 || std::memcmp(d.data(), "RIFF", 4) != 0 || std::memcmp(d.data() + 8, "WAVE", 4) != 0)
    return false;
  std::uint32_t rate = 0, frameBytes = 0;
  for (size_t at = 12; at + 8 <= d.size();) {
    const unsigned char* c = d.data() + at;
    std::uint32_t size = le32(c + 4);
    if (std::memcmp(c, "fmt ", 4) == 0 && size >= 16 && at + 8 + 16 <= d.size()) {
      rate = le32(c + 12);
      frameBytes = le16(c + 20);  // block align: bytes of one sample of every channel
    } else if (std::memcmp(c, "data", 4) == 0) {
      if (rate == 0 || frameBytes == 0) return false;
      std::uint64_t bytes = std::min<std::uint64_t>(size, d.size() - (at + 8));
      ms = static_cast<std::int64_t>(bytes / frameBytes * 1000 / rate);
      return true;
    }
    at += 8 + size + (size & 1);
  }
  return false;
}

struct Mp3Frame {
  int version = 0;  // 3: MPEG 1, 2: MPEG 2, 0: MPEG 2.5
  int layer = 0;    // 1..3
  int rate = 0, samples = 0, bytes = 0;
  bool mono = false;
};

bool mp3Frame(const unsigned char* p, Mp3Frame& f) {
  if (p[0] != 0xFF || (p[1] & 0xE0) != 0xE0) return false;
  static const int kRates[4][3] = {{11025, 12000, 8000}, {0, 0, 0}, {22050, 24000, 16000}, {44100, 48000, 32000}};
  static const int kKbps[2][3][16] = {
      // MPEG 1: layers I, II, III
      {{0, 32, 64, 96, 128, 160, 192, 224, 256, 288, 320, 352, 384, 416, 448, 0},
       {0, 32, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 384, 0},
       {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 0}},
      // MPEG 2 and 2.5
      {{0, 32, 48, 56, 64, 80, 96, 112, 128, 144, 160, 176, 192, 224, 256, 0},
       {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160, 0},
       {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160, 0}}};
  f.version = (p[1] >> 3) & 3;
  int layerBits = (p[1] >> 1) & 3;
  int kbpsIndex = (p[2] >> 4) & 15, rateIndex = (p[2] >> 2) & 3, padding = (p[2] >> 1) & 1;
  if (f.version == 1 || layerBits == 0 || rateIndex == 3) return false;
  f.layer = 4 - layerBits;
  f.rate = kRates[f.version][rateIndex];
  int kbps = kKbps[f.version == 3 ? 0 : 1][f.layer - 1][kbpsIndex];
  if (kbps == 0) return false;  // free format: not worth supporting here
  f.mono = ((p[3] >> 6) & 3) == 3;
  if (f.layer == 1) {
    f.samples = 384;
    f.bytes = (12 * kbps * 1000 / f.rate + padding) * 4;
  } else {
    f.samples = f.layer == 3 && f.version != 3 ? 576 : 1152;
    f.bytes = f.samples / 8 * kbps * 1000 / f.rate + padding;
  }
  return f.bytes > 4;
}

bool mp3Length(const std::vector<unsigned char>& d, std::int64_t& ms) {
  size_t at = 0;
  if (d.size() >= 10 && std::memcmp(d.data(), "ID3", 3) == 0) {
    at = 10 + ((size_t(d[6] & 0x7F) << 21) | (size_t(d[7] & 0x7F) << 14) | (size_t(d[8] & 0x7F) << 7) |
               size_t(d[9] & 0x7F));
    if (d[5] & 0x10) at += 10;  // footer
  }
  Mp3Frame first;
  while (at + 4 <= d.size() && !mp3Frame(d.data() + at, first)) ++at;
  if (at + 4 > d.size()) return false;
  // A Xing or Info tag in the first frame (layer III) tells the frame count, and an encoder's
  // extension the delay and padding that decoders take off.
  if (first.layer == 3) {
    size_t side = first.version == 3 ? (first.mono ? 17 : 32) : (first.mono ? 9 : 17);
    size_t x = at + 4 + side;
    if (x + 12 <= d.size() && (std::memcmp(d.data() + x, "Xing", 4) == 0 || std::memcmp(d.data() + x, "Info", 4) == 0)) {
      std::uint32_t flags = be32(d.data() + x + 4);
      if (flags & 1) {
        std::int64_t total = std::int64_t(be32(d.data() + x + 8)) * first.samples;
        size_t ext = x + 8 + 4 + (flags & 2 ? 4 : 0) + (flags & 4 ? 100 : 0) + (flags & 8 ? 4 : 0);
        if (ext + 24 <= d.size() && (std::memcmp(d.data() + ext, "LAME", 4) == 0 ||
                                     std::memcmp(d.data() + ext, "Lavc", 4) == 0 ||
                                     std::memcmp(d.data() + ext, "Lavf", 4) == 0)) {
          const unsigned char* g = d.data() + ext + 21;
          int delay = (g[0] << 4) | (g[1] >> 4), pad = ((g[1] & 0x0F) << 8) | g[2];
          total = std::max<std::int64_t>(0, total - delay - pad);
        }
        ms = total * 1000 / first.rate;
        return true;
      }
    }
  }
  // No tag: count the frames.
  std::int64_t total = 0;
  Mp3Frame f;
  while (at + 4 <= d.size() && mp3Frame(d.data() + at, f) && f.rate == first.rate) {
    total += f.samples;
    at += static_cast<size_t>(f.bytes);
  }
  ms = total * 1000 / first.rate;
  return total > 0;
}

// ---- Sounds and channels ----

struct Sound {
  std::string file;
  bool ok = false;  // the file's header read as a sound
  bool stream = false;
  std::int64_t lengthMs = 0;
  // Decoded (effects) or opened (streams) at the first play on a device; `failed` once that failed.
  Mix_Chunk* chunk = nullptr;
  Mix_Music* music = nullptr;
  bool failed = false;
};

struct Channel {
  bool busy = false, paused = false, stream = false;
  int loops = 0;
  SoundId sound = 0;
  // Silent mode: when the sound ends on the virtual clock (loops -1: never), and what was left
  // when paused.
  std::int64_t endAt = 0, left = 0;
};

}  // namespace

void setAudioRecording(bool on) { gRecording = on; }
bool audioRecording() { return gRecording; }

bool soundFileLengthMs(const std::string& path, std::int64_t& ms) {
  std::vector<unsigned char> d;
  if (!readFile(path, d)) return false;
  return wavLength(d, ms) || mp3Length(d, ms);
}

struct Audio::Impl {
  bool open = false;  // the mixer is open on a real device
  bool ownsAudioInit = false;
  std::vector<Sound> sounds;
  Channel channels[kNumChannels + 1];
  int streamChannel = 0;  // the channel the one stream plays on, 0 for none
  bool away = false;      // the app is in the background: the device is held
  std::vector<AudioRecord> records;
  // A device being opened in the background; `opened` tells the outcome once `openDone` is set.
  std::thread opener;
  std::atomic<bool> openDone{false};
  bool opened = false;
  std::string openError;

  bool silent() const { return !open; }
  std::int64_t now() const { return rt().clock.nowMs(); }
  void record(const char* op, int channel, SoundId id, int loops) {
    if (!gRecording) return;
    std::string file = id > 0 && id <= static_cast<int>(sounds.size()) ? sounds[id - 1].file : "";
    records.push_back(AudioRecord{now(), op, channel, file, loops});
  }
  static bool valid(int channel) { return channel >= 1 && channel <= kNumChannels; }

  SoundId load(const std::string& file, bool stream) {
    for (std::size_t i = 0; i < sounds.size(); ++i)
      if (sounds[i].file == file && sounds[i].stream == stream) return static_cast<SoundId>(i + 1);
    Sound s;
    s.file = file;
    s.stream = stream;
    s.ok = soundFileLengthMs(rt().resourcePath(file), s.lengthMs);
    if (!s.ok) print("Couldn't load sound: " + file + " (missing, or not an MP3 or WAV file)");
    sounds.push_back(std::move(s));
    return static_cast<SoundId>(sounds.size());
  }

  // Decodes an effect or opens a stream for the device; false (after a console line) when it cannot.
  bool ready(Sound& s) {
    if (s.failed) return false;
    if (s.stream ? s.music != nullptr : s.chunk != nullptr) return true;
    std::string path = rt().resourcePath(s.file);
    if (s.stream)
      s.music = Mix_LoadMUS(path.c_str());
    else
      s.chunk = Mix_LoadWAV(path.c_str());
    if (s.stream ? s.music == nullptr : s.chunk == nullptr) {
      print("Couldn't load sound: " + s.file + " (" + Mix_GetError() + ")");
      s.failed = true;
      return false;
    }
    return true;
  }

  void freeAll() {
    if (open) {
      Mix_HaltChannel(-1);
      Mix_HaltMusic();
    }
    for (Sound& s : sounds) {
      if (s.chunk) Mix_FreeChunk(s.chunk);
      if (s.music) Mix_FreeMusic(s.music);
    }
    sounds.clear();
  }
};

Audio::Audio() : impl_(new Impl) {}

Audio::~Audio() {
  close();
  delete impl_;
}

namespace {
// Opens SDL's audio and the mixer on it; on failure leaves neither open and says why.
bool openDevice(std::string& error) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    error = SDL_GetError();
    return false;
  }
  if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    error = Mix_GetError();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  Mix_AllocateChannels(kNumChannels);
  return true;
}
}  // namespace

bool Audio::open(bool headless) {
  close();
  Impl& a = *impl_;
  if (headless) return false;
  std::string error;
  a.open = a.ownsAudioInit = openDevice(error);
  if (!a.open) print("No audio device, running silent: " + error);
  return a.open;
}

void Audio::openInBackground() {
  close();
  Impl& a = *impl_;
  a.openDone = false;
  a.opener = std::thread([&a] {
    a.opened = openDevice(a.openError);
    SDL_TLSCleanup();
    a.openDone.store(true, std::memory_order_release);
  });
}

void Audio::close() {
  Impl& a = *impl_;
  if (a.opener.joinable()) {
    a.opener.join();
    a.open = a.ownsAudioInit = a.opened;
  }
  a.freeAll();
  for (Channel& c : a.channels) c = Channel{};
  a.streamChannel = 0;
  if (a.open) Mix_CloseAudio();
  if (a.ownsAudioInit) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  a.open = false;
  a.ownsAudioInit = false;
}

bool Audio::silent() const { return impl_->silent(); }

SoundId Audio::loadSound(const std::string& file) { return impl_->load(file, false); }

SoundId Audio::loadStream(const std::string& file) { return impl_->load(file, true); }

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
  if (id <= 0 || id > static_cast<int>(a.sounds.size()) || !a.sounds[id - 1].ok) return 0;
  if (channel == 0) channel = findFreeChannel();
  if (!Impl::valid(channel)) return 0;
  if (loops < -1) loops = -1;
  Sound& s = a.sounds[id - 1];
  if (!a.silent()) {
    if (!a.ready(s)) return 0;
    if (s.stream) {
      // The mixer's one music stream: loops counts plays there, -1 without end.
      if (Mix_PlayMusic(s.music, loops < 0 ? -1 : loops + 1) < 0) return 0;
    } else {
      if (channel == a.streamChannel) Mix_HaltMusic();
      if (Mix_PlayChannel(channel - 1, s.chunk, loops) < 0) return 0;
    }
  }
  if (channel == a.streamChannel) a.streamChannel = 0;
  if (s.stream) {
    // A new stream ends the one playing elsewhere, as the mixer plays one at a time.
    if (a.streamChannel != 0) a.channels[a.streamChannel] = Channel{};
    a.streamChannel = channel;
  }
  Channel& c = a.channels[channel];
  c = Channel{};
  c.busy = true;
  c.stream = s.stream;
  c.loops = loops;
  c.sound = id;
  // A zero-length sound still holds its channel until the next frame.
  c.endAt = loops < 0 ? 0 : a.now() + s.lengthMs * (loops + 1);
  a.record("play", channel, id, loops);
  // Started while away (a lifecycle listener): held with the rest until the return.
  if (a.away && !a.silent()) {
    if (s.stream)
      Mix_PauseMusic();
    else
      Mix_Pause(channel - 1);
  }
  return channel;
}

void Audio::stop(int channel) {
  Impl& a = *impl_;
  if (!Impl::valid(channel)) return;
  Channel& c = a.channels[channel];
  if (!a.silent()) {
    if (c.busy && c.stream)
      Mix_HaltMusic();
    else
      Mix_HaltChannel(channel - 1);
  }
  if (channel == a.streamChannel) a.streamChannel = 0;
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
  if (!a.silent()) {
    if (c.stream)
      Mix_PauseMusic();
    else
      Mix_Pause(channel - 1);
  }
  c.paused = true;
  c.left = c.loops < 0 ? 0 : std::max<std::int64_t>(0, c.endAt - a.now());
  a.record("pause", channel, c.sound, c.loops);
}

void Audio::resume(int channel) {
  Impl& a = *impl_;
  if (!Impl::valid(channel)) return;
  Channel& c = a.channels[channel];
  if (!c.busy || !c.paused) return;
  if (!a.silent() && !a.away) {
    if (c.stream)
      Mix_ResumeMusic();
    else
      Mix_Resume(channel - 1);
  }
  c.paused = false;
  if (c.loops >= 0) c.endAt = a.now() + c.left;
  a.record("resume", channel, c.sound, c.loops);
}

bool Audio::isPlaying(int channel) const {
  const Impl& a = *impl_;
  if (!Impl::valid(channel)) return false;
  const Channel& c = a.channels[channel];
  // While away the device holds everything: the game's own state is the answer.
  if (!a.silent() && !a.away) {
    if (c.busy && c.stream) return Mix_PlayingMusic() && !Mix_PausedMusic();
    return Mix_Playing(channel - 1) && !Mix_Paused(channel - 1);
  }
  return c.busy && !c.paused;
}

bool Audio::isPaused(int channel) const {
  const Impl& a = *impl_;
  if (!Impl::valid(channel)) return false;
  const Channel& c = a.channels[channel];
  if (!a.silent() && !a.away) {
    if (c.busy && c.stream) return Mix_PlayingMusic() && Mix_PausedMusic();
    return Mix_Playing(channel - 1) && Mix_Paused(channel - 1);
  }
  return c.busy && c.paused;
}

const std::vector<AudioRecord>& Audio::records() const { return impl_->records; }

void Audio::clearRecords() { impl_->records.clear(); }

void Audio::update(std::int64_t nowMs) {
  Impl& a = *impl_;
  if (a.opener.joinable() && a.openDone.load(std::memory_order_acquire)) {
    a.opener.join();
    if (!a.opened) {
      print("No audio device, running silent: " + a.openError);
    } else {
      a.open = a.ownsAudioInit = true;
      // The music that plays (silently until now) goes on on the device; effects are short.
      for (int ch = 1; ch <= kNumChannels; ++ch) {
        Channel& c = a.channels[ch];
        if (!c.busy) continue;
        Sound& s = a.sounds[c.sound - 1];
        if (!c.stream || c.loops >= 0 || !a.ready(s) || Mix_PlayMusic(s.music, -1) < 0) {
          c = Channel{};
          continue;
        }
        if (c.paused) Mix_PauseMusic();
      }
    }
  }
  if (a.away) return;
  for (int ch = 1; ch <= kNumChannels; ++ch) {
    Channel& c = a.channels[ch];
    if (!c.busy || c.paused) continue;
    bool ended = a.silent() ? (c.loops >= 0 && nowMs >= c.endAt)
                            : (c.stream ? !Mix_PlayingMusic() : !Mix_Playing(ch - 1));
    if (ended) {
      if (ch == a.streamChannel) a.streamChannel = 0;
      c = Channel{};
    }
  }
}

void Audio::setAway(bool away) {
  Impl& a = *impl_;
  if (a.away == away) return;
  a.away = away;
  a.record(away ? "away" : "back", 0, 0, 0);
  if (a.silent()) return;  // silent channels run on game time, which stands still while away
  if (away) {
    Mix_Pause(-1);
    Mix_PauseMusic();
    return;
  }
  // Only what the game had not paused itself goes on.
  for (int ch = 1; ch <= kNumChannels; ++ch) {
    const Channel& c = a.channels[ch];
    if (!c.busy || c.paused) continue;
    if (c.stream)
      Mix_ResumeMusic();
    else
      Mix_Resume(ch - 1);
  }
}

bool Audio::away() const { return impl_->away; }

}  // namespace pv
