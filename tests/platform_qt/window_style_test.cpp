/*
 * Runs window style words through frameForStyle() and compares the resulting Qt window flags and
 * resizability with a table, one row per combination.
 */
#include <gtest/gtest.h>

#include "platform/qt/window_style.h"

namespace platform::qt {
namespace {

struct StyleCase {
  const char* what;
  uint32_t style;
  bool frameless, title, closeButton, minimize, maximize, resizable;
};

// Caption is 0x00C00000, system menu 0x00080000, thick frame 0x00040000, minimize box 0x00020000
// and maximize box 0x00010000. So 0x00CA0000 is caption, system menu and minimize box, and
// 0x00CF0000 has all five.
const StyleCase kStyleCases[] = {
    {"the interpreter's default: caption, system menu, minimize box", 0x00CA0000, false, true, true, true, false,
     false},
    {"overlapped window with a thick frame and both boxes", 0x00CF0000, false, true, true, true, true, true},
    {"an overlapped window always has a caption", 0x00000000, false, true, false, false, false, false},
    {"popup without a frame", 0x80000000, true, false, false, false, false, false},
    {"popup with a caption and system menu", 0x80C80000, false, true, true, false, false, false},
    {"popup with a thick frame only", 0x80040000, false, false, false, false, false, true},
    {"the low word is not the frame's", 0x0000FFFF, false, true, false, false, false, false},
};

TEST(WindowStyle, HighWordGivesTheFrame) {
  for (const StyleCase& c : kStyleCases) {
    const WindowFrame f = frameForStyle(c.style);
    EXPECT_EQ(f.flags.testFlag(Qt::FramelessWindowHint), c.frameless) << c.what;
    EXPECT_EQ(f.flags.testFlag(Qt::WindowTitleHint), c.title) << c.what;
    EXPECT_EQ(f.flags.testFlag(Qt::WindowCloseButtonHint), c.closeButton) << c.what;
    EXPECT_EQ(f.flags.testFlag(Qt::WindowMinimizeButtonHint), c.minimize) << c.what;
    EXPECT_EQ(f.flags.testFlag(Qt::WindowMaximizeButtonHint), c.maximize) << c.what;
    EXPECT_EQ(f.resizable, c.resizable) << c.what;
    // Expected of every row, so it has no column: the frame is that of a top-level window, popups
    // included.
    EXPECT_TRUE(f.flags.testFlag(Qt::Window)) << c.what;
  }
}

}  // namespace
}  // namespace platform::qt
