#pragma once
// Where everything of the Edit window's client area sits, worked out from
// the client size alone. Areas that do not fit are placed off-screen, so
// clicks and paints never reach them.
#include <array>

#include "gdi/types.h"

namespace icon::edit {

inline constexpr int kToolButtonCount = 11;  // ten tools and the capture button

struct EditLayout {
  int cellSize = 0;  // the magnification of the grid
  gdi::Rect grid;
  gdi::Rect palette;      // the 187 x 40 strip
  gdi::Rect leftSwatch;   // colour of the left button
  gdi::Rect rightSwatch;  // colour of the right button
  gdi::Rect preview;      // the true-size box, 56 x 56
  // Index i is the button of command 300 + i; the last is the capture button.
  std::array<gdi::Rect, kToolButtonCount> buttons;
  gdi::Rect toolColumn;  // the ten tool buttons together

  bool paletteShown() const { return palette.left >= 0; }
  bool previewShown() const { return preview.left >= 0; }
  // The frame rectangles: the areas grown by their frame's width.
  gdi::Rect frameOf(const gdi::Rect& area) const;
};

EditLayout ComputeEditLayout(int clientWidth, int clientHeight);

bool Contains(const gdi::Rect& r, gdi::Point p);
gdi::Rect Inflate(const gdi::Rect& r, int by);
gdi::Rect Intersect(const gdi::Rect& a, const gdi::Rect& b);

}  // namespace icon::edit
