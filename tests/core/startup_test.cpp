// The real program, headless: start-up order, first start, sound switches, migration, --dump-save.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/settings.h"
#include "test_support.h"

namespace {

using coretest::findLine;
using nlohmann::json;

// Starts the game program in a process of its own on a temporary save folder, then judges it by
// its exit status, its printed lines and the save it leaves. Most tests write a save, play a short
// script and read the result back through the program's own --dump-save, which this helper runs
// and parses. The order of printed lines stands for the order of start-up steps. One test also
// holds the folder from this process, to act as a game already running.
json dump(const std::string& dir, int* status = nullptr) {
  auto r = coretest::runGame({"--dump-save", dir});
  if (status) *status = r.status;
  // Cuts off the program's own messages, which start with its name on a new line and would spoil
  // the JSON. When there are none, find gives npos and the whole output is kept.
  std::string out = r.out.substr(0, r.out.find("\npantovia:"));
  // With exceptions turned off, text that doesn't parse gives a discarded value, which equals none
  // of the expected objects, so the calling test fails on its comparison.
  return json::parse(out, nullptr, false);
}

TEST(Startup, FirstStartRunsInOrderAndSavesOnlyTheDateAndSwitches) {
  coretest::TempDir dir;
  auto r = coretest::playHeadless(dir.path(), "wait 200\n");
  ASSERT_EQ(r.status, 0) << r.out;
  const char* order[] = {"TEST\t", "isOnline\t", "Couldn't load settings: ", "load data", "-------",
                         "UPGARDECHECK\tNO UPGRADES", "ACHIEVEMENTSCHECK\tNO ACHIEVEMENTS", "load scene"};
  int at = 0;
  for (const char* line : order) {
    int found = findLine(r.lines, line, at);
    ASSERT_GE(found, 0) << "missing or out of order: " << line << "\n" << r.out;
    // The next search starts after the line just found, so a line that appears too early counts as
    // missing.
    at = found + 1;
  }
  // The ad start-up belongs to the platform run of the next test, and a first start has no stored
  // variables to find.
  EXPECT_EQ(findLine(r.lines, "InitInterstitial"), -1);
  EXPECT_EQ(findLine(r.lines, "new variables found"), -1);
  int status = -1;
  // The comparison is exact, so a key that start-up began to save without being asked would fail
  // here.
  EXPECT_EQ(dump(dir.path(), &status), (json{{"music", 1}, {"player.lastrewarddate", "132027"}, {"sfx", 1}}));
  EXPECT_EQ(status, 0);
}

TEST(Startup, LaunchNotificationAndPlatformServicesComeFirst) {
  coretest::TempDir dir;
  auto r = coretest::playHeadless(dir.path(), "alert 1\nwait 100\n",
                                  {"--platform", "android", "--launch-notification", "Free spin!"});
  ASSERT_EQ(r.status, 0) << r.out;
  // An alert at launch has the title "App Title", while one that arrives during play has
  // "Pantovia", as the next test expects.
  int alert = findLine(r.lines, "ALERT App Title | Free spin! | OK");
  int test = findLine(r.lines, "TEST\tAndroid");
  int ads = findLine(r.lines, "InitInterstitial");
  int online = findLine(r.lines, "isOnline\t");
  ASSERT_GE(alert, 0) << r.out;
  // The four positions are compared as a chain: alert, platform, ads, then the online check.
  EXPECT_LT(alert, test);
  EXPECT_LT(test, ads);
  EXPECT_LT(ads, online);
}

TEST(Startup, NotificationsWhileRunningAndAfterSuspend) {
  struct Case { const char* script; const char* alert; };
  // Only the local notification is shown as an alert. The remote one, and a suspend and resume
  // without any, must leave no such line.
  const Case cases[] = {
      {"wait 100\nnotify local Spin now\nwait 100\nalert 1\n", "ALERT Pantovia | Spin now | OK"},
      {"wait 100\nnotify remote Pushed\nwait 100\n", nullptr},
      {"wait 100\nsuspend\nwait 100\nresume\nwait 100\n", nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.script);
    coretest::TempDir dir;
    auto r = coretest::playHeadless(dir.path(), c.script);
    ASSERT_EQ(r.status, 0) << r.out;
    // Matches any alert with this title, so the rows without an expected text also catch an alert
    // with unexpected wording.
    EXPECT_EQ(findLine(r.lines, "ALERT Pantovia | ") >= 0, c.alert != nullptr) << r.out;
    if (c.alert) {
      EXPECT_GE(findLine(r.lines, c.alert), 0) << r.out;
    }
  }
}

TEST(Startup, ProbeDecidesIsOnline) {
  // A loopback listener the probe can reach; nothing leaves this machine.
  int srv = socket(AF_INET, SOCK_STREAM, 0);
  ASSERT_GE(srv, 0);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // The port in addr is still zero, so the system picks a free one and the test can't clash with
  // another service. getsockname then reads back which port it was.
  ASSERT_EQ(bind(srv, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
  // Nothing here calls accept: once the socket listens, the system completes connections by itself
  // and holds up to the backlog, which is enough for a probe that only needs to connect.
  ASSERT_EQ(listen(srv, 8), 0);
  socklen_t len = sizeof addr;
  getsockname(srv, reinterpret_cast<sockaddr*>(&addr), &len);
  const std::string port = std::to_string(ntohs(addr.sin_port));

  struct Case { std::vector<std::string> opts; const char* line; };
  // Both rows probe the same reachable port, so the false in the second can come only from
  // --offline.
  const Case cases[] = {
      {{"--probe-host", "127.0.0.1", "--probe-port", port}, "isOnline\ttrue"},
      {{"--probe-host", "127.0.0.1", "--probe-port", port, "--offline"}, "isOnline\tfalse"},
  };
  for (const auto& c : cases) {
    coretest::TempDir dir;
    auto r = coretest::playHeadless(dir.path(), "wait 50\n", c.opts);
    EXPECT_GE(findLine(r.lines, c.line), 0) << r.out;
  }
  close(srv);
}

TEST(Startup, SoundSwitchesFromTheStore) {
  struct Case { const char* what; json stored; json expected; };
  // sfx decides for both switches. If it is missing or not a number, both are saved as 1, even
  // over a stored music of 0; if it is usable, nothing is rewritten, so the text "0" stays a text
  // and a missing music stays missing.
  const Case cases[] = {
      {"both stored", {{"sfx", 0}, {"music", 1}}, {{"sfx", 0}, {"music", 1}}},
      {"music absent stays absent", {{"sfx", 1}}, {{"sfx", 1}}},
      {"sfx absent: both saved as 1", {{"music", 0}}, {{"sfx", 1}, {"music", 1}}},
      {"sfx as a number text", {{"sfx", "0"}, {"music", 0}}, {{"sfx", "0"}, {"music", 0}}},
      {"sfx not a number", {{"sfx", "loud"}, {"music", 0}}, {{"sfx", 1}, {"music", 1}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    coretest::TempDir dir;
    json store = c.stored;
    // Stored beforehand and expected unchanged, so the rows differ in nothing but the switches.
    store["player.lastrewarddate"] = "132027";
    coretest::writeSave(dir.path(), store);
    auto r = coretest::playHeadless(dir.path(), "wait 50\n");
    ASSERT_EQ(r.status, 0) << r.out;
    json saved = dump(dir.path());
    json expected = c.expected;
    expected["player.lastrewarddate"] = "132027";
    EXPECT_EQ(saved, expected);
  }
}

TEST(Startup, OlderSaveIsMigratedAndReadAsNewNextTime) {
  coretest::TempDir dir;
  // The older form keeps one flat key per value, with the restaurant and level numbers inside the
  // key's name.
  coretest::writeSave(dir.path(), {{"player.resto[1].totalCash", 250},
                                   {"player.resto[1].maxLevelReached", 4},
                                   {"player.resto[1].level[1].starsEarned", 3},
                                   {"player.resto[1].level[2].starsEarned", 2},
                                   {"player.resto[1].level[3].starsEarned", 1},
                                   {"player.resto[1].level[4].starsEarned", 1},
                                   {"player.totalcash", 1200},
                                   {"sfx", 1},
                                   {"music", 0}});
  auto first = coretest::playHeadless(dir.path(), "wait 50\n");
  EXPECT_GE(findLine(first.lines, "deprecated variables found"), 0) << first.out;
  json saved = dump(dir.path());
  ASSERT_TRUE(saved["resto"].is_array());
  ASSERT_EQ(saved["resto"].size(), 7u);
  // Restaurant 1 of the old keys becomes index 0 of the list, while levels keep their numbers as
  // text keys, so level 2 is still found under "2".
  EXPECT_EQ(saved["resto"][0]["totalCash"], 250);
  EXPECT_EQ(saved["resto"][0]["level"]["2"]["starsEarned"], 2);
  EXPECT_EQ(saved["resto"][0]["level"].size(), 4u);
  // The old save held nothing for the second restaurant, so its entry and name must come from the
  // migration filling up all seven.
  EXPECT_EQ(saved["resto"][1]["name"], "italian");
  EXPECT_EQ(saved["player.totalcash"], 1200);
  EXPECT_EQ(saved["music"], 0);
  // The first run must have saved the new form; otherwise this one would find the old keys and
  // migrate again.
  auto second = coretest::playHeadless(dir.path(), "wait 50\n");
  EXPECT_GE(findLine(second.lines, "new variables found"), 0) << second.out;
  EXPECT_EQ(findLine(second.lines, "deprecated variables found"), -1);
}

TEST(Startup, DamagedSaveIsKeptAsideAndTheGameStarts) {
  coretest::TempDir dir;
  coretest::writeFile(dir.file("settings.json"), "this is not a save file at all, but it is someone's profile");
  auto r = coretest::playHeadless(dir.path(), "wait 50\n");
  ASSERT_EQ(r.status, 0) << r.out;
  EXPECT_GE(findLine(r.lines, "Loaded settings"), 0);
  EXPECT_GE(findLine(r.lines, "Unreadable settings kept as"), 0);
  EXPECT_EQ(coretest::readFile(dir.file("settings.json.bad")),
            "this is not a save file at all, but it is someone's profile");
  // The dump reads the file now in the save's place, which shows that a new profile was written
  // there after the old one was moved.
  EXPECT_EQ(dump(dir.path())["sfx"], 1);
}

// Something in the save's place that is no file to read: never opened where that could block or
// never end, it is kept aside as an unreadable save is (a link is moved, not what it points at),
// the game says so and starts a new profile.
TEST(Startup, OddThingsInTheSavesPlaceAreKeptAsideUnreadAndANewProfileStarts) {
  namespace fs = std::filesystem;
  coretest::TempDir elsewhere;
  fs::create_directory(elsewhere.file("folder"));
  coretest::writeFile(elsewhere.file("folder/inside"), "someone's file");
  // Nothing ever writes to this pipe, so opening it for reading in the ordinary way would wait for
  // ever.
  ASSERT_EQ(::mkfifo(elsewhere.file("pipe").c_str(), 0600), 0);
  struct Case {
    const char* name;
    std::function<void(const std::string& save)> make;
    // What the kept-aside name must hold.
    std::function<bool(const std::string& kept)> kept;
  };
  auto linkTo = [](std::string target) {
    // The target is captured by value because the returned function runs long after linkTo has
    // returned.
    return [target](const std::string& save) { fs::create_symlink(target, save); };
  };
  auto linkKept = [](std::string target) {
    // Looks at the link itself and where it points, so a copy of the target under the kept name
    // would not pass.
    return [target](const std::string& kept) { return fs::is_symlink(kept) && fs::read_symlink(kept) == target; };
  };
  // 16 times 1024 times 1024 is 16777216; one byte more is the smallest size over the limit.
  const std::size_t tooLarge = 16u * 1024 * 1024 + 1;
  const Case cases[] = {
      {"a FIFO", [](const std::string& save) { ASSERT_EQ(::mkfifo(save.c_str(), 0600), 0); },
       [](const std::string& kept) { return fs::is_fifo(fs::symlink_status(kept)); }},
      {"a link to a FIFO", linkTo(elsewhere.file("pipe")), linkKept(elsewhere.file("pipe"))},
      {"a link to /dev/zero", linkTo("/dev/zero"), linkKept("/dev/zero")},
      {"a folder", [](const std::string& save) { fs::create_directory(save); },
       [](const std::string& kept) { return fs::is_directory(fs::symlink_status(kept)); }},
      {"a link to a folder", linkTo(elsewhere.file("folder")), linkKept(elsewhere.file("folder"))},
      {"a file over 16 MB", [&](const std::string& save) { coretest::writeFile(save, std::string(tooLarge, 'x')); },
       [&](const std::string& kept) { return fs::is_regular_file(kept) && fs::file_size(kept) == tooLarge; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    coretest::TempDir dir;
    const std::string save = dir.file("settings.json");
    c.make(save);
    auto r = coretest::playHeadless(dir.path(), "wait 50\n", {}, 60);
    EXPECT_EQ(r.status, 0) << r.out;
    // A run that hung or ran out of memory leaves nothing further to look at.
    if (r.status != 0) continue;
    // The line must name the save's own path, followed by a reason.
    EXPECT_GE(findLine(r.lines, "Couldn't load settings: " + save + ": "), 0) << r.out;
    EXPECT_GE(findLine(r.lines, "Unreadable settings kept as " + save + ".bad"), 0) << r.out;
    EXPECT_TRUE(c.kept(save + ".bad"));
    EXPECT_EQ(dump(dir.path())["sfx"], 1) << "a new profile is saved in its place";
  }
  // What the links pointed at is as it was.
  EXPECT_EQ(coretest::readFile(elsewhere.file("folder/inside")), "someone's file");
  EXPECT_TRUE(fs::is_fifo(elsewhere.file("pipe")));
  // The save folder's links led here, so a stray file or a missing entry would mean the game had
  // worked on the target and not on the link.
  EXPECT_EQ(coretest::listDir(elsewhere.path()), (std::vector<std::string>{"folder", "pipe"}));
}

TEST(Startup, ASecondGameOnTheSameSaveFolderSaysSoAndWritesNothing) {
  coretest::TempDir dir;
  coretest::writeSave(dir.path(), {{"player.totalcash", 777}, {"player.lastrewarddate", "132027"}});
  const std::string before = coretest::readFile(dir.file("settings.json"));
  // The first game: the store of this process holds the folder.
  game::settings().reset();
  game::settings().setDirectory(dir.path());
  game::settings().load();
  // The second one makes a new profile's saves (sound switches) and plays a little.
  auto r = coretest::playHeadless(dir.path(), "wait 1000\ntap 87 208\nwait 600\n");
  // Released before the assertions, because a failing ASSERT returns at once and would leave the
  // folder held for later tests.
  game::settings().reset();
  ASSERT_EQ(r.status, 0) << r.out;
  EXPECT_GE(findLine(r.lines, "Save folder " + dir.path() + " is in use by another Pantovia: this run will not save"), 0)
      << r.out;
  EXPECT_GE(findLine(r.lines, "player.totalcash\t777"), 0) << "it still reads the profile";
  // Padding is random, so equal bytes mean that the second game didn't even save the same values
  // again.
  EXPECT_EQ(coretest::readFile(dir.file("settings.json")), before);
  EXPECT_EQ(coretest::listDir(dir.path()), (std::vector<std::string>{"run.script", "settings.json"}));
}

TEST(Startup, DumpSaveOfAMissingOrDamagedFileFails) {
  coretest::TempDir dir;
  int status = 0;
  // An empty object and not a discarded value: the program still prints valid JSON when it has no
  // save to show, and reports the failure through its status of 1.
  EXPECT_EQ(dump(dir.path(), &status), json::object());
  EXPECT_EQ(status, 1);
  coretest::writeFile(dir.file("settings.json"), "xx");
  EXPECT_EQ(dump(dir.path(), &status), json::object());
  EXPECT_EQ(status, 1);
}

}  // namespace
