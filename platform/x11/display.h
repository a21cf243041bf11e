#pragma once
// Whether the X display ($DISPLAY) opens, for those who must know before
// they start a toolkit that aborts when it does not. No xcb in this header.

namespace platform::x11 {

bool displayOpens();

}  // namespace platform::x11
