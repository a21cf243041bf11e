/*
 * Tests DesktopWindows against a real X server, first with a window manager and then without one.
 * The tests create windows, act on them through DesktopWindows, and check the outcome both through
 * it and through xprop, xwininfo and wmctrl, which know nothing of its state. The server and the
 * window manager act in their own time, so most effects are awaited with waitUntil instead of
 * being checked at once. A window must be managed before it is acted on, which the fixture's
 * window() helper waits for.
 */
#include <gtest/gtest.h>

#include "platform/platform.h"
#include "platform/x11/desktop_windows.h"
#include "tests/platform_qt/desktop_test_support.h"
#include "tests/platform_qt/test_window.h"

namespace platform::x11 {
namespace {

using tavix_test::TestWindow;
using tavix_test::waitUntil;
using tavix_test::xprop;
using tavix_test::xwininfoValue;

// No geometry counts as a mismatch, so waitUntil can keep polling with this while the frame isn't
// known yet.
bool sameFrame(const std::optional<FrameGeometry>& g, int x, int y, int w, int h) {
  return g && g->x == x && g->y == y && g->width == w && g->height == h;
}


class DesktopWindowsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!tavix_test::sharedDesktop()) GTEST_SKIP() << "no X test desktop";
    desktop = DesktopWindows::open();
    // A missing desktop skips the test, but once there is one, failing to connect or to see its
    // window manager is an error.
    ASSERT_NE(desktop, nullptr);
    ASSERT_TRUE(desktop->hasWindowManager());
  }
  // A window of "another program", once the window manager manages it.
  std::unique_ptr<TestWindow> window(const std::string& caption) {
    auto w = std::make_unique<TestWindow>(caption);
    // The search must give this very window, so another one with the same caption higher in the
    // stack keeps the wait going.
    EXPECT_TRUE(waitUntil([&] { return desktop->find(caption) == w->id(); })) << caption << " " << w->id() << ": "
                                                                               << listing();
    return w;
  }
  std::string listing() {
    std::string out;
    for (xcb_window_t t : desktop->topLevels()) out += std::to_string(t) + " '" + desktop->caption(t) + "' ";
    return out;
  }
  std::unique_ptr<DesktopWindows> desktop;
};

TEST_F(DesktopWindowsTest, FindsByCaptionTopOfTheStackFirstWithoutRegardToCase) {
  auto lower = window("Twin");
  auto upper = std::make_unique<TestWindow>("twin");
  // The later window is on top, so the search must settle on it and not on lower, whose caption
  // matches as well.
  EXPECT_TRUE(waitUntil([&] { return desktop->find("TWIN") == upper->id(); }));
  EXPECT_EQ(desktop->find("Nobody has this caption"), std::nullopt);
  EXPECT_TRUE(captionsEqual("Caf\xe9", "CAF\xc9"));
  EXPECT_FALSE(captionsEqual("Twin", "Twins"));
}

TEST_F(DesktopWindowsTest, MoveTakesTheOuterFrame) {
  auto w = window("Mover");
  // The size is reckoned from the frame as it is: wait for the title bar,
  // which a busy window manager may add a moment after taking the window on.
  ASSERT_TRUE(waitUntil([&] { return desktop->frameExtents(w->id()).top > desktop->frameExtents(w->id()).bottom; }));
  desktop->move(w->id(), 100, 120, 400, 300);
  EXPECT_TRUE(waitUntil([&] { return sameFrame(desktop->frameGeometry(w->id()), 100, 120, 400, 300); }))
      << tavix_test::describe(desktop->frameGeometry(w->id()));
  // As xwininfo and the frame extents say it.
  int left = 0, right = 0, top = 0, bottom = 0;
  const std::string extents = xprop(w->id(), "_NET_FRAME_EXTENTS");
  // The property lists left, right, top and bottom in that order; all four must parse, or the sums
  // below would use zeros.
  ASSERT_EQ(std::sscanf(extents.c_str(), "_NET_FRAME_EXTENTS(CARDINAL) = %d, %d, %d, %d", &left, &right, &top,
                        &bottom),
            4)
      << extents;
  // xwininfo reports the client area inside the frame. With extents 1, 1, 20, 5, a frame at
  // 100,120 of 400x300 holds a client at 101,140 of 398x275.
  EXPECT_EQ(xwininfoValue(w->id(), "Absolute upper-left X:"), 100 + left);
  EXPECT_EQ(xwininfoValue(w->id(), "Absolute upper-left Y:"), 120 + top);
  EXPECT_EQ(xwininfoValue(w->id(), "Width:"), 400 - left - right);
  EXPECT_EQ(xwininfoValue(w->id(), "Height:"), 300 - top - bottom);
}

TEST_F(DesktopWindowsTest, SetCaptionRetitlesTheWindow) {
  auto w = window("Old title");
  desktop->setCaption(w->id(), "Caf\xe9 renamed");
  EXPECT_EQ(desktop->caption(w->id()), "Caf\xe9 renamed");
  // Only the plain ASCII part is looked for, so it doesn't matter how xprop prints the accented
  // letter.
  EXPECT_NE(xprop(w->id(), "WM_NAME").find("renamed"), std::string::npos);
  EXPECT_EQ(desktop->find("caf\xe9 RENAMED"), w->id());
  EXPECT_EQ(desktop->find("Old title"), std::nullopt);
}

TEST_F(DesktopWindowsTest, AHiddenWindowIsStillFoundAndShownAgain) {
  auto w = window("Hide me");
  desktop->show(w->id(), SW_HIDE);
  // The label holds the state itself and no number follows it; has_value only says that the line
  // is there.
  EXPECT_TRUE(waitUntil([&] { return xwininfoValue(w->id(), "Map State: IsUnMapped").has_value(); }))
      << tavix_test::XvfbDesktop::run("xwininfo -id " + std::to_string(w->id()));
  // wmctrl lists what the window manager manages, so the hidden window is gone from there, while
  // find must still give it.
  EXPECT_EQ(tavix_test::XvfbDesktop::run("wmctrl -l").find("Hide me"), std::string::npos);
  EXPECT_EQ(desktop->find("Hide me"), w->id());
  desktop->show(w->id(), SW_SHOW);
  EXPECT_TRUE(waitUntil([&] { return xwininfoValue(w->id(), "Map State: IsViewable").has_value(); }));
  EXPECT_TRUE(waitUntil(
      [&] { return tavix_test::XvfbDesktop::run("wmctrl -l").find("Hide me") != std::string::npos; }));
}

// FindWindow found hidden windows whoever hid them: another program of the
// kit (here another connection, which knows nothing of the hiding) finds
// the window and shows it again.
TEST_F(DesktopWindowsTest, AWindowHiddenByAnotherProgramIsFoundAndShownAgain) {
  auto w = window("Hidden elsewhere");
  desktop->show(w->id(), SW_HIDE);
  ASSERT_TRUE(waitUntil([&] { return xwininfoValue(w->id(), "Map State: IsUnMapped").has_value(); }));
  auto other = DesktopWindows::open();
  ASSERT_NE(other, nullptr);
  ASSERT_TRUE(waitUntil([&] { return other->find("Hidden elsewhere") == w->id(); })) << listing();
  other->show(w->id(), SW_SHOW);
  EXPECT_TRUE(waitUntil([&] { return xwininfoValue(w->id(), "Map State: IsViewable").has_value(); }));
  // xprop prints a property's type only when the property is set, so no CARDINAL means the mark
  // was removed.
  EXPECT_EQ(xprop(w->id(), "_TAVIX_HIDDEN").find("CARDINAL"), std::string::npos) << "the mark goes with the hiding";
  EXPECT_EQ(other->find("Hidden elsewhere"), w->id());
}

TEST_F(DesktopWindowsTest, MinimizeMaximizeAndRestore) {
  auto w = window("States");
  // Both lambdas run xprop anew on each call, so waitUntil sees the current state and a failure
  // message shows the latest one.
  const auto wmState = [&] { return xprop(w->id(), "WM_STATE"); };
  const auto netState = [&] { return xprop(w->id(), "_NET_WM_STATE"); };
  desktop->show(w->id(), SW_SHOWMINIMIZED);
  EXPECT_TRUE(waitUntil([&] { return wmState().find("Iconic") != std::string::npos; })) << wmState();
  desktop->show(w->id(), SW_RESTORE);
  EXPECT_TRUE(waitUntil([&] { return wmState().find("Normal") != std::string::npos; })) << wmState();
  desktop->show(w->id(), SW_SHOWMAXIMIZED);
  EXPECT_TRUE(waitUntil([&] { return netState().find("MAXIMIZED_VERT") != std::string::npos; })) << netState();
  desktop->show(w->id(), SW_RESTORE);
  // After restoring, neither direction may be left, so the shorter text is searched for: it
  // matches the vertical and the horizontal state.
  EXPECT_TRUE(waitUntil([&] { return netState().find("MAXIMIZED") == std::string::npos; })) << netState();
  // SW_MINIMIZE and SW_SHOWNORMAL must lead to the same states as SW_SHOWMINIMIZED and SW_RESTORE
  // did above.
  desktop->show(w->id(), SW_MINIMIZE);
  EXPECT_TRUE(waitUntil([&] { return wmState().find("Iconic") != std::string::npos; })) << wmState();
  desktop->show(w->id(), SW_SHOWNORMAL);
  EXPECT_TRUE(waitUntil([&] { return wmState().find("Normal") != std::string::npos; })) << wmState();
}

TEST_F(DesktopWindowsTest, ActivateAndTheActiveCaption) {
  auto first = window("First window");
  auto second = window("Second window");
  // Activating one and then the other forces at least one real change, whichever window was active
  // before.
  desktop->activate(first->id());
  EXPECT_TRUE(waitUntil([&] { return desktop->activeCaption() == "First window"; })) << desktop->activeCaption();
  desktop->activate(second->id());
  EXPECT_TRUE(waitUntil([&] { return desktop->activeCaption() == "Second window"; })) << desktop->activeCaption();
}

TEST_F(DesktopWindowsTest, CloseAsksTheWindowToClose) {
  auto w = window("Close me");
  EXPECT_TRUE(desktop->close(w->id()));
  // The value returned by close doesn't say whether the window has seen the request yet, so that
  // is awaited separately.
  EXPECT_TRUE(waitUntil([&] { return w->askedToClose(); }));
  EXPECT_FALSE(desktop->close(0x7FFFFFF));  // no such window
}

TEST_F(DesktopWindowsTest, TheWindowManagerHasAName) { EXPECT_EQ(desktop->windowManagerName(), "Openbox"); }

// Without a window manager the plain X11 requests do the work.
class BareDesktopWindowsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!bare.start(false)) GTEST_SKIP() << bare.whyNot();
    desktop = DesktopWindows::open();
    ASSERT_NE(desktop, nullptr);
  }
  void TearDown() override {
    // The connection is closed before its server stops; the other order would leave DesktopWindows
    // holding a dead connection.
    desktop.reset();
    bare.stop();
  }
  tavix_test::XvfbDesktop bare;
  std::unique_ptr<DesktopWindows> desktop;
};

TEST_F(BareDesktopWindowsTest, FindMoveActivateHideShowAndClose) {
  EXPECT_FALSE(desktop->hasWindowManager());
  TestWindow w("Bare window");
  ASSERT_TRUE(waitUntil([&] { return desktop->find("bare window") == w.id(); }));
  desktop->move(w.id(), 30, 40, 200, 100);
  // No window manager adds a title bar or borders here, so the outer frame is the window itself.
  EXPECT_TRUE(waitUntil([&] { return sameFrame(desktop->frameGeometry(w.id()), 30, 40, 200, 100); }))
      << tavix_test::describe(desktop->frameGeometry(w.id()));
  desktop->activate(w.id());
  EXPECT_TRUE(waitUntil([&] { return desktop->activeCaption() == "Bare window"; }));
  desktop->show(w.id(), SW_HIDE);
  EXPECT_TRUE(waitUntil([&] { return xwininfoValue(w.id(), "Map State: IsUnMapped").has_value(); }));
  EXPECT_EQ(desktop->find("Bare window"), w.id());
  desktop->show(w.id(), SW_SHOW);
  EXPECT_TRUE(waitUntil([&] { return xwininfoValue(w.id(), "Map State: IsViewable").has_value(); }));
  EXPECT_TRUE(desktop->close(w.id()));
  EXPECT_TRUE(waitUntil([&] { return w.askedToClose(); }));
}

}  // namespace
}  // namespace platform::x11
