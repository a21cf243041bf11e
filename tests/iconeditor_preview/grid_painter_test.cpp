// The pixels a Preview window paints: an icon's three kinds of pixel over
// the background, and the selection mark that a second drawing removes.
#include "iconeditor/preview/grid_painter.h"

#include <gtest/gtest.h>

#include <QFont>

#include "iconeditor/model/palettes.h"

namespace icon::preview {
namespace {

TEST(GridPainterTest, MaskAndColourGoOnTheBackgroundAsAnIconDoes) {
  IconImage image;  // all screen
  image.paint(0, 0, 4);             // red
  image.paint(1, 0, InverseColor);  // the background inverted
  QImage target(40, 40, QImage::Format_RGB32);
  target.fill(QColor(0, 128, 128));
  BlitIcon(target, image, 3, 2);
  EXPECT_EQ(target.pixel(3, 2), qRgb(255, 0, 0));
  EXPECT_EQ(target.pixel(4, 2), qRgb(255, 127, 127));
  EXPECT_EQ(target.pixel(5, 2), qRgb(0, 128, 128)) << "screen pixels leave the background";
  BlitIcon(target, image, 30, -5);  // clipped at two sides
  EXPECT_EQ(target.pixel(30, 0), qRgb(0, 128, 128));
}

TEST(GridPainterTest, TheSelectionShowsOnMidGreyAndNamesAreWhiteOnDarkColours) {
  PreviewSlot slot;
  slot.entries.resize(2);
  for (auto& e : slot.entries) e.image = std::make_unique<IconImage>();
  slot.selected = 1;
  Grid grid;
  grid.cell = MeasureCell(4, 10, 2);
  grid.count = 2;
  FitGrid(grid, 200, 100);
  QFont font;
  QImage target(200, 100, QImage::Format_RGB32);
  PaintGrid(target, {slot, grid, QColor(128, 128, 128), font, [](int) { return true; }});
  CellBox cell = CellOf(grid, 1);
  EXPECT_EQ(target.pixel(cell.x, cell.y), qRgb(192, 192, 192)) << "grey turns light grey, as on sixteen colours";
  EXPECT_EQ(target.pixel(cell.x + cell.width - 1, cell.y + cell.height - 1), qRgb(192, 192, 192));
  EXPECT_EQ(target.pixel(0, 0), qRgb(128, 128, 128)) << "only the selected cell";
  EXPECT_EQ(target.pixel(cell.x + 1, cell.y + 1), qRgb(128, 128, 128)) << "an outline";

  EXPECT_TRUE(WantsWhiteText(QColor(128, 128, 128)));
  EXPECT_TRUE(WantsWhiteText(QColor(0, 0, 128)));
  EXPECT_FALSE(WantsWhiteText(QColor(192, 192, 192)));
  EXPECT_FALSE(WantsWhiteText(QColor(0, 255, 0)));
}

}  // namespace
}  // namespace icon::preview
