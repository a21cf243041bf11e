// The Preview grid's arithmetic: cells, scrolling, hits and arrow keys.
#include "iconeditor/preview/grid_geometry.h"

#include <gtest/gtest.h>

namespace icon::preview {
namespace {

// A small font of 4 x 10 pixels with 2 of leading: cells of 56 x 56.
Grid grid(int count, int width, int height, int top = 0) {
  Grid g;
  // The cell must be measured before FitGrid, which divides the area by it: 300 / 56 gives 5
  // columns and 130 / 56 gives 2 rows, rounded down.
  g.cell = MeasureCell(4, 10, 2);
  g.count = count;
  g.top = top;
  FitGrid(g, width, height);
  return g;
}

TEST(GridGeometryTest, CellsComeFromTheSmallFont) {
  CellMetrics m = MeasureCell(4, 10, 2);
  EXPECT_EQ(m.cellWidth, 56);
  EXPECT_EQ(m.rowHeight, 56);
  EXPECT_EQ(m.iconLeft, 12);
  EXPECT_EQ(m.iconTop, 6);
  EXPECT_EQ(m.nameTop, 6 + 32 + 2);
  EXPECT_EQ(m.nameCentre, 28);

  Grid tiny = grid(10, 20, 20);
  EXPECT_EQ(tiny.columns, 1) << "at least one column and row, however small";
  EXPECT_EQ(tiny.rows, 1);
  Grid g = grid(10, 300, 130);
  EXPECT_EQ(g.columns, 5);
  EXPECT_EQ(g.rows, 2);
}

TEST(GridGeometryTest, ScrollRequestsStayInRange) {
  // 400 icons, 5 across, 3 down: the last top is (80 - 3 + 1) x 5.
  Grid g = grid(400, 300, 170, 100);
  ASSERT_EQ(MaxTop(g), 390);
  struct Case {
    Scroll request;
    int top, thumb, want;
  };
  // A page is 3 rows of 5, so PageUp goes from 100 to 85. A thumb position is rounded down to the
  // start of a row, 203 to 200, and results are held between 0 and 390.
  const Case cases[] = {
      {Scroll::LineUp, 100, 0, 95},    {Scroll::LineDown, 100, 0, 105}, {Scroll::PageUp, 100, 0, 85},
      {Scroll::PageDown, 100, 0, 115}, {Scroll::Thumb, 100, 203, 200}, {Scroll::Top, 100, 0, 0},
      {Scroll::Bottom, 100, 0, 390},   {Scroll::LineUp, 0, 0, 0},       {Scroll::PageDown, 385, 0, 390},
      {Scroll::Thumb, 0, 9999, 390},
  };
  for (const Case& c : cases) {
    g.top = c.top;
    EXPECT_EQ(ScrolledTop(g, c.request, c.thumb), c.want) << static_cast<int>(c.request) << " from " << c.top;
  }
  Grid fits = grid(15, 300, 170, 0);
  EXPECT_FALSE(Scrolls(fits));
  EXPECT_EQ(ScrolledTop(fits, Scroll::Bottom), 0);
  // One icon more than the 15 that fit gives one row of scrolling. Rows are counted rounded down,
  // 16 / 5 = 3, so the last top is (3 - 3 + 1) x 5 = 5.
  EXPECT_EQ(MaxTop(grid(16, 300, 170)), 5);
}

TEST(GridGeometryTest, ClicksReachIconsOfWholeAndPartRows) {
  Grid g = grid(23, 300, 130, 5);  // 5 x 2 whole, a third row in part
  EXPECT_EQ(IconAt(g, 0, 0), 5);
  // Pixel 57 falls in column 1 and row 1, so the index is top 5 + 1 x 5 + 1 = 11.
  EXPECT_EQ(IconAt(g, 57, 57), 11);
  EXPECT_EQ(IconAt(g, 4 * 56 + 1, 2 * 56 + 1), 19) << "the part row below";
  EXPECT_EQ(IconAt(g, 5 * 56 + 1, 0), -1) << "beside the last column";
  EXPECT_EQ(IconAt(g, 3 * 56, 3 * 56), -1) << "below the part row";
  g.count = 18;
  // Column 3 of the part row would be 5 + 2 x 5 + 3 = 18, which equals the count and is therefore
  // no icon.
  EXPECT_EQ(IconAt(g, 3 * 56, 2 * 56), -1) << "past the last icon";
  CellBox c = CellOf(g, 12);
  EXPECT_EQ(c.x, 2 * 56);
  EXPECT_EQ(c.y, 56);
  EXPECT_EQ(CellOf(g, 0).y, -56) << "scrolled off the top";
  // The part row is painted too, so the bound is 5 + 3 x 5 - 1 = 19, cut here to the last index,
  // 17.
  EXPECT_EQ(LastPainted(g), 17);
  g.count = 100;
  EXPECT_EQ(LastPainted(g), 5 + 15 - 1);
}

TEST(GridGeometryTest, ArrowsMoveTheSelectionInsideTheList) {
  Grid g = grid(12, 300, 130);
  EXPECT_EQ(MovedSelection(g, 0, Arrow::Left), 0);
  EXPECT_EQ(MovedSelection(g, 0, Arrow::Right), 1);
  EXPECT_EQ(MovedSelection(g, 3, Arrow::Down), 8);
  EXPECT_EQ(MovedSelection(g, 8, Arrow::Down), 8) << "13 is past the end";
  EXPECT_EQ(MovedSelection(g, 4, Arrow::Right), 5) << "to the next row";
  EXPECT_EQ(MovedSelection(g, 2, Arrow::Up), 2);
  EXPECT_TRUE(InVisibleRows(g, 9));
  // Icon 10 would start the third row, which shows only in part and so doesn't count as visible
  // here.
  EXPECT_FALSE(InVisibleRows(g, 10));
}

}  // namespace
}  // namespace icon::preview
