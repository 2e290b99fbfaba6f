// The silent, recording mixer: channels stay busy for a sound's length on the virtual clock.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "platform/log.h"
#include "platform/runtime.h"

namespace {

// Writes a mono 16-bit PCM WAV of `ms` milliseconds of silence.
void writeWav(const std::string& path, int ms) {
  const std::uint32_t rate = 22050, samples = rate * ms / 1000, dataBytes = samples * 2;
  std::ofstream f(path, std::ios::binary);
  auto u32 = [&](std::uint32_t v) { f.write(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [&](std::uint16_t v) { f.write(reinterpret_cast<const char*>(&v), 2); };
  f.write("RIFF", 4);
  u32(36 + dataBytes);
  f.write("WAVEfmt ", 8);
  u32(16);
  u16(1);
  u16(1);
  u32(rate);
  u32(rate * 2);
  u16(2);
  u16(16);
  f.write("data", 4);
  u32(dataBytes);
  std::vector<char> zeros(dataBytes, 0);
  f.write(zeros.data(), static_cast<std::streamsize>(zeros.size()));
}

class AudioTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = std::filesystem::temp_directory_path() / ("pv_audio_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    writeWav((dir / "sfx_tap.wav").string(), 500);
    pv::resetRuntime();
    pv::rt().resourceDir = dir.string();
    pv::rt().audio.open(true);
    pv::setAudioRecording(true);
  }
  void TearDown() override {
    pv::setAudioRecording(false);
    pv::resetRuntime();
    std::filesystem::remove_all(dir);
  }
  std::filesystem::path dir;
};

TEST_F(AudioTest, OneShotHoldsItsChannelForItsLength) {
  pv::Audio& a = pv::rt().audio;
  ASSERT_TRUE(a.silent());
  pv::SoundId tap = a.loadSound("sfx_tap.wav");
  EXPECT_NEAR(static_cast<double>(a.lengthMs(tap)), 500, 2);
  EXPECT_EQ(a.play(tap), 1);
  EXPECT_EQ(a.findFreeChannel(), 2);
  EXPECT_EQ(a.play(tap, 5), 5);
  pv::rt().advance(400);
  EXPECT_TRUE(a.isPlaying(1));
  pv::rt().advance(200);
  EXPECT_FALSE(a.isPlaying(1));
  EXPECT_FALSE(a.isPlaying(5));
  EXPECT_EQ(a.findFreeChannel(), 1);
}

TEST_F(AudioTest, LoopsForeverUntilStoppedAndPauseKeepsTheRest) {
  pv::Audio& a = pv::rt().audio;
  pv::SoundId track = a.loadSound("sfx_tap.wav");
  int music = a.play(track, 0, -1);
  int fx = a.play(track);
  pv::rt().advance(100);
  a.pause(fx);
  pv::rt().advance(10000);
  EXPECT_TRUE(a.isPlaying(music));
  EXPECT_TRUE(a.isPaused(fx));
  a.resume(fx);
  pv::rt().advance(300);
  EXPECT_TRUE(a.isPlaying(fx)) << "about 100 ms of the effect are left";
  pv::rt().advance(200);
  EXPECT_FALSE(a.isPlaying(fx));
  a.stop(music);
  EXPECT_FALSE(a.isPlaying(music));
  // "No channel" and idle channels are harmless.
  a.stop(0);
  a.pause(0);
  a.resume(17);
  a.stop(99);
  std::vector<std::string> ops;
  for (const pv::AudioRecord& r : a.records()) ops.push_back(r.op + " " + std::to_string(r.channel) + " " + std::to_string(r.loops));
  EXPECT_EQ(ops, (std::vector<std::string>{"play 1 -1", "play 2 0", "pause 2 0", "resume 2 0", "stop 1 -1"}));
  EXPECT_EQ(a.records().front().sound, "sfx_tap.wav");
  EXPECT_EQ(a.records()[2].timeMs, 100);
}

TEST_F(AudioTest, MissingFilePlaysNothingAndSaysSo) {
  std::vector<std::string> lines;
  pv::setPrintSink([&](const std::string& l) { lines.push_back(l); });
  pv::SoundId none = pv::rt().audio.loadSound("sfx_missing.mp3");
  pv::setPrintSink(nullptr);
  EXPECT_NE(none, 0);
  EXPECT_EQ(pv::rt().audio.play(none), 0);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].rfind("Couldn't load sound: sfx_missing.mp3", 0), 0u);
  EXPECT_TRUE(pv::rt().audio.records().empty());
}

TEST_F(AudioTest, NothingIsRecordedUnlessAsked) {
  // A long session must not keep a log of every sound it ever played.
  pv::setAudioRecording(false);
  pv::Audio& a = pv::rt().audio;
  pv::SoundId tap = a.loadSound("sfx_tap.wav");
  int ch = a.play(tap, 0, -1);
  a.pause(ch);
  a.resume(ch);
  a.stop(ch);
  EXPECT_TRUE(a.records().empty());
  EXPECT_FALSE(a.isPlaying(ch));
  pv::setAudioRecording(true);
  a.play(tap);
  ASSERT_EQ(a.records().size(), 1u);
  EXPECT_EQ(a.records()[0].op, "play");
}

TEST_F(AudioTest, OneStreamAtATime) {
  // The mixer plays one music stream: starting a second frees the first one's channel.
  pv::Audio& a = pv::rt().audio;
  pv::SoundId menu = a.loadStream("sfx_tap.wav");
  writeWav((dir / "track.wav").string(), 300);
  pv::SoundId game = a.loadStream("track.wav");
  pv::SoundId fx = a.loadSound("track.wav");
  EXPECT_NE(game, fx) << "a stream and an effect of one file are two sounds";
  int first = a.play(menu, 0, -1);
  int second = a.play(game, 0, -1);
  EXPECT_NE(first, second);
  EXPECT_FALSE(a.isPlaying(first));
  EXPECT_TRUE(a.isPlaying(second));
  EXPECT_EQ(a.lengthMs(game), 300);
  EXPECT_EQ(a.play(fx, second), second) << "an effect on the stream's channel replaces it";
  pv::rt().advance(400);
  EXPECT_FALSE(a.isPlaying(second));
}

TEST_F(AudioTest, OnADeviceMusicStreamsAndEffectsDecodeWhenPlayed) {
  // SDL's dummy driver is a device here: the mixer really plays, on its own thread.
  pv::Audio& a = pv::rt().audio;
  SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
  ASSERT_TRUE(a.open(false));
  ASSERT_FALSE(a.silent());
  writeWav((dir / "track.wav").string(), 2000);
  pv::SoundId track = a.loadStream("track.wav");
  pv::SoundId tap = a.loadSound("sfx_tap.wav");
  EXPECT_EQ(a.lengthMs(track), 2000);
  int music = a.play(track, 3, -1);
  ASSERT_EQ(music, 3);
  EXPECT_TRUE(a.isPlaying(3));
  EXPECT_EQ(a.findFreeChannel(), 1);
  int fx = a.play(tap);
  EXPECT_EQ(fx, 1);
  a.pause(music);
  EXPECT_TRUE(a.isPaused(music));
  EXPECT_FALSE(a.isPlaying(music));
  a.resume(music);
  EXPECT_TRUE(a.isPlaying(music));
  a.stop(music);
  a.stop(fx);
  EXPECT_FALSE(a.isPlaying(music));
  EXPECT_FALSE(a.isPlaying(fx));
  // A file that turns out undecodable only at its first play plays nothing, and says so once.
  std::vector<std::string> lines;
  pv::setPrintSink([&](const std::string& l) { lines.push_back(l); });
  {
    std::ofstream bad(dir / "bad.wav", std::ios::binary);
    bad << "RIFF\x24\0\0\0WAVEfmt \x10\0\0\0\x09\0\x01\0\x22\x56\0\0\x44\xac\0\0\x02\0\x10\0data\x10\0\0\0";
    bad << std::string(16, '\0');
  }
  pv::SoundId bad = a.loadSound("bad.wav");
  EXPECT_EQ(a.play(bad), 0);
  EXPECT_EQ(a.play(bad), 0);
  pv::setPrintSink(nullptr);
  EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [](const std::string& l) {
              return l.rfind("Couldn't load sound: bad.wav", 0) == 0;
            }),
            1);
  a.close();
}

TEST_F(AudioTest, ADeviceOpenedInTheBackgroundTakesOverThePlayingMusic) {
  pv::Audio& a = pv::rt().audio;
  SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
  a.openInBackground();
  writeWav((dir / "track.wav").string(), 2000);
  pv::SoundId track = a.loadStream("track.wav");
  pv::SoundId tap = a.loadSound("sfx_tap.wav");
  // Silent until the device is there: the music's channel is kept all the same.
  int music = a.play(track, 2, -1);
  int fx = a.play(tap);
  ASSERT_EQ(music, 2);
  for (int i = 0; i < 5000 && a.silent(); ++i) {
    pv::rt().frame();
    if (a.silent()) ::usleep(1000);
  }
  ASSERT_FALSE(a.silent());
  EXPECT_TRUE(a.isPlaying(music));
  EXPECT_FALSE(a.isPlaying(fx)) << "an effect under way is not caught up";
  a.stop(music);
  EXPECT_FALSE(a.isPlaying(music));
  a.close();
}

// While the app is away the device holds every sound where it is: an effect and the music go on
// at the return, and what the game paused itself stays paused.
TEST_F(AudioTest, AwayHoldsTheDeviceAndKeepsTheGamesOwnPauses) {
  pv::Audio& a = pv::rt().audio;
  SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
  ASSERT_TRUE(a.open(false)) << "the dummy audio driver opens a device";
  writeWav((dir / "track.wav").string(), 2000);
  pv::SoundId track = a.loadStream("track.wav");
  pv::SoundId tap = a.loadSound("sfx_tap.wav");  // 500 ms
  int music = a.play(track, 1, -1);
  int fx = a.play(tap);
  int held = a.play(tap);
  a.pause(held);
  pv::rt().setAway(true);
  // Longer than the effect: played on, it would be over.
  ::usleep(900 * 1000);
  pv::rt().passAway(900);
  EXPECT_TRUE(a.isPlaying(fx));
  EXPECT_TRUE(a.isPlaying(music));
  EXPECT_TRUE(a.isPaused(held));
  a.resume(held);  // the game may resume its own pause while away: it is still held
  a.pause(held);
  pv::rt().setAway(false);
  EXPECT_TRUE(a.isPlaying(fx)) << "the effect goes on where it stood";
  EXPECT_TRUE(a.isPlaying(music));
  EXPECT_TRUE(a.isPaused(held)) << "the game's own pause is kept";
  std::vector<std::string> ops;
  for (const pv::AudioRecord& r : a.records())
    if (r.channel == 0) ops.push_back(r.op);
  EXPECT_EQ(ops, (std::vector<std::string>{"away", "back"}));
  a.close();
}

TEST_F(AudioTest, AllChannelsBusyMeansNoChannel) {
  pv::Audio& a = pv::rt().audio;
  pv::SoundId tap = a.loadSound("sfx_tap.wav");
  for (int i = 1; i <= pv::kNumChannels; ++i) EXPECT_EQ(a.play(tap), i);
  EXPECT_EQ(a.findFreeChannel(), 0);
  EXPECT_EQ(a.play(tap), 0);
}

}  // namespace
