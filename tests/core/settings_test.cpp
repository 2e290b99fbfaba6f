// The save store: round trips, reference semantics, damaged files, atomic and failed writes.
#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>

#include <gtest/gtest.h>

#include "core/scramble.h"
#include "core/settings.h"
#include "platform/app.h"
#include "platform/log.h"
#include "platform/chrome.h"
#include "platform/runtime.h"
#include "test_support.h"

namespace {

using nlohmann::json;
using game::settings;

// Runs the store that settings() shares across the process against a fresh temporary folder for
// each test, and judges it by three things: the values in memory, the files left in the folder and
// the lines it prints. A typical test loads, sets values, which saves at once unless a group is
// open, and then reloads to see what reached the disk. Since the store outlives each test, it is
// reset on both sides of it. The last test stands apart from the fixture and checks how the
// default save folder is chosen.
class StoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    settings().reset();
    settings().setWritesEnabled(true);
    settings().setDirectory(dir.path());
    pv::setPrintSink([this](const std::string& line) { lines.push_back(line); });
  }
  void TearDown() override {
    // The sink holds a pointer to this fixture, so it must be gone before the fixture is
    // destroyed. The store is reset here too, while the folder still exists, because the dir
    // member is removed only after TearDown.
    pv::setPrintSink(nullptr);
    settings().reset();
    // A failed save's alert would otherwise wait for the next test.
    while (pv::alertShowing()) pv::answerAlert(1);
  }
  // Forgets the store and loads it again from the file.
  json reload() {
    // Reset drops the values but keeps the directory, so load reads the same folder again. Without
    // the reset, a test would compare memory with itself and not with the file.
    settings().reset();
    settings().load();
    return settings().snapshot();
  }
  bool printed(const std::string& prefix) const {
    // Searching backwards from position 0 can match only at the start of the line, so this is a
    // prefix test.
    for (const auto& l : lines)
      if (l.rfind(prefix, 0) == 0) return true;
    return false;
  }
  coretest::TempDir dir;
  std::vector<std::string> lines;
};

TEST_F(StoreTest, NothingBeforeLoadAndForAbsentKeys) {
  EXPECT_EQ(settings().get("player.totalcash"), nullptr);
  settings().load();
  // A missing file and a damaged one are told apart by what is printed: only the damaged one also
  // reports "Loaded settings", as the damaged file test expects.
  EXPECT_TRUE(printed("Couldn't load settings: "));
  EXPECT_FALSE(printed("Loaded settings"));
  EXPECT_EQ(settings().get("player.totalcash"), nullptr);
  EXPECT_EQ(settings().getTable("resto"), nullptr);
}

TEST_F(StoreTest, RoundTripOfEveryKindOfValue) {
  settings().load();
  json resto = json::array();
  // Stars follow i % 4, so they cover 0 to 3. The third entry, at index 2, has i = 3 and therefore
  // 3 stars, which is checked after the reload.
  for (int i = 1; i <= 7; ++i)
    resto.push_back({{"name", "r" + std::to_string(i)}, {"level", {{"1", {{"starsEarned", i % 4}}}}}});
  settings().set("resto", std::make_shared<json>(resto));
  settings().set("player.totalcash", json(1234));
  settings().set("player.lastrewarddate", json("132027"));
  settings().set("flag", json(true));
  settings().set("ratio", json(0.25));
  // Tab, newline, code 127 and the two bytes of the accented letter all lie outside the range 32
  // to 126 that the scramble's ring covers, so they survive only if the JSON text escapes them
  // first.
  settings().set("odd text", json("tab\there \"quoted\" caf\xc3\xa9 del\x7f nl\n"));
  json before = settings().snapshot();
  std::string file1 = coretest::readFile(dir.file("settings.json"));

  // The file's text holds only printable codes, however odd the stored texts are.
  std::string text = game::unscrambleText(file1, game::scrambleKey);
  for (char c : text) ASSERT_TRUE(c >= 32 && c <= 126) << static_cast<int>(static_cast<unsigned char>(c));

  json after = reload();
  EXPECT_EQ(after, before);
  ASSERT_TRUE(after["resto"].is_array());
  ASSERT_EQ(after["resto"].size(), 7u);
  EXPECT_EQ(after["resto"][3]["name"], "r4");
  EXPECT_EQ(after["resto"][2]["level"]["1"]["starsEarned"], 3);

  // Saving the same store again gives another file with the same contents.
  settings().set("player.totalcash", json(1234));
  std::string file2 = coretest::readFile(dir.file("settings.json"));
  EXPECT_NE(file1, file2);
  EXPECT_EQ(reload(), before);
}

TEST_F(StoreTest, TablesAreHeldByReferenceNumbersByValue) {
  settings().load();
  auto upgrades = std::make_shared<json>(json{{"resto1", {{"patties", 1}}}});
  settings().set("player.upgrades", upgrades);
  json cash = 100;
  settings().set("player.totalcash", cash);
  // Compares the shared pointers and not the contents: getTable must hand back the object that was
  // stored, so that later changes through either are seen by both.
  EXPECT_EQ(settings().getTable("player.upgrades"), upgrades);  // the very table

  (*upgrades)["resto1"]["patties"] = 3;  // changed in memory only
  cash = 999;                            // likewise
  // Each save writes the whole store, so this one also carries the 3 patties changed through the
  // shared table. The cash stays at 100 because set was given a copy of that number.
  settings().set("sfx", json(1));        // a save of another key

  json loaded = reload();
  EXPECT_EQ(loaded["player.upgrades"]["resto1"]["patties"], 3);
  EXPECT_EQ(loaded["player.totalcash"], 100);
}

TEST_F(StoreTest, DamagedFilesLoadEmptyAndAreKeptAside) {
  struct Case { const char* what; std::string content; };
  pv::Random rng;
  auto scrambled = [&](const std::string& text) { return game::scrambleText(text, game::scrambleKey, rng); };
  // The rows fail at different stages. Some leave no text once the padding is dropped, some leave
  // text that doesn't parse, and the list, text and number are valid JSON but not the object a
  // store needs. The deep nesting is balanced, so it is its depth of 100000 that must be refused
  // without exhausting the stack.
  const Case cases[] = {
      {"empty", ""},
      {"only padding", std::string(static_cast<std::size_t>(game::scrambleKey.n), 'x')},
      {"padding plus one", std::string(static_cast<std::size_t>(game::scrambleKey.n) + 1, 'x')},
      {"garbage", "\x01\x02\xff\xfe not a save at all \n\t"},
      {"truncated", scrambled(R"({"player.totalcash":500,"resto":[{"name":"bur)")},
      {"a list", scrambled("[1,2,3]")},
      {"a text", scrambled("\"hello\"")},
      {"a number", scrambled("42")},
      {"deep nesting", scrambled("{\"a\":" + std::string(100000, '[') + std::string(100000, ']') + "}")},
      {"trailing junk", scrambled(R"({"a":1} extra)")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    lines.clear();
    // Frees the first kept-aside name for the next row; otherwise its file would go to a numbered
    // name and the check below would read the previous row's content.
    std::filesystem::remove(dir.file("settings.json.bad"));
    coretest::writeFile(dir.file("settings.json"), c.content);
    settings().reset();
    settings().load();
    EXPECT_TRUE(printed("Loaded settings"));
    EXPECT_EQ(settings().snapshot(), json::object());
    // Not destroyed before the first write...
    EXPECT_EQ(coretest::readFile(dir.file("settings.json")), c.content);
    // The first set is what moves the damaged file away. Load alone leaves it in place, so a run
    // that saves nothing changes nothing on disk.
    settings().set("player.totalcash", json(7));
    // ...then kept aside, and the new store saved.
    EXPECT_EQ(coretest::readFile(dir.file("settings.json.bad")), c.content);
    EXPECT_TRUE(printed("Unreadable settings kept as"));
    EXPECT_EQ(reload(), (json{{"player.totalcash", 7}}));
    EXPECT_FALSE(std::filesystem::exists(dir.file("settings.json.bad")) &&
                 std::filesystem::exists(dir.file("settings.json.tmp")));
  }
}

TEST_F(StoreTest, AGoodFileIsNeverMovedAside) {
  coretest::writeSave(dir.path(), {{"player.totalcash", 42}});
  settings().load();
  // Adding a second key shows that the loaded value is carried into the new file and not replaced
  // by it.
  settings().set("player.totalgems", json(3));
  EXPECT_FALSE(std::filesystem::exists(dir.file("settings.json.bad")));
  EXPECT_EQ(reload(), (json{{"player.totalcash", 42}, {"player.totalgems", 3}}));
}

TEST_F(StoreTest, FailedWriteKeepsOldFileAndValueInMemory) {
  coretest::writeSave(dir.path(), {{"player.totalcash", 42}});
  settings().load();
  {
    // The disk takes no more than a few bytes: the write of the new file fails.
    coretest::FileSizeLimit full(8);
    settings().set("player.totalcash", json(50));
  }
  EXPECT_TRUE(printed("Couldn't save settings: "));
  // Memory and disk now disagree on purpose: 50 in the store, 42 in the file. The failed save
  // doesn't roll the value back, so the game can go on with it.
  EXPECT_EQ(*settings().get("player.totalcash"), 50);
  EXPECT_EQ(coretest::readSave(dir.path()), (json{{"player.totalcash", 42}}));
  EXPECT_EQ(coretest::listDir(dir.path()), (std::vector<std::string>{"settings.json"})) << "no temporary file left";
  // Once the disk has room again the next save writes everything.
  settings().set("sfx", json(1));
  // Only sfx was set after the failure, yet the 50 arrives as well, because a save writes the
  // whole store and not just the changed key.
  EXPECT_EQ(coretest::readSave(dir.path()), (json{{"player.totalcash", 50}, {"sfx", 1}}));
}

// A file where the save folder should be (a default folder the player made by mistake): saves fail
// saying so, nothing claims an unreadable save, and the file is left as it is.
TEST_F(StoreTest, AFileInThePlaceOfTheSaveFolderIsLeftAndSavesSayWhy) {
  const std::string folder = dir.path() + "/pantovia";
  { std::ofstream(folder) << "notes"; }
  settings().reset();
  settings().setDirectory(folder);
  settings().load();
  settings().set("sfx", json(1));
  // The reason is printed apart from the general save failure, and names the path, so the player
  // can find the file that is in the way.
  EXPECT_TRUE(printed("Couldn't create save folder " + folder + ": a file stands where a folder should be"));
  EXPECT_TRUE(printed("Couldn't save settings: "));
  for (const auto& l : lines) EXPECT_EQ(l.find("unreadable"), std::string::npos) << l;
  std::ifstream in(folder);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "notes");
}

TEST_F(StoreTest, EveryDamagedFileIsKeptUnderANameOfItsOwn) {
  // A folder already stands under the first name: it is left alone and the next name taken.
  std::filesystem::create_directory(dir.file("settings.json.bad"));
  const std::string damaged[] = {"first damaged profile", "second damaged profile", "third"};
  // Each round puts new damaged content over the save of the round before. With the plain name
  // taken by the folder, the three contents land under .bad.2, .bad.3 and .bad.4 in that order,
  // and none replaces an earlier one.
  for (const auto& content : damaged) {
    coretest::writeFile(dir.file("settings.json"), content);
    settings().reset();
    settings().load();
    settings().set("player.totalcash", json(7));
    EXPECT_EQ(reload(), (json{{"player.totalcash", 7}}));
  }
  EXPECT_TRUE(std::filesystem::is_directory(dir.file("settings.json.bad")));
  EXPECT_EQ(coretest::readFile(dir.file("settings.json.bad.2")), damaged[0]);
  EXPECT_EQ(coretest::readFile(dir.file("settings.json.bad.3")), damaged[1]);
  EXPECT_EQ(coretest::readFile(dir.file("settings.json.bad.4")), damaged[2]);
  EXPECT_FALSE(printed("Couldn't save settings: "));
}

TEST_F(StoreTest, ADamagedFolderInThePlaceOfTheSaveIsMovedAside) {
  // The folder has something inside it, so the check below shows that it is moved whole and not
  // emptied or deleted.
  std::filesystem::create_directories(dir.file("settings.json/inside"));
  settings().load();
  settings().set("player.totalcash", json(9));
  EXPECT_TRUE(std::filesystem::is_directory(dir.file("settings.json.bad/inside")));
  EXPECT_EQ(reload(), (json{{"player.totalcash", 9}}));
}

TEST_F(StoreTest, SaveFailuresTellThePlayerOncePerRunInTheWindowOnly) {
  for (bool headless : {false, true}) {
    SCOPED_TRACE(headless ? "headless" : "window");
    // A new run for each pass: the alert is shown once per run, so without this the window pass
    // would use it up and the headless pass would prove nothing.
    pv::resetRuntime();
    pv::rt().headless = headless;
    lines.clear();
    settings().reset();
    settings().load();
    {
      coretest::FileSizeLimit full(8);
      settings().set("player.totalcash", json(1));
      settings().set("player.totalgems", json(2));
    }
    int failures = 0;
    // Adds 1 for each line that starts with the message. Both failed saves must be printed, even
    // though at most one of them reaches the player as an alert.
    for (const auto& l : lines) failures += l.rfind("Couldn't save settings: ", 0) == 0;
    EXPECT_EQ(failures, 2);
    if (headless) {
      EXPECT_FALSE(pv::alertShowing());
      continue;
    }
    pv::AlertInfo shown = pv::currentAlert();
    EXPECT_EQ(shown.title, "Pantovia");
    EXPECT_NE(shown.message.find(dir.path()), std::string::npos) << shown.message;
    // EFBIG is the error a write gets when it passes the process's file size limit, so the alert
    // must carry the system's own reason as well as the folder.
    EXPECT_NE(shown.message.find(std::strerror(EFBIG)), std::string::npos) << shown.message;
    EXPECT_EQ(pv::answerAlert(1), "");
    // Answering the first alert would bring up a second one if it had been queued, so this is
    // checked only after the answer.
    EXPECT_FALSE(pv::alertShowing()) << "a second failure of the run shows nothing more";
  }
  pv::resetRuntime();
}

TEST_F(StoreTest, NothingPlantedBesideTheSaveIsFollowedOrKept) {
  // A link where the temporary file used to be, pointing at a file of the player's.
  coretest::writeFile(dir.file("victim"), "precious");
  // If a save opened this fixed name for writing, it would go through the link and overwrite the
  // victim file.
  std::filesystem::create_symlink(dir.file("victim"), dir.file("settings.json.tmp"));
  // The temporary file of a save cut short by a crash.
  coretest::writeFile(dir.file("settings.json.tmp-a1B2c3"), "half a save");
  settings().load();
  settings().set("player.totalcash", json(3));
  settings().set("player.totalgems", json(4));
  EXPECT_EQ(coretest::readFile(dir.file("victim")), "precious");
  EXPECT_TRUE(std::filesystem::is_symlink(dir.file("settings.json.tmp")));
  // The leftover with the random ending is gone, while the link under the plain name stays.
  // Cleaning up therefore goes by the form of the name and spares what the store didn't make.
  EXPECT_EQ(coretest::listDir(dir.path()), (std::vector<std::string>{"settings.json", "settings.json.tmp", "victim"}));
  EXPECT_EQ(reload(), (json{{"player.totalcash", 3}, {"player.totalgems", 4}}));
}

TEST_F(StoreTest, TheSaveIsPrivateToThePlayerAndKeepsThePermissionsItHas) {
  auto mode = [](const std::string& path) {
    struct stat st {};
    EXPECT_EQ(::stat(path.c_str(), &st), 0) << path;
    // Keeps the permission bits with the set-id and sticky bits, and drops the file type that
    // st_mode also holds.
    return st.st_mode & 07777;
  };
  // Under this mask an ordinary creation would give 0755 for folders and 0644 for files, so the
  // 0700 and 0600 below can only come from the store asking for them. The mask belongs to the
  // whole process and is put back at the end.
  const mode_t oldMask = ::umask(022);
  // New folders (all missing levels) and a new file.
  const std::string fresh = dir.file("data/pantovia");
  settings().setDirectory(fresh);
  settings().load();
  settings().set("sfx", json(1));
  EXPECT_EQ(mode(dir.file("data")), 0700u);
  EXPECT_EQ(mode(fresh), 0700u);
  EXPECT_EQ(mode(fresh + "/settings.json"), 0600u);
  // An existing folder and file keep what the player gave them.
  struct Case { mode_t folder, file; };
  // The file modes 0640 and 0644 differ from the 0600 of a new save, so they show that a save
  // carries over the mode of the file it replaces.
  for (const Case c : {Case{0755, 0600}, Case{0750, 0640}, Case{0700, 0644}}) {
    SCOPED_TRACE(std::to_string(c.file));
    coretest::TempDir other;
    ::chmod(other.path().c_str(), c.folder);
    coretest::writeSave(other.path(), {{"sfx", 0}});
    ::chmod(other.file("settings.json").c_str(), c.file);
    settings().reset();
    settings().setDirectory(other.path());
    settings().load();
    settings().set("sfx", json(1));
    // A second save, because the first has already replaced the file and the mode must survive
    // from one replacement to the next.
    settings().set("music", json(1));
    EXPECT_EQ(mode(other.path()), c.folder);
    EXPECT_EQ(mode(other.file("settings.json")), c.file);
    // Lets go of the folder before the TempDir of this round removes it.
    settings().reset();
  }
  ::umask(oldMask);
}

TEST_F(StoreTest, ASecondStoreOnTheSameFolderReadsButNeverWrites) {
  coretest::writeSave(dir.path(), {{"player.totalcash", 42}});
  settings().load();
  // A second store within the same process is locked out too, so the hold on the folder belongs to
  // the store object and not to the process.
  game::Settings second;
  second.setDirectory(dir.path());
  second.load();
  EXPECT_TRUE(second.lockedOut());
  EXPECT_FALSE(settings().lockedOut());
  EXPECT_TRUE(printed("Save folder " + dir.path() + " is in use by another Pantovia"));
  EXPECT_EQ(*second.get("player.totalcash"), 42);
  // The set is accepted without an error but must not reach the file, which still holds 42.
  second.set("player.totalcash", json(0));
  EXPECT_EQ(coretest::readSave(dir.path()), (json{{"player.totalcash", 42}}));
  settings().set("player.totalgems", json(5));
  EXPECT_EQ(coretest::readSave(dir.path()), (json{{"player.totalcash", 42}, {"player.totalgems", 5}}));
  // Once the first lets go, the folder can be taken.
  settings().reset();
  // Being locked out is settled at load. The second store has to be reset and loaded again, after
  // the first has released the folder, before it may write.
  second.reset();
  second.setDirectory(dir.path());
  second.load();
  EXPECT_FALSE(second.lockedOut());
  second.set("player.totalcash", json(1));
  EXPECT_EQ(coretest::readSave(dir.path())["player.totalcash"], 1);
}

TEST_F(StoreTest, AGroupOfSetsIsOneSaveWhenTheOutermostGroupEnds) {
  settings().load();
  settings().set("player.totalcash", json(100));
  const std::string before = coretest::readFile(dir.file("settings.json"));
  {
    // The group ends with its scope. The inner group closes first and must not save, since the
    // outer one is still open; the single save comes when step is destroyed.
    game::SaveGroup step;
    settings().set("player.totalcash", json(50));
    {
      game::SaveGroup inner;
      settings().set("player.totalgems", json(2));
      settings().set("player.upgrades", std::make_shared<json>(json{{"resto1", {{"patties", 2}}}}));
    }
    // Comparing bytes is stricter than comparing values: each save draws new padding, so even a
    // save of equal contents would be expected to change the file.
    EXPECT_EQ(coretest::readFile(dir.file("settings.json")), before) << "nothing written inside the group";
    EXPECT_EQ(*settings().get("player.totalgems"), 2);
  }
  EXPECT_EQ(reload(), (json{{"player.totalcash", 50}, {"player.totalgems", 2}, {"player.upgrades", {{"resto1", {{"patties", 2}}}}}}));
  // A group in which nothing is set writes nothing.
  const std::string after = coretest::readFile(dir.file("settings.json"));
  { game::SaveGroup idle; }
  EXPECT_EQ(coretest::readFile(dir.file("settings.json")), after);
}

TEST_F(StoreTest, SavesDrawNothingFromTheGamesGenerator) {
  settings().load();
  pv::Random expected;
  expected.seed(77);
  // Both generators start from the same seed. If the five saves took their padding from the game's
  // one, its next numbers would no longer match those of the untouched twin.
  pv::rt().random.seed(77);
  for (int i = 0; i < 5; ++i) settings().set("player.totalcash", json(i));
  // Customers are placed from this generator: saves between two placements must not move them.
  for (int i = 0; i < 5; ++i) EXPECT_EQ(pv::rt().random.upTo(1000), expected.upTo(1000));
}

TEST_F(StoreTest, SetBeforeLoadDoesNotWipeTheProfile) {
  coretest::writeSave(dir.path(), {{"player.totalcash", 42}});
  // No load comes first here. The store must read the file before its first write, or the save
  // would hold sfx alone and the 42 would be lost.
  settings().set("sfx", json(0));
  EXPECT_EQ(coretest::readSave(dir.path()), (json{{"player.totalcash", 42}, {"sfx", 0}}));
}

}  // namespace

namespace {

TEST(SaveFolder, OptionThenXdgThenHome) {
  struct Case { const char* option; const char* xdg; const char* home; const char* expected; };
  // The option wins over everything and is used as it is, while the other two get a pantovia
  // folder added. A relative XDG path is passed over as if unset, as the XDG rules ask.
  const Case cases[] = {
      {"/saves/here", "/xdg", "/home/p", "/saves/here"},
      {"", "/xdg", "/home/p", "/xdg/pantovia"},
      {"", "relative/xdg", "/home/p", "/home/p/.local/share/pantovia"},
      {"", nullptr, "/home/p", "/home/p/.local/share/pantovia"},
  };
  const std::string savedOption = pv::appConfig().saveDir;
  const char* savedXdg = std::getenv("XDG_DATA_HOME");
  // Copied into strings because setenv may change or free the memory that getenv points to. The
  // old pointer serves afterwards only to tell whether the variable was set at all.
  const std::string keepXdg = savedXdg ? savedXdg : "";
  const std::string keepHome = std::getenv("HOME") ? std::getenv("HOME") : "";
  for (const auto& c : cases) {
    pv::appConfig().saveDir = c.option;
    if (c.xdg) setenv("XDG_DATA_HOME", c.xdg, 1);
    else unsetenv("XDG_DATA_HOME");
    setenv("HOME", c.home, 1);
    EXPECT_EQ(game::defaultSaveDirectory(), c.expected);
  }
  pv::appConfig().saveDir = savedOption;
  if (savedXdg) setenv("XDG_DATA_HOME", keepXdg.c_str(), 1);
  else unsetenv("XDG_DATA_HOME");
  setenv("HOME", keepHome.c_str(), 1);
}

}  // namespace
