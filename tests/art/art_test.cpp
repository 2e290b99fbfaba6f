// The generated resources against the committed manifest, the sheet formats the game animates,
// the sounds it loads, and every resource file named in the game's sources.

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

const fs::path kRes = PANTOVIA_RESOURCE_DIR;
const fs::path kSrc = PANTOVIA_SOURCE_DIR;

std::string readFile(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

struct Entry {
  int w = 0, h = 0;
  std::string screen;
  int frames = 0, fw = 0, fh = 0;
};

std::map<std::string, Entry> parseManifest(const std::string& text) {
  std::map<std::string, Entry> out;
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream ls(line);
    std::string file, size, frames;
    Entry e;
    ls >> file >> size >> e.screen >> frames;
    std::sscanf(size.c_str(), "%dx%d", &e.w, &e.h);
    if (!frames.empty()) std::sscanf(frames.c_str(), "%d*%dx%d", &e.frames, &e.fw, &e.fh);
    out[file] = e;
  }
  return out;
}

const std::map<std::string, Entry>& manifest() {
  static const auto m = parseManifest(readFile(kRes / "manifest.txt"));
  return m;
}

// Width and height from a PNG's header; false when the file is no PNG.
bool pngSize(const fs::path& p, int& w, int& h) {
  std::string d = readFile(p);
  if (d.size() < 24 || d.compare(1, 3, "PNG") != 0 || d.compare(12, 4, "IHDR") != 0) return false;
  auto be32 = [&](size_t o) {
    return int(uint8_t(d[o])) << 24 | int(uint8_t(d[o + 1])) << 16 | int(uint8_t(d[o + 2])) << 8 | int(uint8_t(d[o + 3]));
  };
  w = be32(16);
  h = be32(20);
  return true;
}

std::string variant2x(const std::string& f) {
  auto dot = f.rfind('.');
  return f.substr(0, dot) + "_2x" + f.substr(dot);
}

TEST(ArtManifest, MatchesTheCommittedCopy) {
  std::string generated = readFile(kRes / "manifest.txt");
  ASSERT_FALSE(generated.empty()) << "no manifest in " << kRes;
  EXPECT_EQ(generated, readFile(kSrc / "tools/artgen/manifest.txt"))
      << "the art changed: review it, then run the art-manifest target to commit the new manifest";
}

TEST(ArtManifest, EveryPictureExistsAtBothSizes) {
  ASSERT_FALSE(manifest().empty());
  for (const auto& [file, e] : manifest()) {
    int w = 0, h = 0;
    ASSERT_TRUE(pngSize(kRes / file, w, h)) << file;
    EXPECT_EQ(w, e.w) << file;
    EXPECT_EQ(h, e.h) << file;
    ASSERT_TRUE(pngSize(kRes / variant2x(file), w, h)) << variant2x(file);
    EXPECT_EQ(w, 2 * e.w) << variant2x(file);
    EXPECT_EQ(h, 2 * e.h) << variant2x(file);
    if (e.frames > 0) {
      EXPECT_EQ(e.w, e.frames * e.fw) << file;
      EXPECT_EQ(e.h, e.fh) << file;
    }
  }
}

TEST(ArtSheets, CustomersAndPatienceBarHaveTheirFrames) {
  struct Sheet {
    std::string suffix;
    int frames;
  };
  const Sheet sheets[] = {{"walkIn", 10}, {"idle", 8},  {"impatient", 8},     {"react_happy", 6},
                          {"react_sad", 10}, {"talk", 10}, {"walkOut_happy", 10}, {"walkOut_sad", 10}};
  for (int n = 1; n <= 20; ++n)
    for (const Sheet& s : sheets) {
      std::string file = "art/spr_char" + std::to_string(n) + "_" + s.suffix + ".png";
      auto it = manifest().find(file);
      ASSERT_NE(it, manifest().end()) << file;
      EXPECT_EQ(it->second.frames, s.frames) << file;
      EXPECT_EQ(it->second.fw, 128) << file;
      EXPECT_EQ(it->second.fh, 160) << file;
    }
  auto bar = manifest().find("art/spr_patience_bar.png");
  ASSERT_NE(bar, manifest().end());
  EXPECT_EQ(bar->second.frames, 6);
  EXPECT_EQ(bar->second.fw, 10);
  EXPECT_EQ(bar->second.fh, 80);
}

class Sounds : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    ASSERT_EQ(SDL_Init(SDL_INIT_AUDIO), 0) << SDL_GetError();
    Mix_Init(MIX_INIT_MP3);
    // Mono 16-bit at the files' rate, so decoded chunks are plain sample arrays.
    ASSERT_EQ(Mix_OpenAudio(44100, AUDIO_S16SYS, 1, 1024), 0) << Mix_GetError();
  }
  static void TearDownTestSuite() {
    Mix_CloseAudio();
    Mix_Quit();
    SDL_Quit();
  }
  static std::vector<int16_t> decode(const fs::path& p) {
    std::vector<int16_t> out;
    Mix_Chunk* c = Mix_LoadWAV(p.c_str());
    if (!c) return out;
    auto* s = reinterpret_cast<const int16_t*>(c->abuf);
    out.assign(s, s + c->alen / 2);
    Mix_FreeChunk(c);
    return out;
  }
};

TEST_F(Sounds, DecodeWithTheirLengths) {
  struct Case {
    const char* file;
    double minSec, maxSec;
  };
  const Case cases[] = {{"sfx_tap.mp3", 0.02, 0.3},      {"sfx_coins.mp3", 0.3, 1.5},  {"sfx_error.mp3", 0.15, 0.8},
                        {"sfx_beverage.mp3", 0.5, 2.5},  {"sfx_sizzle.mp3", 0.5, 2.5}, {"sfx_wheelspin.mp3", 0.01, 0.15},
                        {"sfx_yay.mp3", 0.4, 2.0},       {"sfx_cheer.mp3", 1.0, 3.5},  {"sfx_tryagain.mp3", 0.8, 2.5},
                        {"track_pv_menu.mp3", 20, 40},   {"track_pv_game.mp3", 20, 40}};
  for (const Case& c : cases) {
    auto samples = decode(kRes / c.file);
    ASSERT_FALSE(samples.empty()) << c.file << ": " << Mix_GetError();
    double sec = samples.size() / 44100.0;
    EXPECT_GE(sec, c.minSec) << c.file;
    EXPECT_LE(sec, c.maxSec) << c.file;
    int peak = 0;
    for (int16_t v : samples) peak = std::max(peak, std::abs(int(v)));
    EXPECT_GT(peak, 3000) << c.file << " is nearly silent";
    if (std::string(c.file).rfind("track_", 0) == 0) {
      Mix_Music* m = Mix_LoadMUS((kRes / c.file).c_str());
      EXPECT_NE(m, nullptr) << c.file << ": " << Mix_GetError();
      if (m) Mix_FreeMusic(m);
    }
  }
}

// A music loop must keep its exact length through the encoder (no padding at the seam), and its
// last moments must lead into its first without a jump in level or a click.
TEST_F(Sounds, MusicLoopsJoinWithoutASeam) {
  for (const char* name : {"track_pv_menu", "track_pv_game"}) {
    auto mp3 = decode(kRes / (std::string(name) + ".mp3"));
    auto wav = decode(fs::path(PANTOVIA_WAV_DIR) / (std::string(name) + ".wav"));
    ASSERT_FALSE(mp3.empty()) << name;
    ASSERT_FALSE(wav.empty()) << name;
    EXPECT_NEAR(double(mp3.size()), double(wav.size()), 64) << name << ": the encoder padding reached the loop";
    const size_t n = mp3.size();
    // Read across the seam as the player hears it: the end, then the start again.
    auto at = [&](long i) { return double(mp3[size_t((i % long(n) + long(n)) % long(n))]); };
    auto rms = [&](long from, long len) {
      double s = 0;
      for (long i = from; i < from + len; ++i) s += at(i) * at(i);
      return std::sqrt(s / len);
    };
    const long win = 441;  // 10 ms
    EXPECT_GT(rms(0, win), 100) << name << " starts in silence";
    EXPECT_GT(rms(-win, win), 100) << name << " ends in silence";
    // The change of level at the seam is no larger than at the largest change inside the loop.
    auto change = [&](long p) {
      double before = std::max(1.0, rms(p - win, win)), after = std::max(1.0, rms(p, win));
      return std::max(before / after, after / before);
    };
    double inside = 0;
    for (long p = win; p + win < long(n); p += win / 2) inside = std::max(inside, change(p));
    EXPECT_LE(change(0), inside) << name;
    // No click: the step from the last sample to the first is an ordinary step of the waveform.
    std::vector<int> steps;
    for (size_t i = 1; i < n; ++i) steps.push_back(std::abs(int(mp3[i]) - int(mp3[i - 1])));
    std::nth_element(steps.begin(), steps.begin() + steps.size() * 99 / 100, steps.end());
    EXPECT_LE(std::abs(at(0) - at(-1)), steps[steps.size() * 99 / 100]) << name << " clicks at the seam";
  }
}

TEST(NotificationSound, IsAPcmCafFile) {
  std::string d = readFile(kRes / "alarm.caf");
  ASSERT_GE(d.size(), 68u);
  EXPECT_EQ(d.substr(0, 4), "caff");
  EXPECT_EQ(d.substr(8, 4), "desc");
  EXPECT_EQ(d.substr(28, 4), "lpcm");
  size_t data = d.find("data", 52);
  ASSERT_NE(data, std::string::npos);
  double seconds = (d.size() - (data + 16)) / 2.0 / 44100;
  EXPECT_GT(seconds, 0.3);
  EXPECT_LT(seconds, 5.0);
}

TEST(Resources, FontAndConfettiArePresent) {
  EXPECT_TRUE(fs::exists(kRes / "Ackbar.ttf") || fs::exists(kRes / "Ackbar.otf"));
  EXPECT_TRUE(fs::exists(kRes / "Ackbar-LICENSE.txt"));
  std::string confetti = readFile(kRes / "confetti.json");
  std::smatch m;
  ASSERT_TRUE(std::regex_search(confetti, m, std::regex("\"textureFileName\"\\s*:\\s*\"([^\"]+)\"")));
  EXPECT_TRUE(manifest().count(m[1].str())) << m[1].str();
}

// Every resource file that the game's sources name in one string literal must be generated. Names
// built at run time (a prefix plus a key) are checked by the tests of the screens that build them.
TEST(Resources, EveryFileNamedInTheCodeExists) {
  const std::regex literal("\"((art/[A-Za-z0-9_./-]+\\.png)|([A-Za-z0-9_]+\\.(mp3|caf|json)))\"");
  std::set<std::string> missing;
  int named = 0;
  for (const char* dir : {"core", "restaurants", "screens"}) {
    if (!fs::exists(kSrc / dir)) continue;
    for (const auto& e : fs::recursive_directory_iterator(kSrc / dir)) {
      auto ext = e.path().extension();
      if (ext != ".cpp" && ext != ".h") continue;
      std::string text = readFile(e.path());
      for (std::sregex_iterator it(text.begin(), text.end(), literal), end; it != end; ++it) {
        std::string file = (*it)[1].str();
        if (file == "settings.json") continue;  // the save file, written by the game itself
        ++named;
        bool known = file.rfind("art/", 0) == 0 ? manifest().count(file) > 0 : fs::exists(kRes / file);
        if (!known) missing.insert(file + " (" + e.path().lexically_relative(kSrc).string() + ")");
      }
    }
  }
  std::string list;
  for (const auto& m : missing) list += "\n  " + m;
  EXPECT_TRUE(missing.empty()) << missing.size() << " of " << named << " named files are not generated:" << list;
}

}  // namespace
