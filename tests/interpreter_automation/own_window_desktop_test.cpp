// The script's own window on a real X desktop: there when the first
// statement runs, sized by WINLOCATE although its frame is fixed, and its
// buttons' mnemonics leave Alt with a letter to the menu bar.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdio>
#include <string>
#include <tuple>

#include "tests/interpreter_automation/desktop_looks.h"
#include "tests/interpreter_automation/script_runs.h"
#include "tests/platform_qt/desktop_test_support.h"
#include "tests/support/xvfb_desktop.h"

namespace tavix_test {
namespace {

class OwnWindowDesktop : public ::testing::Test {
 protected:
  // A skip in SetUp also skips the test body, so the tests need no check of their own for a
  // desktop.
  void SetUp() override {
    if (!sharedDesktop()) GTEST_SKIP() << "no test desktop";
    unsetenv("QT_QPA_PLATFORM");
  }
  static bool shows(const std::string& title, int timeoutMs = 15000) {
    return waitUntil([&] { return listed(title); }, timeoutMs);
  }
  ScriptRuns runs_;
};

TEST_F(OwnWindowDesktop, TheFirstStatementsFindTheWindowAndWinLocateSizesItFixedFrameAndAll) {
  // The script reports through its own caption: the results of WinExist, WinLocate and the second
  // WinExist, then the title WinGetActive gave. "Report 111 First" therefore means three results
  // of 1, with the window active under its first title before WinTitle changed it.
  runs_.write("first.tvx", R"(UseCaption("First")
UseCoordinates(PIXEL)
WinExist("First", E)
WinGetActive(A$)
WinLocate("First", 1,1, 1020,700, R)
WinTitle("First", "Titled")
WinExist("Titled", T)
Str(E, E$) | Str(R, R$) | Str(T, T$)
Set C$ = "Report " + E$ | Set C$ = C$ + R$ | Set C$ = C$ + T$ | Set C$ = C$ + " " | Set C$ = C$ + A$
UseCaption(C$)
WaitInput()
)");
  runs_.startScript("first.tvx");
  ASSERT_TRUE(shows("Report 111 First"));
  auto frame = outerFrame("Report 111 First");
  ASSERT_TRUE(frame);
  // WinLocate takes two corners, not a size: from 1,1 to 1020,700 is 1020 - 1 = 1019 wide and 700
  // - 1 = 699 high, decoration included.
  EXPECT_EQ(std::make_tuple(frame->x, frame->y, frame->width, frame->height), std::make_tuple(1, 1, 1019, 699));
  // Still a fixed frame, now at that size: the user's mouse cannot size it.
  auto window = windowTitled("Report 111 First");
  ASSERT_TRUE(window);
  const std::string hints = XvfbDesktop::run("xprop -id " + std::to_string(*window) + " WM_NORMAL_HINTS");
  // The rest of the line after the label, or "none" when the label is missing.
  const auto sizeAfter = [&](const std::string& label) {
    const size_t at = hints.find(label);
    return at == std::string::npos ? std::string("none") : hints.substr(at + label.size(), hints.find('\n', at) - at - label.size());
  };
  // Equal minimum and maximum sizes are what keeps a window manager from resizing the window. Two
  // missing hints would be equal as well, so the next check rules out "none".
  EXPECT_EQ(sizeAfter("program specified minimum size: "), sizeAfter("program specified maximum size: ")) << hints;
  EXPECT_NE(sizeAfter("program specified minimum size: "), "none") << hints;
  XvfbDesktop::run("import -window root " + runs_.path("located.png"));
}

TEST_F(OwnWindowDesktop, AltWithALetterIsTheMenuBarsEveryTimeNotTheButtons) {
  // The button and the menu share the letter O, so Alt+O could go to either. The caption tells
  // which one got it: "Button pressed", or "Item " with a count that rises by one each time.
  runs_.write("keys.tvx", R"(UseCoordinates(PIXEL)
UseCaption("Keys")
Button(10,10, 90,40, "&One", One)
SetMenu("&Options", IGNORE, "&Item", Item, ENDPOPUP)
Set N = 0
Wait: WaitInput()
One: UseCaption("Button pressed") | Goto Wait
Item: Set N = N + 1 | Str(N, N$) | Set C$ = "Item " + N$ | UseCaption(C$) | Goto Wait
)");
  runs_.startScript("keys.tvx");
  ASSERT_TRUE(shows("Keys"));
  std::string title = "Keys";
  // The window is searched by its current caption, which every round changes: "Keys" first, then
  // "Item 1", then "Item 2". Repeating shows that the menu bar still gets the key after it has
  // been used.
  for (int i = 1; i <= 3; ++i) {
    XvfbDesktop::run("xdotool search --name '^" + title + "$' windowactivate --sync key --delay 100 alt+o i");
    title = "Item " + std::to_string(i);
    ASSERT_TRUE(shows(title, 5000)) << "Alt+O opened the menu bar's Options, I chose Item, time " << i;
  }
  EXPECT_FALSE(listed("Button pressed"));
}

TEST_F(OwnWindowDesktop, ScreenSizeInMillimetresIsTheServersOrTheSettingsFiles) {
  // What the X server says, as xdpyinfo shows it: "1280x1024 pixels (325x260 millimeters)".
  const std::string info = XvfbDesktop::run("xdpyinfo | grep dimensions");
  int mmW = 0, mmH = 0;
  const size_t open = info.find('(');
  ASSERT_NE(open, std::string::npos) << info;
  // From "(325x260 millimeters)" this reads 325 and 260; both numbers must be there.
  ASSERT_EQ(std::sscanf(info.c_str() + open, "(%dx%d", &mmW, &mmH), 2) << info;
  runs_.write("caps.tvx", R"(GetScreenCaps(HORZSIZE, W) | GetScreenCaps(VERTSIZE, H)
Str(W, W$) | Str(H, H$) | Set T$ = W$ + "x" | Set T$ = T$ + H$
ClipboardPut(T$, R)
)");
  // An empty settings file leaves the size to the X server, and naming it keeps other settings out
  // of the run.
  runs_.write("none.ini", "");
  ASSERT_TRUE(runs_.endedWell(runs_.start({builtProgram("tavix"), "caps.tvx"}, {{"TAVIX_INI", runs_.path("none.ini")}}),
                              15000));
  EXPECT_EQ(xclipOut(), std::to_string(mmW) + "x" + std::to_string(mmH));
  runs_.write("screen.ini", "[Screen]\nWidthMM=400\nHeightMM=300\n");
  // The same script with only the settings changed, so a different answer can come only from them.
  ASSERT_TRUE(runs_.endedWell(
      runs_.start({builtProgram("tavix"), "caps.tvx"}, {{"TAVIX_INI", runs_.path("screen.ini")}}), 15000));
  EXPECT_EQ(xclipOut(), "400x300");
}

}  // namespace
}  // namespace tavix_test
