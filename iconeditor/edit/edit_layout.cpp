#include "iconeditor/edit/edit_layout.h"

#include <algorithm>

namespace icon::edit {

namespace {
constexpr int kGridOrigin = 16;
constexpr int kToolMargin = 106;  // room at the right for the tool column
constexpr int kMinGridRoom = 192;
constexpr int kPaletteMinGrid = 187;  // the strip's width
constexpr int kPaletteBand = 87;      // strip and swatches below the grid
constexpr int kPreviewMinHeight = 309;
constexpr int kPreviewSide = 56;
// Off-screen: far enough left and up that nothing ever reaches it.
constexpr gdi::Rect offScreen(int w, int h) { return {-1000, -1000, -1000 + w, -1000 + h}; }

gdi::Rect at(int x, int y, int w, int h) { return {x, y, x + w, y + h}; }
}  // namespace

gdi::Rect EditLayout::frameOf(const gdi::Rect& area) const { return Inflate(area, &area == &palette ? 4 : 3); }

bool Contains(const gdi::Rect& r, gdi::Point p) {
  return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom;
}

gdi::Rect Inflate(const gdi::Rect& r, int by) { return {r.left - by, r.top - by, r.right + by, r.bottom + by}; }

gdi::Rect Intersect(const gdi::Rect& a, const gdi::Rect& b) {
  gdi::Rect r{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
              std::min(a.bottom, b.bottom)};
  return r.empty() ? gdi::Rect{} : r;
}

EditLayout ComputeEditLayout(int w, int h) {
  EditLayout l;
  // A narrow window gives up the tool column's margin before the grid shrinks.
  int side = kToolMargin;
  if (w - kToolMargin < kMinGridRoom) side = std::clamp(w - kMinGridRoom, 0, kToolMargin);
  int cell = std::max(0, (w - std::max(side, 32)) / 32);
  int bottom = 24 + (cell * 32 >= kPaletteMinGrid ? kPaletteBand : 0);
  if (h - bottom < kMinGridRoom) bottom = std::clamp(h - kMinGridRoom, 0, bottom);
  cell = std::clamp((h - std::max(bottom, 32)) / 32, 0, cell);
  l.cellSize = cell;

  const int side32 = cell * 32;
  l.grid = at(kGridOrigin, kGridOrigin, side32, side32);
  if (side32 >= kPaletteMinGrid) {
    const int cx = kGridOrigin + side32 / 2;
    const int gb = l.grid.bottom;
    l.palette = {cx - 93, gb + 16, cx + 94, gb + 56};
    l.leftSwatch = {cx - 68, gb + 72, cx - 8, gb + 87};
    l.rightSwatch = {cx + 8, gb + 72, cx + 68, gb + 87};
  } else {
    l.palette = offScreen(187, 40);
    l.leftSwatch = offScreen(60, 15);
    l.rightSwatch = offScreen(60, 15);
  }
  // Without the preview box the tool column moves up to the grid's top.
  int previewBottom = 0;
  if (h >= kPreviewMinHeight) {
    l.preview = at(l.grid.right + 21, kGridOrigin, kPreviewSide, kPreviewSide);
    previewBottom = l.preview.bottom;
  } else {
    l.preview = offScreen(kPreviewSide, kPreviewSide);
  }
  for (int row = 0; row < 5; ++row) {
    for (int column = 0; column < 2; ++column) {
      l.buttons[2 * row + column] = at(l.grid.right + 16 + 33 * column, previewBottom + 16 + 33 * row, 32, 32);
    }
  }
  l.buttons[kToolButtonCount - 1] = at(l.grid.right + 29, previewBottom + 197, 40, 30);
  l.toolColumn = {l.buttons[0].left, l.buttons[0].top, l.buttons[9].right, l.buttons[9].bottom};
  return l;
}

}  // namespace icon::edit
