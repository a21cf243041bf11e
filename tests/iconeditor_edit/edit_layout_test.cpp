// Where the Edit window puts its parts for a client size.
#include <gtest/gtest.h>

#include "iconeditor/edit/edit_layout.h"

namespace icon::edit {
namespace {

TEST(EditLayout, ThresholdsOfTheToolMarginPaletteAndPreviewBox) {
  struct Case {
    int width, height;
    int cellSize;
    bool palette, preview;
  } cases[] = {
      {334, 356, 7, true, true},    // the window's default size
      {298, 400, 6, true, true},    // 298 wide keeps the 106-pixel margin: (298 - 106) / 32
      {297, 400, 6, true, true},    // narrower gives up margin first: (297 - 105) / 32
      {224, 400, 6, true, true},    // no margin left beyond the 32 kept
      {200, 400, 5, false, true},   // a grid of 160 < 187 hides the strip and swatches
      {600, 308, 6, true, false},   // below 309 high: no preview box
      {600, 309, 6, true, true},
      {600, 260, 6, true, false},   // 260 - 192 leaves 68 of the 111 below the grid
      {10, 10, 0, false, false},
  };
  for (const Case& c : cases) {
    const EditLayout l = ComputeEditLayout(c.width, c.height);
    EXPECT_EQ(l.cellSize, c.cellSize) << c.width << "x" << c.height;
    EXPECT_EQ(l.paletteShown(), c.palette) << c.width << "x" << c.height;
    EXPECT_EQ(l.previewShown(), c.preview) << c.width << "x" << c.height;
    EXPECT_EQ(l.grid, (gdi::Rect{16, 16, 16 + 32 * c.cellSize, 16 + 32 * c.cellSize}));
  }
}

TEST(EditLayout, PartsAroundTheGrid) {
  const EditLayout l = ComputeEditLayout(334, 356);  // grid 16..240, centre 128
  EXPECT_EQ(l.palette, (gdi::Rect{35, 256, 222, 296}));
  EXPECT_EQ(l.leftSwatch, (gdi::Rect{60, 312, 120, 327}));
  EXPECT_EQ(l.rightSwatch, (gdi::Rect{136, 312, 196, 327}));
  EXPECT_EQ(l.preview, (gdi::Rect{261, 16, 317, 72}));
  EXPECT_EQ(l.buttons[0], (gdi::Rect{256, 88, 288, 120}));   // pen 1 x 1
  EXPECT_EQ(l.buttons[1], (gdi::Rect{289, 88, 321, 120}));   // pen 3 x 3
  EXPECT_EQ(l.buttons[9], (gdi::Rect{289, 220, 321, 252}));  // replace
  EXPECT_EQ(l.buttons[10], (gdi::Rect{269, 269, 309, 299})); // capture, 40 x 30
  EXPECT_EQ(l.frameOf(l.palette), (gdi::Rect{31, 252, 226, 300}));
  EXPECT_EQ(l.frameOf(l.grid), (gdi::Rect{13, 13, 243, 243}));
  // Without the preview box the tool column moves up to the grid's top.
  EXPECT_EQ(ComputeEditLayout(600, 300).buttons[0].top, 16);
}

}  // namespace
}  // namespace icon::edit
