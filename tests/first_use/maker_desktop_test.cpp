// TVX_make on a real desktop, driven with real keys and clicks: after its
// Help Contents and About boxes what the user types goes into the step
// dialog again, and its windows carry the kit's icon.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <string>

#include "tests/support/program_run.h"
#include "tests/support/scratch_dir.h"
#include "tests/support/xvfb_desktop.h"

namespace tavix_test {
namespace {

const std::string kMain = "TVX_make 2.5 Runtime Creation";

// In the window manager's list, by its exact title.
bool listed(const std::string& title) {
  const std::string list = XvfbDesktop::run("wmctrl -l");
  for (size_t at = list.find(title); at != std::string::npos; at = list.find(title, at + 1))
    if (list[at - 1] == ' ' && (at + title.size() == list.size() || list[at + title.size()] == '\n')) return true;
  return false;
}

std::string windowId(const std::string& title) {
  std::string id = XvfbDesktop::run("xdotool search --name '^" + title + "$' 2>/dev/null | head -1");
  while (!id.empty() && id.back() == '\n') id.pop_back();
  return id;
}

// How many windows the window manager lists: a box that opened is one more.
int windowCount() {
  const std::string list = XvfbDesktop::run("wmctrl -l");
  return static_cast<int>(std::count(list.begin(), list.end(), '\n'));
}

// Opens Help on the main window's menu bar with the mouse, and an item by its letter.
void chooseHelpItem(char letter) {
  XvfbDesktop::run("xdotool mousemove --window " + windowId(kMain) + " 20 10 click 1 sleep 0.3 key " +
                   std::string(1, letter));
}

TEST(MakerDesktop, TypingAfterTheHelpBoxesGoesToTheStepDialogAndTheWindowsCarryTheKitsIcon) {
  XvfbDesktop desktop;
  if (!desktop.start()) GTEST_SKIP() << desktop.whyNot();
  ScratchDir dir;
  dir.write("hello.tvx", "End\n");
  RunOptions o;
  o.unset = {"QT_QPA_PLATFORM"};
  o.workingDirectory = dir.path();
  RunningProgram maker({builtProgram("TVX_make")}, o);
  ASSERT_TRUE(waitUntil([] { return listed(kMain); }, 10000));

  const std::string icon = XvfbDesktop::run("xprop -id " + windowId(kMain) + " _NET_WM_ICON | head -2");
  EXPECT_NE(icon.find("Icon (32 x 32)"), std::string::npos) << icon;

  // Step 1 after Help > Contents: the box goes with Return, the path typed
  // replaces the selected pattern in the name field. (xdotool's typing
  // remaps keys; a key right after it may be lost, hence the pauses.)
  chooseHelpItem('c');
  ASSERT_TRUE(waitUntil([] { return listed("Runtime Creation Program Help"); }, 5000));
  XvfbDesktop::run("xdotool key Return");  // real keys: the box has the focus
  ASSERT_TRUE(waitUntil([] { return !listed("Runtime Creation Program Help"); }, 5000));
  XvfbDesktop::run("sleep 0.3; xdotool type --delay 20 '" + builtProgram("tavix") + "'; sleep 0.3; xdotool key Return");
  // Step 2 after the About box.
  XvfbDesktop::run("sleep 0.8");
  chooseHelpItem('a');
  ASSERT_TRUE(waitUntil([] { return windowCount() == 2; }, 5000)) << "the About box";
  XvfbDesktop::run("xdotool key Return");
  ASSERT_TRUE(waitUntil([] { return windowCount() == 1; }, 5000));
  XvfbDesktop::run("sleep 0.3; xdotool type --delay 20 hello.tvx; sleep 0.3; xdotool key Return");
  // Step 3 proposes hello.exe; then no second pass.
  XvfbDesktop::run("sleep 0.8; xdotool key Return");
  struct stat st{};
  EXPECT_TRUE(waitUntil([&] { return stat(dir.path("hello.exe").c_str(), &st) == 0; }, 10000))
      << "the three steps were typed into the step dialogs";
  XvfbDesktop::run("sleep 0.5; xdotool key alt+n");
  EXPECT_TRUE(maker.waitForExit(std::chrono::seconds(10)));
}

}  // namespace
}  // namespace tavix_test
