// Scripts that automate other programs on a real X desktop: a second
// program started with RUN is found by its title, moved, retitled, hidden,
// shown and activated; the launch-and-wait idiom waits for the user to come
// back; text crosses the clipboard between processes and outlives them.
#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdint>
#include <string>
#include <thread>
#include <tuple>
#include <utility>

#include "tests/interpreter_automation/desktop_looks.h"
#include "tests/interpreter_automation/script_runs.h"
#include "tests/platform_qt/desktop_test_support.h"
#include "tests/support/xvfb_desktop.h"

namespace tavix_test {
namespace {

class AutomationDesktop : public ::testing::Test {
 protected:
  void SetUp() override {
    desktop_ = sharedDesktop();
    if (!desktop_) GTEST_SKIP() << "no test desktop";
    unsetenv("QT_QPA_PLATFORM");  // the scripts' windows go to the X desktop
  }
  // Waits until the script shows this title (its signal that a step is done).
  static bool shows(const std::string& title, int timeoutMs = 15000) {
    return waitUntil([&] { return listed(title); }, timeoutMs);
  }
  XvfbDesktop* desktop_ = nullptr;
  ScriptRuns runs_;
};

TEST_F(AutomationDesktop, AScriptMovesRetitlesHidesShowsAndActivatesAnotherProgramsWindow) {
  runs_.write("target.tvx", "WaitInput()\n");
  runs_.write("automator.tvx", R"(UseCoordinates(PIXEL)
UseCaption("Automator")
Run("tavix.exe  target.tvx")
WinGetActive(First$)
WinExist("tavix - TARGET.TVX", Found)
WinLocate("Tavix - target.tvx", 100, 120, 500, 420, Moved)
WinTitle("Tavix - target.tvx", "Renamed target")
Run("xmessage  -title Resizable  resize me")
WinLocate("Resizable", 300, 200, 700, 500, Sized)
UseCaption("Automator: moved")
W1: WaitInput(50) | FileExist("seen-moved", Go) | If Go = 0 Then Goto W1
WinShow("Renamed target", HIDE, Hidden)
UseCaption("Automator: hidden")
W2: WaitInput(50) | FileExist("seen-hidden", Go) | If Go = 0 Then Goto W2
WinExist("Renamed target", StillThere)
WinShow("Renamed target", RESTORE, Restored)
WinSetActive("Renamed target", Activated)
WinGetActive(Active$)
WinSetActive("Automator: hidden", Back)
WinGetActive(Mine$)
Set Report$ = First$ + "|"
Set N = Found | Gosub Add | Set N = Moved | Gosub Add | Set N = Sized | Gosub Add | Set N = Hidden | Gosub Add
Set N = StillThere | Gosub Add | Set N = Restored | Gosub Add | Set N = Activated | Gosub Add
Set N = Back | Gosub Add
Set Report$ = Report$ + "|" | Set Report$ = Report$ + Active$ | Set Report$ = Report$ + "|"
Set Report$ = Report$ + Mine$
ClipboardPut(Report$, R)
Run("winclose.exe  Renamed target")
Run("winclose.exe  Resizable")
End
Add: Str(N, N$) | Set Report$ = Report$ + N$ | Return
)");
  const pid_t automator = runs_.startScript("automator.tvx");
  ASSERT_TRUE(shows("Automator: moved"));
  // The two points were the outer corners: position and size of the frame,
  // another tavix's fixed frame too.
  auto moved = outerFrame("Renamed target");
  ASSERT_TRUE(moved);
  EXPECT_EQ(std::make_tuple(moved->x, moved->y, moved->width, moved->height), std::make_tuple(100, 120, 400, 300));
  auto sized = outerFrame("Resizable");
  ASSERT_TRUE(sized);
  EXPECT_EQ(std::make_tuple(sized->x, sized->y, sized->width, sized->height), std::make_tuple(300, 200, 400, 300));
  EXPECT_TRUE(listed("Renamed target"));
  EXPECT_FALSE(listed("Tavix - target.tvx"));
  XvfbDesktop::run("import -window root " + runs_.path("moved.png"));
  runs_.write("seen-moved", "");

  ASSERT_TRUE(shows("Automator: hidden"));
  EXPECT_FALSE(listed("Renamed target"));
  auto target = windowTitled("Renamed target");
  ASSERT_TRUE(target) << "a hidden window is still there";
  EXPECT_FALSE(isMapped(*target));
  runs_.write("seen-hidden", "");

  ASSERT_TRUE(runs_.endedWell(automator, 20000));
  EXPECT_EQ(xclipOut(), "Tavix - target.tvx|11111111|Renamed target|Automator: hidden");
  // The kit's winclose closed both by their titles.
  EXPECT_TRUE(waitUntil([] { return !listed("Renamed target") && !listed("Resizable"); }, 10000));
}

// WINSHOW returns once the window manager has done what it asks: right
// after MAXIMIZE, RESTORE and UNHIDE the window shown is the active one
// (ShowWindow activated it), maximized or not as asked; after MINIMIZE it
// is iconic.
TEST_F(AutomationDesktop, WinShowReturnsWithTheWindowShownAsAskedAndActive) {
  runs_.write("target.tvx", "UseCaption(\"Shown target\")\nWaitInput()\n");
  runs_.write("shower.tvx", R"(UseCaption("Shower")
Run("tavix.exe  target.tvx")
Set Report$ = ""
Set State$ = "MAXIMIZE" | WinSetActive("Shower", R) | WinShow("Shown target", MAXIMIZE, R) | Gosub Look
Set State$ = "RESTORE" | WinSetActive("Shower", R) | WinShow("Shown target", RESTORE, R) | Gosub Look
Set State$ = "HIDE" | WinShow("Shown target", HIDE, R) | WinSetActive("Shower", R)
Set State$ = "UNHIDE" | WinShow("Shown target", UNHIDE, R) | Gosub Look
WinShow("Shown target", MINIMIZE, R)
ClipboardPut(Report$, R)
UseCaption("Shower: done")
WaitInput(60000)
End
Look: WinGetActive(A$) | Set Report$ = Report$ + State$ | Set Report$ = Report$ + ":"
Set Report$ = Report$ + A$ | Set Report$ = Report$ + "|" | Return
)");
  const pid_t shower = runs_.startScript("shower.tvx");
  ASSERT_TRUE(shows("Shower: done", 30000));
  EXPECT_EQ(xclipOut(), "MAXIMIZE:Shown target|RESTORE:Shown target|UNHIDE:Shown target|");
  EXPECT_NE(XvfbDesktop::run("xprop -name 'Shown target' WM_STATE").find("Iconic"), std::string::npos)
      << "minimized when WINSHOW returned";
  XvfbDesktop::run("wmctrl -c 'Shown target'; wmctrl -c 'Shower: done'");
  runs_.endedWell(shower, 20000);
}

// A program that opens more than one window (mtPaint gives the focus to its
// "Settings Toolbar"): RUN returns with the program's main window, the one
// that stands for no other, active.
TEST_F(AutomationDesktop, RunReturnsWithTheStartedProgramsMainWindowActive) {
  runs_.write("pic.bmp", std::string("BM"));
  XvfbDesktop::run("convert -size 40x30 xc:red BMP3:" + runs_.path("pic.bmp"));
  runs_.write("tavix.ini", "[Programs]\npbrush.exe=mtpaint\n");
  runs_.write("painter.tvx", R"(UseCaption("Painter")
Run("pbrush.exe  pic.bmp")
WinGetActive(A$)
ClipboardPut(A$, R)
UseCaption("Painter: done")
WaitInput(60000)
)");
  const pid_t painter = runs_.start({builtProgram("tavix"), "painter.tvx"}, {{"TAVIX_INI", runs_.path("tavix.ini")}});
  ASSERT_TRUE(shows("Painter: done", 30000));
  const std::string active = xclipOut();
  EXPECT_EQ(active.rfind("mtPaint", 0), 0u) << active;
  EXPECT_NE(active.find("pic.bmp"), std::string::npos) << active;
  const std::string pid = XvfbDesktop::run("xdotool search --name 'pic.bmp' getwindowpid 2>/dev/null");
  if (!pid.empty()) ::kill(std::stoi(pid), SIGTERM);
  XvfbDesktop::run("wmctrl -c 'Painter: done'");
  runs_.endedWell(painter, 20000);
}

TEST_F(AutomationDesktop, LaunchAndWaitGoesOnOnlyWhenTheFocusIsBack) {
  runs_.write("editor.tvx", "WaitInput()\n");
  runs_.write("launcher.tvx", R"(UseCaption("Launcher")
SetWaitMode(FOCUS)
Run("tavix.exe  editor.tvx")
WaitInput(1)
UseCaption("Launcher: back")
WaitInput(5000)
)");
  const pid_t launcher = runs_.startScript("launcher.tvx");
  ASSERT_TRUE(shows("Tavix - editor.tvx"));
  // Long past its millisecond, the wait goes on while the editor has the focus.
  std::this_thread::sleep_for(std::chrono::milliseconds(1500));
  EXPECT_TRUE(listed("Launcher"));
  EXPECT_FALSE(listed("Launcher: back"));
  // The user closes the editor and comes back.
  XvfbDesktop::run("wmctrl -c 'Tavix - editor.tvx'");
  ASSERT_TRUE(waitUntil([] { return !listed("Tavix - editor.tvx"); }, 10000));
  XvfbDesktop::run("wmctrl -a Launcher");
  EXPECT_TRUE(shows("Launcher: back", 10000));
  EXPECT_TRUE(runs_.endedWell(launcher, 15000));
}

TEST_F(AutomationDesktop, ClipboardTextCrossesProcessesAndOutlivesThem) {
  runs_.write("pic.bmp", tinyBitmap());
  runs_.write("put.tvx", "ClipboardPut(\"caf\xE9 from one script\", R)\n");
  ASSERT_TRUE(runs_.endedWell(runs_.startScript("put.tvx"), 15000));
  // Still there after the program ended, as UTF-8 on the desktop.
  EXPECT_EQ(xclipOut(), "caf\xC3\xA9 from one script");

  // Another script reads it, then what the short-lived dimension left once it
  // had ended, and puts both back.
  runs_.write("get.tvx", R"(ClipboardGet(T$, R1)
Run("dimension.exe  pic.bmp")
ClipboardGet(D$, R2)
Set T$ = T$ + " / " | Set T$ = T$ + D$
ClipboardPut(T$, R3)
)");
  ASSERT_TRUE(runs_.endedWell(runs_.startScript("get.tvx"), 15000));
  EXPECT_EQ(xclipOut(), "caf\xC3\xA9 from one script / 24\r\n2\r\n3\r\n");
}

TEST_F(AutomationDesktop, AGetWhileAnotherProgramPutsNeverAnswersATextThatWasNotThere) {
  // Every text put is 4096 bytes: a GET gives one of them or result 0, never
  // an empty text with result 1 (what a conversion cut short by the next
  // owner gave).
  const std::string a(4096, 'a'), b(4096, 'b');
  runs_.write("put.tvx", "Set N = 0\nL: ClipboardPut(\"" + a + "\", R)\nClipboardPut(\"" + b +
                             "\", R)\nSet N = N + 1\nIf N < 40 Then Goto L\n");
  // The desktop may be shared with earlier tests: the clipboard starts with
  // one of this test's texts, not what another left there.
  runs_.write("a.txt", a);
  XvfbDesktop::run("xclip -selection clipboard -i " + runs_.path("a.txt") + " >/dev/null 2>&1");
  ASSERT_TRUE(waitUntil([&] { return xclipOut() == a; })) << "the first text on the clipboard";
  runs_.write("get.tvx",
              "Set N = 0\n"
              "L: ClipboardGet(T$, R)\n"
              "Len(T$, Length)\n"
              "Set Bad = 0\n"
              "If Length <> 4096 Then Set Bad = R\n"
              "If Bad = 1 Then DirMake(\"wrong text\", X)\n"
              "Set N = N + 1\n"
              "If N < 150 Then Goto L\n");
  const auto putter = runs_.startScript("put.tvx");
  const auto getter = runs_.startScript("get.tvx");
  EXPECT_TRUE(runs_.endedWell(putter, 60000));
  EXPECT_TRUE(runs_.endedWell(getter, 60000));
  EXPECT_NE(access(runs_.path("wrong text").c_str(), F_OK), 0) << "a GET answered a text nobody put";
}

TEST_F(AutomationDesktop, AppendingToAPictureOnTheClipboardIsRefusedAndLeavesIt) {
  // A PNG served by xclip: the clipboard holds a picture and no text.
  XvfbDesktop::run("import -window root -crop 8x8+0+0 " + runs_.path("pic.png"));
  XvfbDesktop::run("xclip -selection clipboard -t image/png -i " + runs_.path("pic.png") + " >/dev/null 2>&1");
  runs_.write("append.tvx", R"(ClipboardAppend("text", R1)
ClipboardGet(T$, R2)
If R1 = 0 Then DirMake("append-refused", X)
If R2 = 0 Then DirMake("no-text", X)
)");
  ASSERT_TRUE(runs_.endedWell(runs_.startScript("append.tvx"), 15000));
  EXPECT_EQ(access(runs_.path("append-refused").c_str(), F_OK), 0);
  EXPECT_EQ(access(runs_.path("no-text").c_str(), F_OK), 0);
  EXPECT_NE(xclipOut("TARGETS").find("image/png"), std::string::npos) << "the picture is still there";
}

// EXITWINDOWS on a desktop without a window manager or session: said on
// standard error, and the script ends; with a command in tavix.ini, that
// command ends the session.
TEST(ExitWindowsDesktop, WithoutASessionManagerTheScriptEndsAndSaysSo) {
  XvfbDesktop bare;
  if (!bare.start(false)) GTEST_SKIP() << bare.whyNot();
  unsetenv("QT_QPA_PLATFORM");
  unsetenv("XDG_CURRENT_DESKTOP");
  ScriptRuns runs;
  runs.write("bye.tvx", "ExitWindows\nDirMake(\"went-on\", R)\n");
  runs.write("none.ini", "");
  const pid_t quiet = runs.start({"/bin/sh", "-c", builtProgram("tavix") + " bye.tvx 2>stderr.txt"},
                                 {{"TAVIX_INI", runs.path("none.ini")}});
  ASSERT_TRUE(runs.endedWell(quiet, 15000));
  EXPECT_NE(runs.read("stderr.txt").find("EXITWINDOWS: no session manager"), std::string::npos)
      << runs.read("stderr.txt");
  EXPECT_NE(access(runs.path("went-on").c_str(), F_OK), 0);

  runs.write("session.ini", "[Session]\nLogout=touch " + runs.path("logged-out") + "\n");
  ASSERT_TRUE(runs.endedWell(runs.start({builtProgram("tavix"), "bye.tvx"}, {{"TAVIX_INI", runs.path("session.ini")}}),
                             15000));
  EXPECT_TRUE(waitUntil([&] { return access(runs.path("logged-out").c_str(), F_OK) == 0; }, 5000));
  EXPECT_NE(access(runs.path("went-on").c_str(), F_OK), 0);
}

}  // namespace
}  // namespace tavix_test
