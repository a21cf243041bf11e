#pragma once
// The menu bars of the two window kinds, "MenuE" (Edit window) and "MenuP"
// (Preview windows), as data, and the accelerators of "AccelM".
#include <span>

namespace icon::frame {

struct MenuEntry {
  enum class Kind {
    Command,
    Grayed,     // a command that starts grayed
    Separator,
    Swatches,   // the 16 colour items of "&Bkgrnd"
  };
  Kind kind;
  const char* text;  // with its '&' and, after a tab, the accelerator shown
  int id;
};

struct MenuPopup {
  const char* title;
  bool rightAligned;  // at the right end of the bar
  std::span<const MenuEntry> entries;
};

std::span<const MenuPopup> MenuE();
std::span<const MenuPopup> MenuP();

// The position of "&Window" on both bars: its list of Preview windows is
// rebuilt each time a menu opens.
inline constexpr int kWindowPopup = 3;

struct Accelerator {
  const char* keys;  // QKeySequence text
  int id;
};
std::span<const Accelerator> AccelM();

}  // namespace icon::frame
