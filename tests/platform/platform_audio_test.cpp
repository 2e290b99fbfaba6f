// The silent, recording mixer: channels stay busy for a sound's length on the virtual clock.
#include <gtest/gtest.h>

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
  }
  void TearDown() override {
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

TEST_F(AudioTest, AllChannelsBusyMeansNoChannel) {
  pv::Audio& a = pv::rt().audio;
  pv::SoundId tap = a.loadSound("sfx_tap.wav");
  for (int i = 1; i <= pv::kNumChannels; ++i) EXPECT_EQ(a.play(tap), i);
  EXPECT_EQ(a.findFreeChannel(), 0);
  EXPECT_EQ(a.play(tap), 0);
}

}  // namespace
