// examples/automate.tvx on the desktop, with its target script, and without
// a display, where its input script plays the other window.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <string>
#include <utility>

#include "tests/interpreter_automation/desktop_looks.h"
#include "tests/interpreter_automation/script_runs.h"
#include "tests/platform_qt/desktop_test_support.h"
#include "tests/support/xvfb_desktop.h"

namespace tavix_test {
namespace {

// Puts the example scripts and the input script into the scratch directory before each test. The
// programs are started with that directory as their working directory, so the tests can name a
// script without a path.
class AutomationExample : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* name : {"automate.tvx", "automate_target.tvx", "automate.input"}) {
      const std::string text = exampleFile(name);
      // exampleFile gives "" for a file it cannot read. Failing here ends SetUp, and the test body
      // does not run with half of its files.
      ASSERT_FALSE(text.empty()) << name;
      runs_.write(name, text);
    }
  }
  ScriptRuns runs_;
};

TEST_F(AutomationExample, AutomatesItsTargetOnTheDesktop) {
  if (!sharedDesktop()) GTEST_SKIP() << "no test desktop";
  // A value inherited here would make Qt choose that platform plugin over the X display, so it has
  // to go before the script starts.
  unsetenv("QT_QPA_PLATFORM");
  const pid_t automator = runs_.startScript("automate.tvx");
  // The message box holds the script at its last step. The clipboard, the frame and the screenshot
  // are all read while it stays open, so nothing below makes sense unless it came up.
  ASSERT_TRUE(waitUntil([] { return listed("Automation done"); }, 20000));
  EXPECT_EQ(xclipOut(), "active: Automated target, found while hidden");
  // Moved, hidden and shown again: it is where it was moved to.
  auto frame = outerFrame("Automated target");
  ASSERT_TRUE(frame);
  EXPECT_EQ(std::make_pair(frame->x, frame->y), std::make_pair(100, 120));
  XvfbDesktop::run("import -window root " + runs_.path("done.png"));
  // Return closes the box and lets the script finish. --sync waits until the box is active, so
  // that the key does not go to another window.
  XvfbDesktop::run("xdotool search --name '^Automation done$' windowactivate --sync key Return 2>/dev/null");
  EXPECT_TRUE(runs_.endedWell(automator, 15000));
  // The target has a window of its own that may close a little later than the script ends, hence
  // the polling.
  EXPECT_TRUE(waitUntil([] { return !listed("Automated target"); }, 10000));
}

TEST_F(AutomationExample, RunsWithoutADisplay) {
  const pid_t run = runs_.start({builtProgram("tavix"), "--headless", "automate.tvx"},
                                {{"TAVIX_INPUT", runs_.path("automate.input")},
                                 {"TAVIX_TRANSCRIPT", runs_.path("transcript.txt")},
                                 {"TAVIX_CLIPBOARD", runs_.path("clipboard")},
                                 {"TAVIX_PLATFORM", "headless"}});
  ASSERT_TRUE(runs_.endedWell(run, 20000));
  const std::string t = runs_.read("transcript.txt");
  // Each line is looked for from the start of the transcript, so their order is not checked. The
  // message box entry has no line feed and accepts whatever follows its text.
  for (const char* line : {
           "desktop window \"Automation target\" appears\n",
           "desktop move \"Automation target\" x=100 y=120 width=400 height=300\n",
           "desktop retitle \"Automation target\" to \"Automated target\"\n",
           "desktop show \"Automated target\" command=0 state=hidden\n",
           "desktop show \"Automated target\" command=9 state=normal\n",
           "clipboard put \"active: Automated target, found while hidden\"\n",
           "messagebox caption=\"Automation done\" text=\"active: Automated target, found while hidden\"",
           "end reason=\"end of script\"\n",
       })
    EXPECT_NE(t.find(line), std::string::npos) << line << "\nin:\n" << t;
  EXPECT_EQ(runs_.read("clipboard"), "active: Automated target, found while hidden");
}

}  // namespace
}  // namespace tavix_test
