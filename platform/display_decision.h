#pragma once
// "Is there a display?", decided in one place for every program of the kit.
// From the environment alone, so asking maps no toolkit and no X library;
// whether a named X display opens is platform/x11's windowsCanOpen().

namespace platform {

enum class DisplayKind {
  None,           // nothing to show windows on (a Wayland session alone has no X display for the kit)
  X11,            // $DISPLAY names an X display; only connecting tells whether it opens
  OtherPlatform,  // QT_QPA_PLATFORM asks Qt for another platform, such as offscreen in tests
};

DisplayKind namedDisplay();

}  // namespace platform
