// The real program's exit: bad input is an error with "FILE:LINE: what is wrong" and status 2, and
// SIGTERM and SIGINT end a headless run cleanly.
#include <poll.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "test_support.h"

namespace {

using coretest::findLine;

TEST(ProgramExit, BadInputIsStatusTwoWithWhereAndWhat) {
  coretest::TempDir dir;
  struct Case { std::string script, line; };
  const Case cases[] = {
      // A folder given as the script.
      {"", dir.path() + ":0: is a folder, not a script file"},
      // A screenshot that cannot be written, on a full disk.
      {"wait 100\nscreenshot /dev/full\nwait 100\n", ":2: couldn't write screenshot /dev/full: " + std::string(std::strerror(ENOSPC))},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    coretest::RunResult r =
        c.script.empty() ? coretest::runGame({"--headless", "--script", dir.path(), "--save-dir", dir.file("save")})
                         : coretest::playHeadless(dir.path(), c.script);
    EXPECT_EQ(r.status, 2) << r.out;
    ASSERT_FALSE(r.lines.empty());
    const std::string& last = r.lines.back();
    EXPECT_EQ(last.substr(last.size() - std::min(last.size(), c.line.size())), c.line) << r.out;
  }
}

TEST(ProgramExit, AnOptionErrorNamesTheOptionOnce) {
  coretest::RunResult r = coretest::runGame({"--platform", "foo"});
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.out, "pantovia: --platform: expected desktop, ios or android, got \"foo\"\n");
}

// A save folder that is a file, and a resource folder that is missing or holds no art, stop the
// program at once: status 2 and one line naming the path, before anything runs or is written.
TEST(ProgramExit, AWrongSaveOrResourceFolderIsStatusTwoNamingIt) {
  coretest::TempDir dir;
  const std::string file = dir.file("a file"), script = dir.file("run.script"), empty = dir.file("empty");
  coretest::writeFile(file, "someone's file");
  coretest::writeFile(script, "wait 100\n");
  ASSERT_EQ(::mkdir(empty.c_str(), 0700), 0);
  ASSERT_EQ(::mkdir((empty + "/art").c_str(), 0700), 0);
  const std::string save = dir.file("save");
  struct Case {
    std::string option, value, message;
  };
  const Case cases[] = {
      {"--save-dir", file, file + " is not a folder"},
      {"--save-dir", file + "/save", file + "/save is not a folder: a file stands in its path"},
      {"--resources", dir.file("missing"), dir.file("missing") + ": no such folder"},
      {"--resources", file, file + " is not a folder"},
      {"--resources", empty, empty + " holds no art (no pictures in " + empty + "/art)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.option + " " + c.value);
    std::vector<std::string> args = {"--headless", "--script", script, "--save-dir", save};
    args.insert(args.end(), {c.option, c.value});
    coretest::RunResult r = coretest::runGame(args);
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.out, "pantovia: " + c.option + ": " + c.message + "\n");
  }
  EXPECT_EQ(coretest::readFile(file), "someone's file");
  EXPECT_EQ(coretest::listDir(dir.path()), (std::vector<std::string>{"a file", "empty", "run.script"}));
}

// Starts the program on a script that would wait for ages, sends sig once the game has started, and
// gives the console and the exit status.
coretest::RunResult stopBy(int sig, const std::string& saveDir) {
  const std::string script = saveDir + "/long.script";
  coretest::writeFile(script, "wait 1000\nwait 999999999999\n");
  int out[2];
  EXPECT_EQ(::pipe(out), 0);
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::dup2(out[1], 1);
    ::dup2(out[1], 2);
    ::close(out[0]);
    ::execl(PANTOVIA_EXE, PANTOVIA_EXE, "--headless", "--script", script.c_str(), "--save-dir", saveDir.c_str(),
            static_cast<char*>(nullptr));
    ::_exit(127);
  }
  ::close(out[1]);
  coretest::RunResult r;
  bool signalled = false;
  char buf[4096];
  for (;;) {
    // A run that ignores the signal would wait for ages: after a minute it is killed and fails.
    pollfd p{out[0], POLLIN, 0};
    if (signalled && ::poll(&p, 1, 60000) == 0) {
      ::kill(pid, SIGKILL);
      r.out += "(did not stop)\n";
    }
    const ssize_t n = ::read(out[0], buf, sizeof buf);
    if (n <= 0) break;
    r.out.append(buf, static_cast<std::size_t>(n));
    // The scene is up: the handlers were installed before start-up ran.
    if (!signalled && r.out.find("load scene\n") != std::string::npos) {
      ::kill(pid, sig);
      signalled = true;
    }
  }
  ::close(out[0]);
  int st = 0;
  ::waitpid(pid, &st, 0);
  r.status = WIFEXITED(st) ? WEXITSTATUS(st) : -WTERMSIG(st);
  for (std::size_t b = 0, e; (e = r.out.find('\n', b)) != std::string::npos; b = e + 1)
    r.lines.push_back(r.out.substr(b, e - b));
  return r;
}

TEST(ProgramExit, TermAndIntEndAHeadlessRunCleanly) {
  struct Case { int sig; const char* name; };
  for (const Case c : {Case{SIGTERM, "SIGTERM"}, Case{SIGINT, "SIGINT"}}) {
    SCOPED_TRACE(c.name);
    coretest::TempDir dir;
    coretest::RunResult r = stopBy(c.sig, dir.path());
    EXPECT_EQ(r.status, 128 + c.sig) << r.out;
    ASSERT_FALSE(r.lines.empty());
    // Whichever line was running or next when the signal came.
    const std::string& last = r.lines.back();
    EXPECT_EQ(last.rfind(dir.path() + "/long.script:", 0), 0u) << last;
    EXPECT_NE(last.find(std::string(": stopped by ") + c.name), std::string::npos) << last;
    // The start-up's saves are whole and nothing was left half done beside them.
    EXPECT_EQ(coretest::readSave(dir.path())["sfx"], 1);
    EXPECT_EQ(coretest::listDir(dir.path()), (std::vector<std::string>{"long.script", "settings.json"}));
  }
}

}  // namespace
