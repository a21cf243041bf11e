#pragma once
// Whether the X display ($DISPLAY) opens, for those who must know before
// they start a toolkit that aborts when it does not. No xcb in this header.

namespace platform::x11 {

bool displayOpens();

// Whether windows can open at all: another Qt platform asked for, or a named
// X display that opens (platform/display_decision.h decides which is named).
bool windowsCanOpen();

}  // namespace platform::x11
