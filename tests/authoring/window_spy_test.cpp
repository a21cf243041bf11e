// tavix --windows as a script's author uses it: on a real desktop (Xvfb and
// openbox) the title it shows is the one WINEXIST finds, the corners the
// ones WINLOCATE gave, the mark on the window the window manager calls
// active, and --follow sees a retitle and a close; without a display it
// shows the input script's simulated desktop, at the start and line by line.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <algorithm>
#include <string>

#include "interpreter/authoring/window_list.h"
#include "tests/support/program_run.h"
#include "tests/support/scratch_dir.h"
#include "tests/support/wait_until.h"
#include "tests/support/xvfb_desktop.h"

namespace tavix_test {
namespace {

RunOptions quiet(const ScratchDir& d) {
  RunOptions o;
  o.workingDirectory = d.path();
  o.unset = {"QT_QPA_PLATFORM", "TAVIX_INPUT", "TAVIX_TRANSCRIPT", "TAVIX_SNAPSHOT", "TAVIX_PLATFORM"};
  o.env["TAVIX_INI"] = d.path("tavix.ini");
  o.timeout = std::chrono::seconds(30);
  return o;
}

// The spy's row for the title, "" when it lists none.
std::string rowOf(const std::string& table, const std::string& title) {
  const size_t at = table.find("\"" + title + "\"");
  if (at == std::string::npos) return "";
  const size_t start = table.rfind('\n', at) + 1;
  return table.substr(start, table.find('\n', at) - start);
}

TEST(WindowSpy, OnTheDesktopItShowsWindowsAsTheWindowCommandsSeeThem) {
  XvfbDesktop desktop;
  if (!desktop.start()) GTEST_SKIP() << desktop.whyNot();
  ScratchDir d;
  // The script is Windows-1252, as scripts are: \xE9 is "é".
  d.write("target.tvx",
          "UseCaption(\"Spy target \xE9\")\nUseCoordinates(PIXEL)\n"
          "WinLocate(\"Spy target \xE9\", 100,120, 500,420, R)\nWaitInput()\n");
  RunOptions o = quiet(d);
  RunningProgram target({builtProgram("tavix"), "target.tvx"}, o);
  std::string table;
  ASSERT_TRUE(waitUntil(
      [&] {
        table = runBuilt("tavix", {"--windows"}, o).out;
        return rowOf(table, "Spy target é").find("100,120,500,420") != std::string::npos;
      },
      20000, std::chrono::milliseconds(200)))
      << table;
  const std::string row = rowOf(table, "Spy target é");
  EXPECT_NE(row.find("tavix (pid " + std::to_string(target.pid()) + ")"), std::string::npos) << row;
  // The mark is on the window the window manager calls active, and
  // WINGETACTIVE's line names the same title.
  const std::string active = XvfbDesktop::run("xdotool getactivewindow getwindowname");
  EXPECT_EQ(row.rfind("*  ", 0), 0u) << table << "active: " << active;
  EXPECT_NE(table.find("WINGETACTIVE gives \"Spy target é\"\n"), std::string::npos) << table;

  // A script finds the window by the title as the spy wrote it.
  d.write("finder.tvx", "WinExist(\"Spy target \xE9\", Found)\nIf Found = 1 Then DirMake(\"found\", R)\nEnd\n");
  EXPECT_EQ(runBuilt("tavix", {"--headless", "finder.tvx"}, o).exitCode, 0);
  EXPECT_FALSE(fileExists(d.path("found"))) << "headless, the simulated desktop has no such window";
  EXPECT_EQ(runBuilt("tavix", {"finder.tvx"}, o).exitCode, 0);
  EXPECT_TRUE(fileExists(d.path("found")));

  // --follow: a retitle and the window's end, each on a line of its own.
  RunOptions follow = o;
  RunningProgram spy({builtProgram("tavix"), "--windows", "--follow", "--interval", "50"}, follow,
                     Streams{open(d.path("follow.txt").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600), 2});
  ASSERT_TRUE(waitUntil([&] { return d.read("follow.txt").find("WINGETACTIVE") != std::string::npos; }, 10000));
  XvfbDesktop::run("wmctrl -r 'Spy target é' -T 'Renamed target'");
  EXPECT_TRUE(waitUntil(
      [&] { return d.read("follow.txt").find(" ~ \"Spy target é\" is now \"Renamed target\"\n") != std::string::npos; },
      10000))
      << d.read("follow.txt");
  target.stop(std::chrono::milliseconds(2000));
  EXPECT_TRUE(waitUntil([&] { return d.read("follow.txt").find(" - \"Renamed target\" is gone\n") != std::string::npos; },
                        10000))
      << d.read("follow.txt");
  spy.stop(std::chrono::milliseconds(2000));
  EXPECT_EQ(spy.exitCode(), 0) << "Ctrl+C and SIGTERM end it quietly";
}

TEST(WindowSpy, WithoutADisplayItShowsTheSimulatedDesktopLineByLine) {
  ScratchDir d;
  d.write("desk.input",
          "window \"Notepad - notes.txt\" open\nwindow \"Calc\" open\nwait 200\n"
          "window \"Untitled - Mousepad\" appears\nclick 1 1\nwait 100\nwindow \"Calc\" activate\n"
          "window \"Notepad - notes.txt\" goes\n");
  RunOptions o = quiet(d);
  o.unset.push_back("DISPLAY");
  o.env["TAVIX_INPUT"] = d.path("desk.input");
  const std::string header = "The simulated desktop of the input script " + d.path("desk.input") +
                             ", before a script's own window opens on top:\n"
                             "   TITLE                  PIXEL x1,y1,x2,y2   METRIC x1,y1,x2,y2  PROGRAM\n"
                             "*  \"Calc\"                 100,100,500,400     32,32,157,125       simulated\n"
                             "   \"Notepad - notes.txt\"  100,100,500,400     32,32,157,125       simulated\n"
                             "WINGETACTIVE gives \"Calc\"\n";
  const RunResult once = runBuilt("tavix", {"--headless", "--windows"}, o);
  EXPECT_EQ(once.exitCode, 0) << once.err;
  EXPECT_EQ(once.out, header);
  const RunResult follow = runBuilt("tavix", {"--windows", "--follow"}, o);  // no display: the same
  EXPECT_EQ(follow.out,
            header +
                "at 200 ms (line 4) + \"Untitled - Mousepad\"  PIXEL 100,100,500,400  METRIC 32,32,157,125  simulated\n"
                "at 200 ms (line 4) * WINGETACTIVE gives \"Untitled - Mousepad\"\n"
                "at 300 ms (line 7) * WINGETACTIVE gives \"Calc\"\n"
                "at 300 ms (line 8) - \"Notepad - notes.txt\" is gone\n")
      << follow.err;
}

// A window's owner names itself: its process's name is whatever it set
// (here our own), and a newline or an escape sequence in it must neither
// add a row nor reach the terminal.
TEST(WindowSpy, AProgramNamedToForgeARowOrTellTheTerminalIsShownEscaped) {
  char ownName[17] = {};
  ASSERT_EQ(prctl(PR_GET_NAME, ownName), 0);
  ASSERT_EQ(prctl(PR_SET_NAME, "x\x1b]0;t\x07\nrow"), 0);
  platform::TopLevelWindow byProcess, byPlatform;
  byProcess.caption = "One";
  byProcess.processId = static_cast<uint32_t>(getpid());
  byPlatform.caption = "Two";
  byPlatform.program = "y\x1b[2J";
  const platform::ScreenCaps caps;
  const std::string table = authoring::windowTable({byProcess, byPlatform}, "One", caps);
  const std::string changes = authoring::windowChanges({}, {byProcess, byPlatform}, "", "One", caps, "at 0 ms");
  ASSERT_EQ(prctl(PR_SET_NAME, ownName), 0);
  for (const std::string& out : {table, changes}) {
    EXPECT_EQ(out.find_first_of("\x1b\x07"), std::string::npos) << out;
    EXPECT_NE(out.find("x\\x1b]0;t\\x07\\nrow (pid " + std::to_string(getpid()) + ")"), std::string::npos) << out;
    EXPECT_NE(out.find("y\\x1b[2J"), std::string::npos) << out;
  }
  EXPECT_EQ(std::count(table.begin(), table.end(), '\n'), 4) << "header, two rows, WINGETACTIVE:\n" << table;
  EXPECT_EQ(std::count(changes.begin(), changes.end(), '\n'), 3) << changes;
}

TEST(WindowSpy, ACommandLineOrInputItCannotTakeIsSaid) {
  ScratchDir d;
  RunOptions o = quiet(d);
  o.env["TAVIX_PLATFORM"] = "headless";
  struct Case {
    std::vector<std::string> args;
    const char* says;
  };
  const Case cases[] = {
      {{"--windows", "--interval", "5"}, "--interval takes milliseconds"},
      {{"--windows", "--all"}, "unknown option --all"},
  };
  for (const Case& c : cases) {
    const RunResult r = runBuilt("tavix", c.args, o);
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
  }
  o.env["TAVIX_INPUT"] = d.dir("a folder");
  const RunResult folder = runBuilt("tavix", {"--windows"}, o);
  EXPECT_EQ(folder.exitCode, 2);
  EXPECT_NE(folder.err.find("cannot read the input script"), std::string::npos) << folder.err;
  const RunResult help = runBuilt("tavix", {"--windows", "--help"}, o);
  EXPECT_EQ(help.exitCode, 0);
  EXPECT_EQ(help.out.rfind("usage: tavix [--headless] --windows ", 0), 0u);
}

}  // namespace
}  // namespace tavix_test
