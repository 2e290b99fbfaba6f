// Header counters of an edited save: whatever the stored count, what is drawn fits its panel. The
// game runs in this process so the drawn texts can be read.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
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

// Starts the game in this process on a save with huge counts and checks that the header shows
// capped texts while the save keeps the full numbers. The test writes the save, registers a script
// command that snapshots the drawn texts, runs the app on a script and then decodes the save file.
// This helper gathers the strings of a group's whole subtree in child order, whether or not they
// are visible.
void collectTexts(const pv::Group& g, std::vector<std::string>& out) {
  for (const auto& child : g.children()) {
    if (auto* t = dynamic_cast<const pv::Text*>(child.get())) out.push_back(t->text());
    if (auto* sub = dynamic_cast<const pv::Group*>(child.get())) collectTexts(*sub, out);
  }
}

TEST(HeaderCounters, HugeStoredCountsAreDrawnCappedAndStayStored) {
  const auto dir = std::filesystem::temp_directory_path() / ("pantovia_header_" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  const long long huge = 9007199254740992;  // 2^53, the largest count a save holds exactly
  {
    auto& st = game::settings();
    // The settings object is shared by the whole process, so it is reset before the save is
    // prepared and again afterwards; the game then loads the save from the directory given on its
    // command line.
    st.reset();
    st.setDirectory(dir.string());
    st.load();
    st.set("player.totalcash", nlohmann::json(huge));
    st.set("player.totalgems", nlohmann::json(huge));
    st.set("player.xp", nlohmann::json(huge));
    st.set("player.level", nlohmann::json(1000000));
    // The same day as the start time below, so no daily free-spin message opens over the map.
    st.set("player.lastrewarddate", nlohmann::json("132027"));
    st.reset();
  }
  // The texts of the scene (the map) and of the overlay, at each "texts" line.
  std::vector<std::vector<std::string>> scene, overlay;
  pv::scriptRunner().addCommand("texts", "texts", [&](const std::vector<std::string>&, const std::string&) {
    // Each "texts" line adds one entry to both lists, so index 0 is the map and index 1 the
    // upgrade shop.
    collectTexts(pv::rt().stage.sceneLayer(), scene.emplace_back());
    collectTexts(pv::rt().stage.overlayLayer(), overlay.emplace_back());
    return std::string();
  });
  const auto script = dir / "script.txt";
  std::ofstream(script) << "wait 1000\ntexts\n"                              // the map's header
                           "tap 87 208\nwait 600\ntap 240 275\nwait 1000\n"  // card, chooser
                           "tap 240 275\nwait 800\ntexts\nquit\n";          // the upgrade shop's balance
  std::vector<std::string> args = {"pantovia",   "--headless",  "--script",     script.string(),
                                   "--save-dir", dir.string(), "--start-time", "2027-01-03T10:00:00"};
  std::vector<char*> argv;
  // The pointers go into the strings of args, which must stay unchanged until runApp returns.
  for (auto& a : args) argv.push_back(a.data());
  pv::appConfig().resourceDir = PANTOVIA_RESOURCES;
  // The options are registered before runApp is handed the command line that uses them.
  pv::registerPlatformOptions();
  pv::registerServiceOptions();
  game::registerGameOptions();
  ASSERT_EQ(pv::runApp(static_cast<int>(argv.size()), argv.data(), [] { game::startup(); }), 0);

  // Stops here unless both snapshots were taken, since the checks below index them.
  ASSERT_EQ(scene.size(), 2u);
  auto count = [](const std::vector<std::string>& texts, const std::string& t) {
    return std::count(texts.begin(), texts.end(), t);
  };
  // Coins and gems share one cap on the map, hence two equal texts; in the shop the gem panel is
  // capped one digit shorter.
  EXPECT_EQ(count(scene[0], "9999999+"), 2) << "coins and gems on the map";
  EXPECT_EQ(count(scene[0], "99999+"), 1) << "experience";
  EXPECT_EQ(count(scene[0], "999+"), 1) << "level";
  EXPECT_EQ(count(overlay[1], "9999999+"), 1) << "coins of the shop's balance panel";
  EXPECT_EQ(count(overlay[1], "999999+"), 1) << "gems of the shop's balance panel";
  // Looks through both layers of both snapshots, so a full number drawn anywhere else fails too.
  for (const auto* layer : {&scene, &overlay})
    for (const auto& texts : *layer)
      for (const auto& t : texts) EXPECT_EQ(t.find(std::to_string(huge)), std::string::npos) << t;
  nlohmann::json saved;
  std::string why;
  ASSERT_TRUE(game::decodeSaveFile((dir / "settings.json").string(), saved, why)) << why;
  // The cap belongs to the drawing alone: after a whole run the file still holds the stored
  // values.
  EXPECT_EQ(saved["player.totalcash"], huge);
  EXPECT_EQ(saved["player.level"], 1000000);
  std::filesystem::remove_all(dir);
}

}  // namespace
