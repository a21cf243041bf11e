#pragma once
// Where the windows go: a Preview window's default place, tile and cascade.
// Plain arithmetic on the screen's metrics, so the rules can be checked
// without a display.
#include <array>
#include <cstddef>
#include <vector>

namespace icon::frame {

struct Place {
  int x = 0, y = 0, width = 0, height = 0;
  friend bool operator==(const Place&, const Place&) = default;
};

struct ScreenMetrics {
  int width = 0, height = 0;  // the screen
  int captionHeight = 0;      // a title bar
  int menuHeight = 0;         // a menu bar
  int frameHeight = 0;        // a sizing border
};

inline constexpr int kEditWidth = 350;
inline constexpr int kEditHeight = 395;
inline constexpr int kEditWindow = -1;  // in a plan, the Edit window; else a slot

// The Edit window centred on the screen, as it first opens.
Place EditDefaultPlace(const ScreenMetrics& m);

// Slot 0 top left, 1 top right, 2 bottom left, 3 bottom right, each 45% of
// the width and 40% of the height below the first title and menu bar.
Place PreviewDefaultPlace(int slot, const ScreenMetrics& m);

struct Move {
  int window;  // kEditWindow or a slot
  Place place;
  friend bool operator==(const Move&, const Move&) = default;
};

// Tile: each open Preview window to its default place, then the Edit window
// (brought to the top) to the middle of the area below the first bars.
std::vector<Move> TilePlan(bool editOpen, const std::array<bool, 4>& slotOpen, const ScreenMetrics& m);

// Cascade from window `from`: the Edit window first, then the other Preview
// windows in slot order, then `from`, so that it ends on top. Each move
// brings its window to the top.
std::vector<Move> CascadePlan(bool editOpen, const std::array<bool, 4>& slotOpen, int from, const ScreenMetrics& m);

}  // namespace icon::frame
