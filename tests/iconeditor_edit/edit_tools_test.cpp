// Each tool on a known image, through real mouse events on the Edit window's
// client area: what lands in the colour and mask planes.
#include <gtest/gtest.h>

#include "gdi/device_context.h"
#include "iconeditor/edit/icon_drawing.h"
#include "iconeditor/model/palettes.h"
#include "tests/iconeditor_edit/edit_test_support.h"

namespace icon::edit {
namespace {

using testing::imageFrom;
using testing::ShownCanvas;
using testing::textOf;

// Used for both planes. In the mask, black marks a painted pixel and white a screen or inverse
// one; the colour plane then tells those two apart, black for screen and white for inverse.
constexpr gdi::ColorRef kBlack = gdi::rgb(0, 0, 0);
constexpr gdi::ColorRef kWhite = gdi::rgb(255, 255, 255);

// The pixels of a shape drawn straight with the raster engine, black on screen.
IconImage drawnDirectly(int tool, gdi::Point a, gdi::Point b) {
  // Starts from an all-screen image, as a new canvas does, so the results can be compared whole.
  // Colour 8 is the black that the left button draws with by default.
  IconImage image;
  // Tools 304 and 305 are rectangles, 306 and 307 ellipses; the odd number of each pair is the
  // filled form.
  const bool filled = tool == 305 || tool == 307;
  DrawOnPlanes(image, 8, filled, [&](gdi::DeviceContext& dc) {
    if (tool == 304 || tool == 305) dc.rectangle(a.x, a.y, b.x, b.y);
    else dc.ellipse(a.x, a.y, b.x, b.y);
  });
  return image;
}

// Counts the pixels that are not screen, inverse ones included. A test that checks one pixel and a
// count of 1 has thereby checked that the rest of the image is untouched.
int countPainted(const IconImage& image) {
  int n = 0;
  for (int y = 0; y < kIconSize; ++y) {
    for (int x = 0; x < kIconSize; ++x) n += image.drawIndexAt(x, y) != ScreenColor;
  }
  return n;
}

TEST(EditPens, EachPenPaintsItsSquareClippedToTheImage) {
  struct Case {
    int tool, x, y;
    // For the last case a 5 x 5 pen at (0, 31) would cover columns -2 to 2 and rows 29 to 33.
    // Clipped to the image, that leaves columns 0 to 2 and rows 29 to 31, or 9 pixels.
    int left, top, right, bottom;  // the painted square, inclusive
  } cases[] = {
      {300, 10, 10, 10, 10, 10, 10},
      {301, 10, 10, 9, 9, 11, 11},
      {302, 10, 10, 8, 8, 12, 12},
      {302, 0, 31, 0, 29, 2, 31},  // clipped at a corner
  };
  for (const Case& c : cases) {
    ShownCanvas shown;
    shown.editor().selectTool(c.tool);
    shown.click(shown.cell(c.x, c.y));
    const IconImage& image = shown.work();
    for (int y = 0; y < kIconSize; ++y) {
      for (int x = 0; x < kIconSize; ++x) {
        const bool inside = x >= c.left && x <= c.right && y >= c.top && y <= c.bottom;
        // Black paint on a screen pixel leaves the colour plane black everywhere, so the painted
        // square shows in the mask alone.
        ASSERT_EQ(image.color(x, y), kBlack) << c.tool << " at " << x << "," << y;
        ASSERT_EQ(image.mask(x, y), inside ? kBlack : kWhite) << c.tool << " at " << x << "," << y;
      }
    }
    EXPECT_EQ(countPainted(image), (c.right - c.left + 1) * (c.bottom - c.top + 1));
    EXPECT_TRUE(shown.editor().document().dirty());
  }
}

TEST(EditPens, RightButtonDrawsItsOwnColourAndAStrokeFollowsTheMouse) {
  ShownCanvas shown;
  // Four red pixels lie under the click. Only the first may turn white, which shows that the tool
  // a new canvas starts with is one pixel wide.
  shown.editor().document().load(imageFrom("4444\n"));
  shown.click(shown.cell(0, 0), Qt::RightButton);  // white
  shown.drag({shown.cell(1, 5), shown.cell(2, 5), shown.cell(3, 5)});
  EXPECT_EQ(shown.work().drawIndexAt(0, 0), 0);
  EXPECT_EQ(shown.work().drawIndexAt(1, 0), 4);
  for (int x = 1; x <= 3; ++x) EXPECT_EQ(shown.work().drawIndexAt(x, 5), 8) << x;
  EXPECT_EQ(shown.work().drawIndexAt(4, 5), ScreenColor);
}

TEST(EditPens, ScreenAndInverseColoursSetTheMaskWhite) {
  ShownCanvas shown;
  shown.editor().document().load(imageFrom("1111\n"));
  // The palette's last column: screen above, inverse below.
  const gdi::Rect& strip = shown.editor().layout().palette;
  // Palette columns are 21 pixels apart, so 8 * 21 + 5 falls inside the ninth. An offset of 5 from
  // the top is in the upper row and 26, which is 21 + 5, in the lower. The button that picks a
  // colour is the one that later draws with it.
  shown.click({strip.left + 8 * 21 + 5, strip.top + 5});
  shown.click({strip.left + 8 * 21 + 5, strip.top + 26}, Qt::RightButton);
  shown.click(shown.cell(0, 0));
  shown.click(shown.cell(1, 0), Qt::RightButton);
  const IconImage& image = shown.work();
  // Screen and inverse share a white mask and differ in the colour plane: black for screen, white
  // for inverse.
  EXPECT_EQ(image.color(0, 0), kBlack);
  EXPECT_EQ(image.mask(0, 0), kWhite);
  EXPECT_EQ(image.color(1, 0), kWhite);
  EXPECT_EQ(image.mask(1, 0), kWhite);
  EXPECT_EQ(image.drawIndexAt(2, 0), 1);
}

TEST(EditShapes, LineFromACellToItselfSetsExactlyThatPixel) {
  ShownCanvas shown;
  shown.editor().selectTool(303);
  // A GDI line leaves out its end point, so a plain line from a point to itself would paint
  // nothing. The tool has to give one pixel.
  shown.drag({shown.cell(7, 9), shown.cell(7, 9)});
  EXPECT_EQ(countPainted(shown.work()), 1);
  EXPECT_EQ(shown.work().drawIndexAt(7, 9), 8);
}

TEST(EditShapes, LineHasBothEndsAndJoinsCellCentres) {
  ShownCanvas shown;
  shown.editor().selectTool(303);
  // Anywhere in a cell snaps to its centre, the lower right part too.
  const QPoint from = shown.cell(2, 3) + QPoint(3, 3);
  // At the default size a cell is 7 pixels wide, so 3 past the centre is still the same cell. The
  // point at (10, 5) is only passed over and must leave no trace.
  shown.drag({from, shown.cell(10, 5), shown.cell(20, 7)});
  IconImage expected;
  // Each pass leaves out the point it ends at: the first misses (20, 7) and the second, coming
  // back, starts there and sets it. The pass back may also step between rows at other places, so
  // both belong in the expected image.
  DrawOnPlanes(expected, 8, false, [](gdi::DeviceContext& dc) {
    dc.moveTo(2, 3);
    dc.lineTo(20, 7);
    dc.moveTo(20, 7);
    dc.lineTo(2, 3);
  });
  EXPECT_EQ(textOf(shown.work()), textOf(expected));
  EXPECT_EQ(shown.work().drawIndexAt(2, 3), 8);
  EXPECT_EQ(shown.work().drawIndexAt(20, 7), 8);
}

TEST(EditShapes, RectangleFromOneGridLineToTheNextFillsOneCell) {
  ShownCanvas shown;
  shown.editor().selectTool(304);
  // The corners are grid lines, not cells. With the right and bottom edges left out, (5, 6) to (6,
  // 7) covers pixel (5, 6) alone.
  shown.drag({shown.gridLine(5, 6), shown.gridLine(6, 7)});
  EXPECT_EQ(countPainted(shown.work()), 1);
  EXPECT_EQ(shown.work().drawIndexAt(5, 6), 8);
  EXPECT_FALSE(shown.editor().shapeDrag());
}

TEST(EditShapes, EachShapeIsTheRasterEnginesShapeBetweenTheSnappedCorners) {
  // Offsets of 2 and 3 pixels are less than half of a 7-pixel cell, so the nearest line is still
  // the intended one. The drag also passes (12, 9), and a shape left behind there would break the
  // comparison.
  for (int tool : {304, 305, 306, 307}) {
    ShownCanvas shown;
    shown.editor().selectTool(tool);
    // Points a little off the grid lines snap to the nearest ones: (3, 4) and (21, 15).
    shown.drag({shown.gridLine(3, 4) + QPoint(2, -3), shown.gridLine(12, 9), shown.gridLine(21, 15) + QPoint(-3, 3)});
    EXPECT_EQ(textOf(shown.work()), textOf(drawnDirectly(tool, {3, 4}, {21, 15}))) << tool;
  }
}

TEST(EditShapes, AShapeBegunAtTheFarGridLinesReachesTheLastPixels) {
  // A press is not held inside the grid as a drag is: grid line 32 is the
  // edge past pixel 31, which the shapes then cover.
  for (int tool : {304, 305, 306, 307}) {
    ShownCanvas shown;
    shown.editor().selectTool(tool);
    shown.drag({shown.gridLine(32, 32) - QPoint(1, 1), shown.gridLine(16, 16), shown.gridLine(0, 0)});
    EXPECT_EQ(textOf(shown.work()), textOf(drawnDirectly(tool, {32, 32}, {0, 0}))) << tool;
  }
}

TEST(EditShapes, RubberBandFollowsTheMouseAndTheCornerStaysInsideTheGrid) {
  ShownCanvas shown;
  shown.editor().selectTool(304);
  const QPoint start = shown.gridLine(2, 2);
  // This point lies on the left edge of the band, since both corners used later are below and to
  // the right of (2, 2). It should stay inverted during the whole drag.
  const QPoint onBand = shown.gridLine(2, 5);
  const gdi::ColorRef before = shown.shown(onBand);
  shown.canvas().grabMouse();  // the pointer is the canvas's, far outside it too
  QTest::mousePress(&shown.canvas(), Qt::LeftButton, {}, start);
  auto moveTo = [&](QPoint p) {
    // Built by hand so that the move carries the held left button. As Qt has it for moves, the
    // button that caused the event is none.
    QMouseEvent move(QEvent::MouseMove, QPointF(p), QPointF(shown.canvas().mapToGlobal(p)), Qt::NoButton,
                     Qt::LeftButton, {});
    QApplication::sendEvent(&shown.canvas(), &move);
  };
  moveTo(shown.gridLine(8, 8));
  EXPECT_TRUE(shown.editor().shapeDrag());
  EXPECT_EQ(shown.shown(onBand), before ^ 0xFFFFFF) << "the band inverts the grid under it";
  moveTo(QPoint(2000, 2000));
  // Inverting twice restores the pixel. It stays inverted after the second move only if the old
  // band was taken away before the new one was drawn.
  EXPECT_EQ(shown.shown(onBand), before ^ 0xFFFFFF);
  QTest::mouseRelease(&shown.canvas(), Qt::LeftButton, {}, QPoint(2000, 2000));
  shown.canvas().releaseMouse();
  EXPECT_FALSE(shown.editor().shapeDrag());
  // Held inside the grid, the corner's last pixel is 31, left out as GDI leaves a rectangle's edge.
  EXPECT_EQ(textOf(shown.work()), textOf(drawnDirectly(304, {2, 2}, {31, 31})));
}

TEST(EditFills, FloodFillTakesThe4ConnectedRegionOfTheSeedPair) {
  ShownCanvas shown;
  shown.editor().document().load(imageFrom(
      "88888\n"
      "8...8\n"
      "8.8.8\n"
      "88888\n"
      "~~...\n"));
  shown.editor().selectTool(308);
  // Clears the flag first, so that the check at the end sees the flag set by the fill.
  shown.editor().document().setDirty(false);
  const gdi::Rect& strip = shown.editor().layout().palette;
  shown.click({strip.left + 4 * 21 + 5, strip.top + 5});  // red
  shown.click(shown.cell(1, 1));
  // A row of the text is 32 characters and a line break, so 33 * 5 covers the first five rows.
  // Five screen pixels inside the ring turn red; the pixel in the middle, the ring and the row
  // below keep their colours.
  EXPECT_EQ(textOf(shown.work()).substr(0, 33 * 5),
            textOf(imageFrom("88888\n"
                             "84448\n"
                             "84848\n"
                             "88888\n"
                             "~~...\n"))
                .substr(0, 33 * 5));
  EXPECT_TRUE(shown.editor().document().dirty());
}

TEST(EditFills, FillWithTheColourAlreadyThereChangesNothingAndSetsNoDirtyFlag) {
  for (int tool : {308, 309}) {
    ShownCanvas shown;
    const IconImage start = imageFrom("888\n8.8\n");
    shown.editor().document().load(start);
    shown.editor().selectTool(tool);
    // Seed and drawing colour are both 8, so neither tool has anything to change.
    shown.click(shown.cell(0, 0));  // black on black
    EXPECT_EQ(shown.work(), start) << tool;
    EXPECT_FALSE(shown.editor().document().dirty()) << tool;
  }
}

TEST(EditFills, ReplaceChangesEveryPixelOfTheSeedPairAnywhere) {
  ShownCanvas shown;
  shown.editor().document().load(imageFrom("~..~\n....\n.~~.\n"));
  shown.editor().selectTool(309);
  shown.click(shown.cell(0, 0));
  const std::string rows = textOf(shown.work());
  // The rows start at 0, 33 and 66 in the text. The four inverse pixels do not touch across the
  // rows, yet all of them change with one click.
  EXPECT_EQ(rows.substr(0, 4) + rows.substr(33, 4) + rows.substr(66, 4), std::string("8..8") + "...." + ".88.");
  // A screen pixel is a different pair from an inverse one: untouched.
  EXPECT_EQ(shown.work().drawIndexAt(1, 0), ScreenColor);
}

TEST(EditUndo, EachActionIsOneUndoStepAndUndoGraysUntilTheNextAction) {
  ShownCanvas shown;
  EditDocument& document = shown.editor().document();
  EXPECT_FALSE(document.undoEnabled());
  // Press, move and release together make one undo step, however many pixels the stroke paints.
  shown.drag({shown.cell(1, 1), shown.cell(2, 1)});
  const IconImage afterFirst = shown.work();
  shown.drag({shown.cell(1, 3), shown.cell(2, 3)});
  EXPECT_TRUE(document.undoEnabled());
  shown.editor().runEditCommand(CmdUndo);
  EXPECT_EQ(shown.work(), afterFirst) << "the second stroke alone is undone";
  EXPECT_FALSE(document.undoEnabled());
  // Undo does not restore the change flag: the first stroke is still there and unsaved.
  EXPECT_TRUE(document.dirty());
  shown.click(shown.cell(5, 5));
  EXPECT_TRUE(document.undoEnabled());
}

TEST(EditCommands, FlipsMirrorBothPlanesAndClearMakesAllScreen) {
  ShownCanvas shown;
  shown.editor().document().load(imageFrom("4~\n1\n"));
  // Column x goes to 31 - x, so 0 and 1 become 31 and 30. The vertical flip does the same to rows,
  // moving row 1 to row 30.
  shown.editor().runEditCommand(CmdHorizFlip);
  EXPECT_EQ(shown.work().drawIndexAt(31, 0), 4);
  EXPECT_EQ(shown.work().drawIndexAt(30, 0), InverseColor);
  EXPECT_EQ(shown.work().drawIndexAt(31, 1), 1);
  shown.editor().runEditCommand(CmdVertFlip);
  EXPECT_EQ(shown.work().drawIndexAt(31, 31), 4);
  EXPECT_EQ(shown.work().drawIndexAt(31, 30), 1);
  EXPECT_TRUE(shown.editor().document().dirty());
  shown.editor().runEditCommand(CmdUndo);
  // Undo takes back the vertical flip alone; the horizontal one before it stays.
  EXPECT_EQ(shown.work().drawIndexAt(31, 0), 4);
  shown.key(Qt::Key_Delete);
  EXPECT_EQ(shown.work(), IconImage());
}

TEST(EditCommands, RevertBringsBackTheStoredImageAndCanBeUndone) {
  ShownCanvas shown;
  const IconImage stored = imageFrom("123\n");
  shown.editor().document().load(stored);
  shown.click(shown.cell(9, 9));
  const IconImage drawn = shown.work();
  shown.editor().revert();
  EXPECT_EQ(shown.work(), stored);
  // The image equals the stored one again, so there is nothing to save. Undo still has the drawn
  // image to bring back.
  EXPECT_FALSE(shown.editor().document().dirty());
  shown.editor().runEditCommand(CmdUndo);
  EXPECT_EQ(shown.work(), drawn);
}

}  // namespace
}  // namespace icon::edit
