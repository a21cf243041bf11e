// tavix on a real X desktop: the window appears with its title, shows the
// script's message box, takes real key presses, and ends when the script does.
#include <gtest/gtest.h>
#include <unistd.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/support/program_run.h"
#include "tests/support/scratch_dir.h"
#include "tests/support/xvfb_desktop.h"

namespace {

using tavix_test::XvfbDesktop;
using tavix_test::waitUntil;

// A top-level window the window manager has taken on, by its exact title.
bool windowExists(const std::string& title) {
  std::string list = XvfbDesktop::run("wmctrl -l");
  size_t at = 0;
  while ((at = list.find(title, at)) != std::string::npos) {
    bool ends = at + title.size() == list.size() || list[at + title.size()] == '\n';
    bool starts = at > 0 && list[at - 1] == ' ';
    if (starts && ends) return true;
    at += title.size();
  }
  return false;
}

// The title of the window that has the focus, as the window manager says.
std::string activeTitle() {
  std::string title = XvfbDesktop::run("xdotool getactivewindow getwindowname 2>/dev/null");
  while (!title.empty() && title.back() == '\n') title.pop_back();
  return title;
}

// Presses a key in the box with that title until the box is gone (a key sent
// while the box is still coming up goes nowhere).
bool answerBox(const std::string& title, const std::string& key) {
  return waitUntil([&] {
    XvfbDesktop::run("xdotool search --name '^" + title + "$' windowactivate --sync key " + key + " 2>/dev/null");
    return waitUntil([&] { return !windowExists(title); }, 1000);
  }, 10000);
}

class InterpreterWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!desktop_.start()) GTEST_SKIP() << desktop_.whyNot();
  }
  void start(const std::string& script) {
    scratch_.write("window.tvx", script);
    tavix_test::RunOptions options;
    options.env["QT_QPA_PLATFORM"] = "xcb";  // the tests' own default is the offscreen platform
    options.workingDirectory = scratch_.path();
    child_ = std::make_unique<tavix_test::RunningProgram>(
        std::vector<std::string>{tavix_test::builtProgram("tavix"), "window.tvx"}, options);
  }
  bool ended(int timeoutMs) {
    return child_->waitForExit(std::chrono::milliseconds(timeoutMs)) && child_->exitCode() == 0;
  }
  XvfbDesktop desktop_;
  tavix_test::ScratchDir scratch_;
  std::unique_ptr<tavix_test::RunningProgram> child_;  // ended with the test
};

TEST_F(InterpreterWindow, ShowsItsWindowAndBoxAndTakesRealKeys) {
  start("MessageBox(YESNO, 2, QUESTION, \"Continue?\", \"Question\", R)\n"
        "If R = 1 Then MessageBox(OK, 1, NOICON, \"yes was pressed\", \"Answer\", R)\n");
  ASSERT_TRUE(waitUntil([] { return windowExists("Tavix - window.tvx"); }, 10000));
  ASSERT_TRUE(waitUntil([] { return windowExists("Question"); }, 10000));

  std::string shot = scratch_.path("screen.png");
  XvfbDesktop::run("import -window root " + shot);
  EXPECT_EQ(access(shot.c_str(), R_OK), 0);

  // No is the default button; Y chooses Yes, and the script answers.
  ASSERT_TRUE(answerBox("Question", "y"));
  ASSERT_TRUE(waitUntil([] { return windowExists("Answer"); }, 10000));
  ASSERT_TRUE(answerBox("Answer", "Return"));
  EXPECT_TRUE(ended(10000));
  EXPECT_FALSE(windowExists("Tavix - window.tvx"));
}

// A script button and a mouse region, pressed with real X events: each jump
// shows its own box.
TEST_F(InterpreterWindow, RealClicksReachButtonsAndRegions) {
  start("UseCoordinates(PIXEL)\n"
        "SetWindow(MAXIMIZE)\n"
        "Button(10, 10, 110, 40, \"Press me\", Pressed)\n"
        "SetMouse(0, 100, 400, 300, Region, X, Y)\n"
        "Wait: WaitInput()\n"
        "Pressed: MessageBox(OK, 1, NOICON, \"button\", \"Pressed\", R) | Goto Wait\n"
        "Region: MessageBox(OK, 1, NOICON, \"region\", \"Region\", R)\n");
  ASSERT_TRUE(waitUntil([] { return windowExists("Tavix - window.tvx"); }, 10000));
  // Clicks in client coordinates of the window, through xdotool.
  auto clickAt = [](int x, int y) {
    XvfbDesktop::run("xdotool search --name '^Tavix - window.tvx$' windowactivate --sync mousemove --window %1 " +
                     std::to_string(x) + " " + std::to_string(y) + " click 1");
  };
  // One click only: a second one would wait in the queue and press again.
  ASSERT_TRUE(waitUntil([] { return XvfbDesktop::run("xwininfo -name 'Tavix - window.tvx'").find("IsViewable") !=
                                    std::string::npos; }, 10000));
  usleep(300000);  // the maximized frame settles
  clickAt(50, 45);  // window coordinates: the menu bar (about 20 pixels) comes first
  ASSERT_TRUE(waitUntil([] { return windowExists("Pressed"); }, 10000));
  ASSERT_TRUE(answerBox("Pressed", "Return"));
  // A click while the box is still going away is dropped (the window is
  // disabled under a modal box); once the window is active again it lands.
  // One click only: a second one could land on the box it opens.
  ASSERT_TRUE(waitUntil([] { return activeTitle() == "Tavix - window.tvx"; }, 10000));
  clickAt(200, 200);
  ASSERT_TRUE(waitUntil([] { return windowExists("Region"); }, 10000));
  ASSERT_TRUE(answerBox("Region", "Return"));
  EXPECT_TRUE(ended(10000));
}

TEST_F(InterpreterWindow, ClosingTheWindowEndsAWaitingScript) {
  start("WaitInput()\n");
  ASSERT_TRUE(waitUntil([] { return windowExists("Tavix - window.tvx"); }, 10000));
  XvfbDesktop::run("wmctrl -c 'Tavix - window.tvx'");
  EXPECT_TRUE(ended(10000));
}

}  // namespace
