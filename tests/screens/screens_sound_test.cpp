// The sound switches obeyed, and a shop replaced by another overlay giving back the music it paused
// once its video has ended.
// The game runs in this process so the silent mixer's record of what played can be read at chosen
// points of the script.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "core/startup.h"
#include "core/settings.h"
#include "platform/app.h"
#include "platform/runtime.h"
#include "platform/script.h"
#include "platform/services.h"

namespace {

std::vector<std::string> opsSince(const std::vector<pv::AudioRecord>& records, size_t from) {
  std::vector<std::string> out;
  for (size_t i = from; i < records.size(); ++i) {
    const auto& r = records[i];
    out.push_back(r.op == "play" ? "play " + r.sound + (r.loops == -1 ? " loop" : "") : r.op);
  }
  return out;
}

TEST(SoundSwitches, AreObeyedAndADiscardedShopResumesTheMusicItPaused) {
  const auto dir = std::filesystem::temp_directory_path() / ("pantovia_sound_" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  {
    auto& st = game::settings();
    st.reset();
    st.setDirectory(dir.string());
    st.load();
    st.set("sfx", nlohmann::json(0));
    st.set("music", nlohmann::json(1));
    // An earlier day's spin date: this start grants a free spin, whose message opens 500 ms in.
    st.set("player.lastrewarddate", nlohmann::json("112027"));
    st.reset();
  }
  std::map<std::string, std::vector<std::string>> captured;
  size_t mark = 0;
  pv::scriptRunner().addCommand("capture", "capture NAME",
                                [&](const std::vector<std::string>& args, const std::string&) {
                                  const auto& rec = pv::rt().audio.records();
                                  captured[args.empty() ? "" : args[0]] = opsSince(rec, mark);
                                  mark = rec.size();
                                  return std::string();
                                });
  const auto script = dir / "script.txt";
  std::ofstream(script) << "wait 50\ncapture start\n"
                           "tap 47 14\nwait 250\n"              // coin shop
                           "tap 100 115\nwait 50\nalert 1\n"    // video offer accepted: music paused
                           "wait 300\ncapture discard\n"   // the free-spin message replaced the shop
                           "wait 3200\ncapture adEnd\n"    // the video has ended
                           "tap 380 94\nwait 600\n"
                           "tap 453 293\nwait 600\ncapture quiet\n"  // effects off: taps are silent
                           "tap 320 160\nwait 100\ncapture musicOff\n"
                           "tap 320 160\nwait 100\ncapture musicOn\n"
                           "tap 320 106\nwait 100\ncapture sfxOn\n"   // the press came while off
                           "tap 320 106\nwait 100\ncapture sfxOff\n"  // the press came while on
                           "quit\n";
  std::vector<std::string> args = {"pantovia",     "--headless", "--script",   script.string(),
                                   "--save-dir",   dir.string(), "--platform", "ios",
                                   "--start-time", "2027-01-03T10:00:00"};
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  pv::appConfig().resourceDir = PANTOVIA_RESOURCES;
  pv::registerPlatformOptions();
  pv::registerServiceOptions();
  game::registerGameOptions();
  ASSERT_EQ(pv::runApp(static_cast<int>(argv.size()), argv.data(), [] { game::startup(); }), 0);

  using V = std::vector<std::string>;
  EXPECT_EQ(captured["start"], V({"play track_pv_menu.mp3 loop"}));
  EXPECT_EQ(captured["discard"], V({"pause"})) << "no music under the video";
  EXPECT_EQ(captured["adEnd"], V({"resume"}));
  EXPECT_EQ(captured["quiet"], V{});
  EXPECT_EQ(captured["musicOff"], V({"stop"}));
  EXPECT_EQ(captured["musicOn"], V({"play track_pv_menu.mp3 loop"}));
  EXPECT_EQ(captured["sfxOn"], V{});
  EXPECT_EQ(captured["sfxOff"], V({"play sfx_tap.mp3"}));
  std::filesystem::remove_all(dir);
}

}  // namespace
