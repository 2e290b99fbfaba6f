// The script runner's own lines and its error contract ("FILE:LINE: message", status 2).
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "platform/log.h"
#include "platform/runtime.h"
#include "platform/script.h"

namespace {

// Feeds short scripts to a ScriptRunner and checks the status it returns, the last line it printed
// and, where time matters, the runtime's clock. The print sink collects console lines in `lines`,
// and the runtime is reset around each test because the clock and the stage are shared state.
// Tests that loop over cases clear `lines` for each one, so an earlier message cannot satisfy a
// later check.
class ScriptTest : public ::testing::Test {
 protected:
  void SetUp() override {
    pv::resetRuntime();
    pv::setPrintSink([this](const std::string& l) { lines.push_back(l); });
  }
  void TearDown() override {
    // The sink holds `this`, so it has to be taken out before the fixture and its `lines` are
    // destroyed.
    pv::setPrintSink(nullptr);
    pv::resetRuntime();
  }
  std::vector<std::string> lines;
};

TEST_F(ScriptTest, BadLinesStopWithFileAndLine) {
  struct Case { const char* text; const char* message; };
  const Case cases[] = {
      {"wait 10\nfly 1 2\nwait 10", "t.txt:2: unknown command 'fly'"},
      {"# comment\n\n  tap 10", "t.txt:3: expected: tap X Y"},
      {"tap 10 abc", "t.txt:1: not a number: abc"},
      {"wait -5", "t.txt:1: expected: wait MS (whole milliseconds)"},
      {"wait 1.5", "t.txt:1: expected: wait MS (whole milliseconds)"},
      {"drag 1 2 3 4", "t.txt:1: expected: drag X1 Y1 X2 Y2 MS"},
      {"press 1 2 3", "t.txt:1: expected: press X Y"},
      {"quit now", "t.txt:1: expected: quit"},
      {"screenshot", "t.txt:1: expected: screenshot PATH"},
  };
  for (const Case& c : cases) {
    lines.clear();
    pv::ScriptRunner runner;
    EXPECT_EQ(runner.runText(c.text, "t.txt"), 2) << c.text;
    ASSERT_FALSE(lines.empty()) << c.text;
    EXPECT_EQ(lines.back(), c.message);
  }
}

TEST_F(ScriptTest, OddWordsAreErrorsAndAreQuotedShortAndPrintable) {
  struct Case { std::string text, message; };
  const std::string huge(1'000'000, '7');
  // The first text needs its explicit length of 9, or the string would end at the zero byte. Its
  // literal is split because "\02" would be read as a single octal escape. The word then holds 1,
  // a zero byte and 2, quoted as 1\x002. Long words are cut to 40 characters plus "...".
  const Case cases[] = {
      {std::string("tap 1\0" "2 3", 9), "t.txt:1: not a number: 1\\x002"},
      {"tap 1 " + huge + "x", "t.txt:1: not a number: " + std::string(40, '7') + "..."},
      {"drag 1 2 3 4 " + huge, "t.txt:1: not a whole number of milliseconds: " + std::string(40, '7') + "..."},
      {"\x01\xff\xfe 1 2", "t.txt:1: unknown command '\\x01\\xff\\xfe'"},
  };
  for (const Case& c : cases) {
    lines.clear();
    pv::ScriptRunner runner;
    EXPECT_EQ(runner.runText(c.text, "t.txt"), 2);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back(), c.message);
  }
  // A command of another layer that quotes its words whole is cut too.
  lines.clear();
  pv::ScriptRunner runner;
  // Whatever text a handler returns becomes the error message, so returning `rest` makes the line
  // fail with a million digits, of which 300 are printed.
  runner.addCommand("echo", "echo WORD", [](const std::vector<std::string>&, const std::string& rest) { return rest; });
  EXPECT_EQ(runner.runText("echo " + huge, "t.txt"), 2);
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.back(), "t.txt:1: " + std::string(300, '7') + "...");
}

TEST_F(ScriptTest, AFolderIsNoScript) {
  const std::string folder = ::testing::TempDir();
  pv::ScriptRunner runner;
  EXPECT_EQ(runner.runFile(folder), 2);
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.back(), folder + ":0: is a folder, not a script file");
}

// A UTF-8 byte-order mark that an editor put before the first line is skipped; the same bytes
// anywhere else are still no command.
TEST_F(ScriptTest, AByteOrderMarkBeforeTheFirstLineIsSkipped) {
  const std::string bom = "\xEF\xBB\xBF";
  struct Case {
    std::string text;
    int status;
    std::string lastLine;  // "" when the run prints nothing
  };
  const Case cases[] = {
      {bom + "wait 1000\nwait 1000\n", 0, ""},
      {bom + "# a comment\r\nwait 1000\r\nfly 1 2\r\n", 2, ":3: unknown command 'fly'"},
      {"wait 1000\n" + bom + "wait 1000\n", 2, ":2: unknown command '\\xef\\xbb\\xbfwait'"},
  };
  const std::string path = ::testing::TempDir() + "bom_script_" + std::to_string(::getpid()) + ".txt";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // The clock would otherwise carry on from the previous case and spoil the time check below.
    pv::resetRuntime();
    lines.clear();
    // The temporary stream closes at the end of this statement, so the file is complete before
    // runFile opens it. Binary mode keeps the \r\n endings as written.
    std::ofstream(path, std::ios::binary) << c.text;
    pv::ScriptRunner runner;
    EXPECT_EQ(runner.runFile(path), c.status);
    EXPECT_EQ(lines.empty() ? "" : lines.back(), c.lastLine.empty() ? "" : path + c.lastLine);
    // The good script runs both waits, 2 x 1000 ms; each bad one stops after a single wait, which
    // shows that lines before the error do take effect.
    EXPECT_EQ(pv::rt().clock.nowMs(), c.status == 0 ? 2000 : 1000);
  }
  std::remove(path.c_str());
}

TEST_F(ScriptTest, UnreadableFileIsStatusTwo) {
  pv::ScriptRunner runner;
  EXPECT_EQ(runner.runFile("/nonexistent/dir/s.txt"), 2);
  ASSERT_FALSE(lines.empty());
  // Searching backwards from position 0 can match only at the start, so this tests the prefix and
  // leaves the wording of the reason open.
  EXPECT_EQ(lines.back().rfind("/nonexistent/dir/s.txt:0:", 0), 0u);
}

TEST_F(ScriptTest, WaitTapDragAndQuitDriveTheRealStage) {
  std::vector<std::string> log;
  auto target = pv::newRect(100, 100, 40, 40, &pv::rt().stage.sceneLayer());
  target->addTouchListener([&](pv::TouchEvent& e) {
    log.push_back(std::to_string(static_cast<int>(e.phase)) + "@" + std::to_string(e.timeMs));
    // The target covers 80..120 both ways while the drag ends at (300, 300); taking the focus at
    // the press keeps the later moves and the release coming here.
    if (e.phase == pv::TouchPhase::Began) pv::rt().stage.setFocus(e.target);
    return true;
  });
  pv::ScriptRunner runner;
  int status = runner.runText("wait 1000\n# drag away\ndrag 100 100 300 300 100\nquit\nwait 5000\n", "s");
  EXPECT_EQ(status, 0);
  EXPECT_TRUE(runner.quitRequested());
  EXPECT_EQ(pv::rt().clock.nowMs(), 1100) << "wait 5000 after quit must not run";
  // Press at 1000 ms, three frame-step moves, release at 1100 ms, all to the focused target.
  EXPECT_EQ(log, (std::vector<std::string>{"0@1000", "1@1033", "1@1066", "1@1100", "2@1100"}));
}

TEST_F(ScriptTest, OtherLayersAddLines) {
  pv::ScriptRunner runner;
  std::vector<std::string> got;
  // An empty return means success, other text is the error. `args` holds the separate words,
  // `rest` the text after the command with its inner spacing intact, hence the double space
  // expected in "hello  there".
  runner.addCommand("say", "say TEXT           prints TEXT",
                    [&](const std::vector<std::string>& args, const std::string& rest) -> std::string {
                      if (args.empty()) return "expected: say TEXT";
                      got.push_back(rest);
                      return "";
                    });
  EXPECT_EQ(runner.runText("say hello  there\nsay", "x"), 2);
  EXPECT_EQ(got, (std::vector<std::string>{"hello  there"}));
  EXPECT_EQ(lines.back(), "x:2: expected: say TEXT");
  EXPECT_NE(runner.usageText().find("say TEXT"), std::string::npos);
  EXPECT_NE(runner.usageText().find("drag X1 Y1 X2 Y2 MS"), std::string::npos);
}

}  // namespace
