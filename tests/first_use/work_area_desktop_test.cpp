// Every window of the kit opens inside the screen's work area, frame and
// all, on a screen too small for some of them (the help viewer asks for
// 760 x 600 inside its frame).
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/work_area.h"
#include "tests/support/program_run.h"
#include "tests/support/scratch_dir.h"
#include "tests/support/xvfb_desktop.h"

namespace tavix_test {
namespace {

constexpr int kWidth = 800, kHeight = 600;

using Frame = XvfbDesktop::Frame;

TEST(WorkArea, AWindowIsMovedTheLeastThatPutsItInsideAndShrunkOnlyWhenLarger) {
  using platform::ScreenBox;
  const ScreenBox area{0, 30, 800, 570};  // a panel across the top
  struct Case {
    const char* what;
    ScreenBox window;
    bool resizable;
    ScreenBox expected;
  };
  const Case cases[] = {
      {"inside stays", {100, 100, 300, 200}, true, {100, 100, 300, 200}},
      {"under the panel", {200, 0, 300, 200}, false, {200, 30, 300, 200}},
      {"below the bottom", {100, 500, 300, 200}, false, {100, 400, 300, 200}},
      {"past the right and left of the screen", {700, 100, 300, 200}, true, {500, 100, 300, 200}},
      {"left of the screen", {-50, 100, 300, 200}, true, {0, 100, 300, 200}},
      {"taller, resizable", {100, 100, 300, 625}, true, {100, 30, 300, 570}},
      {"taller, fixed", {100, 100, 300, 625}, false, {100, 30, 300, 625}},
      {"no work area known", {-10, -10, 5, 5}, true, {-10, -10, 5, 5}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const ScreenBox got = platform::keepInside(c.window, std::string(c.what) == "no work area known" ? ScreenBox{} : area,
                                               c.resizable);
    EXPECT_EQ(got, c.expected) << got.x << "," << got.y << " " << got.width << "x" << got.height;
  }
}

TEST(WorkArea, EveryWindowOfTheKitOpensInsideIt) {
  XvfbDesktop desktop;
  if (!desktop.start(true, std::to_string(kWidth) + "x" + std::to_string(kHeight) + "x24"))
    GTEST_SKIP() << desktop.whyNot();
  ScratchDir dir;
  dir.write("wait.tvx", "WaitInput(20000)\n");
  RunOptions o;
  o.unset = {"QT_QPA_PLATFORM"};
  o.workingDirectory = dir.path();
  o.env["TAVIX_CLIPBOARD"] = dir.path("clipboard");
  const std::string shellDir = builtProgram("tavix") + "/../../share/tavix";
  struct Case {
    std::vector<std::string> command;
    std::string title;
  };
  const Case cases[] = {
      {{builtProgram("TVX_make")}, "TVX_make 2.5 Runtime Creation"},
      {{builtProgram("stampw")}, "Embed Icon - Tavix Runtime"},
      {{builtProgram("winhelp"), shellDir + "/brantis.hlp"}, "Brantis Visual Shell"},
      {{builtProgram("tavix"), "wait.tvx"}, "Tavix - wait.tvx"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    RunningProgram program(c.command, o);
    std::optional<Frame> frame;
    // Shown and framed (slow on a loaded machine), then moved in once the
    // frame is known.
    ASSERT_TRUE(waitUntil([&] { return (frame = XvfbDesktop::frameOf(c.title)).has_value(); }, 30000)) << "no window";
    waitUntil([&] {
      frame = XvfbDesktop::frameOf(c.title);
      return frame && frame->left >= 0 && frame->top >= 0 && frame->right <= kWidth && frame->bottom <= kHeight;
    }, 15000);
    ASSERT_TRUE(frame);
    EXPECT_GE(frame->left, 0);
    EXPECT_GE(frame->top, 0);
    EXPECT_LE(frame->right, kWidth);
    EXPECT_LE(frame->bottom, kHeight);
  }
}

}  // namespace
}  // namespace tavix_test
