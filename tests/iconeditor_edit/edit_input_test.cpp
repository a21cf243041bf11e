// The keyboard and the palette strip, through real key and mouse events, and
// what the window's picture shows.
#include <gtest/gtest.h>

#include "iconeditor/model/palettes.h"
#include "tests/iconeditor_edit/edit_test_support.h"

namespace icon::edit {
namespace {

using testing::imageFrom;
using testing::ShownCanvas;

// Sends key and mouse events to a shown canvas and checks three results: the document's draw
// indices, the pointer position and the pixels on display. Each test builds its own canvas, so it
// starts from the default colours, which the tests count on: index 8 on the left button and 0 on
// the right. Positions come from the canvas helpers or the editor's layout, in window pixels. A
// draw index names a colour or one of the two special values, screen and inverse, so it is not the
// same thing as the pixel shown.
constexpr gdi::ColorRef kBlack = gdi::rgb(0, 0, 0);
constexpr gdi::ColorRef kWhite = gdi::rgb(255, 255, 255);

TEST(EditKeyboard, ArrowsWalkTheCursorFromCellCentreToCellCentreAndStopAtTheEdge) {
  ShownCanvas shown;
  // From right of a cell's centre, the step lands on the next cell's centre.
  shown.moveCursor(shown.cell(3, 3) + QPoint(2, 1));
  // The pointer starts 2 pixels right of and 1 below the centre. The step corrects both, so it
  // also lands on the centre line of the row.
  shown.key(Qt::Key_Right);
  EXPECT_EQ(shown.cursor(), shown.cell(4, 3));
  shown.key(Qt::Key_Down);
  EXPECT_EQ(shown.cursor(), shown.cell(4, 4));
  // Column 31 and row 0 are the last cells to the right and to the top, so both keys must leave
  // the pointer where it is.
  shown.moveCursor(shown.cell(31, 0));
  shown.key(Qt::Key_Right);
  shown.key(Qt::Key_Up);
  EXPECT_EQ(shown.cursor(), shown.cell(31, 0));
  EXPECT_EQ(shown.work(), IconImage()) << "plain arrows draw nothing";
}

TEST(EditKeyboard, ShiftAndCtrlArrowsDrawWithTheLeftAndRightColours) {
  ShownCanvas shown;
  shown.editor().document().load(imageFrom("4444444\n"));
  shown.moveCursor(shown.cell(0, 0));
  // Each step moves first and then draws at its target: the two Shift steps set cells 1 and 2 to
  // colour 8, the Ctrl step sets cell 3 to colour 0.
  shown.key(Qt::Key_Right, Qt::ShiftModifier);
  shown.key(Qt::Key_Right, Qt::ShiftModifier);
  shown.key(Qt::Key_Right, Qt::ControlModifier);
  EXPECT_EQ(shown.work().drawIndexAt(0, 0), 4) << "the start is not drawn: the step comes first";
  EXPECT_EQ(shown.work().drawIndexAt(1, 0), 8);
  EXPECT_EQ(shown.work().drawIndexAt(2, 0), 8);
  EXPECT_EQ(shown.work().drawIndexAt(3, 0), 0);
  EXPECT_EQ(shown.work().drawIndexAt(4, 0), 4);
}

TEST(EditKeyboard, TwoSpacePressesDrawAShapeBetweenTheCursorPositions) {
  ShownCanvas shown;
  shown.editor().selectTool(305);
  shown.moveCursor(shown.gridLine(4, 4));
  // The first press fixes one corner and opens the drag; the second closes it and draws.
  shown.key(Qt::Key_Space);
  EXPECT_TRUE(shown.editor().shapeDrag());
  shown.moveCursor(shown.gridLine(9, 7));
  shown.key(Qt::Key_Space);
  EXPECT_FALSE(shown.editor().shapeDrag());
  for (int y = 0; y < kIconSize; ++y) {
    for (int x = 0; x < kIconSize; ++x) {
      const bool inside = x >= 4 && x < 9 && y >= 4 && y < 7;
      ASSERT_EQ(shown.work().drawIndexAt(x, y), inside ? 8 : ScreenColor) << x << "," << y;
    }
  }
}

TEST(EditKeyboard, CtrlEnterClicksRightEscapeDrawsScreenAndKeysOutsideTheGridDoNothing) {
  ShownCanvas shown;
  shown.editor().document().load(imageFrom("44\n"));
  shown.moveCursor(shown.cell(0, 0));
  shown.key(Qt::Key_Return, Qt::ControlModifier);
  EXPECT_EQ(shown.work().drawIndexAt(0, 0), 0);
  shown.moveCursor(shown.cell(1, 0));
  shown.key(Qt::Key_Escape);
  EXPECT_EQ(shown.work().drawIndexAt(1, 0), ScreenColor);
  const IconImage before = shown.work();
  shown.moveCursor(QPoint(5, 5));  // left of the grid
  shown.key(Qt::Key_Space);
  // Outside the grid even a drawing key neither paints nor moves the pointer.
  shown.key(Qt::Key_Right, Qt::ShiftModifier);
  EXPECT_EQ(shown.work(), before);
  EXPECT_EQ(shown.cursor(), QPoint(5, 5));
}

TEST(EditPalette, PicksSetTheButtonColoursAndTheirSwatches) {
  ShownCanvas shown;
  const EditLayout& l = shown.editor().layout();
  // The first eight columns hold index row * 8 + column, so column 3 in row 1 is 11. Column 8
  // holds screen above inverse.
  struct Case {
    int column, row;
    Qt::MouseButton button;
    int expected;
  } cases[] = {
      {4, 0, Qt::LeftButton, 4}, {3, 1, Qt::RightButton, 11}, {8, 0, Qt::LeftButton, ScreenColor},
      {8, 1, Qt::RightButton, InverseColor}, {0, 0, Qt::LeftButton, 0},
  };
  for (const Case& c : cases) {
    // Palette cells repeat every 21 pixels and 10 more reaches the middle, so column 4 is clicked
    // at left + 94.
    shown.click({l.palette.left + c.column * 21 + 10, l.palette.top + c.row * 21 + 10}, c.button);
    const MouseButton b = c.button == Qt::LeftButton ? MouseButton::Left : MouseButton::Right;
    EXPECT_EQ(shown.editor().color(b), c.expected) << c.column << "," << c.row;
  }
  // The swatches show the colours: white on the left, inverse (white with black dots) on the right.
  EXPECT_EQ(shown.shown({l.leftSwatch.left + 10, l.leftSwatch.top + 5}), kWhite);
  EXPECT_EQ(shown.shown({l.rightSwatch.left + 10, l.rightSwatch.top + 6}), kWhite);
  EXPECT_EQ(shown.shown({l.rightSwatch.left + 3 + 7, l.rightSwatch.top + 3}), kBlack);
}

TEST(EditPalette, HaloMarksTheCellOnlyWhileTheButtonIsHeld) {
  ShownCanvas shown;
  const EditLayout& l = shown.editor().layout();
  const QPoint edge{l.palette.left + 2 * 21, l.palette.top + 21};  // the ring of cell (2, 1)
  const QPoint middle = edge + QPoint(9, 9);
  const gdi::ColorRef before = shown.shown(edge), middleBefore = shown.shown(middle);
  // Press and release are sent separately so that the picture can be examined while the button is
  // down.
  QTest::mousePress(&shown.canvas(), Qt::LeftButton, {}, middle);
  // Flipping all 24 colour bits gives the inverse, so the ring stands out on whatever colour lies
  // beneath it.
  EXPECT_EQ(shown.shown(edge), before ^ 0xFFFFFF);
  EXPECT_EQ(shown.shown(middle), middleBefore) << "the middle stays";
  QTest::mouseRelease(&shown.canvas(), Qt::LeftButton, {}, edge + QPoint(9, 9));
  EXPECT_EQ(shown.shown(edge), before);
}

TEST(EditDisplay, GridShowsScreenDotsAndThePreviewBoxTheIconOverItsBackground) {
  ShownCanvas shown;
  // The text stands for screen, inverse and colour 4 in the first three cells; the cells it leaves
  // out are screen.
  shown.editor().document().load(imageFrom(".~4\n"));
  // The image was loaded into the document directly, so the editor is told about it before its
  // picture is examined.
  shown.editor().imageChanged();
  shown.editor().setBackgroundIndex(2);  // green
  // Half a cell up and left of the centre is the cell's corner, away from the dot.
  const int half = shown.editor().layout().cellSize / 2;
  // Screen: black cell, white dot in the middle; inverse: the other way round.
  EXPECT_EQ(shown.shown(shown.cell(0, 0)), kWhite);
  EXPECT_EQ(shown.shown(shown.cell(0, 0) + QPoint(-half, -half)), kBlack);
  EXPECT_EQ(shown.shown(shown.cell(1, 0)), kBlack);
  EXPECT_EQ(shown.shown(shown.cell(1, 0) + QPoint(-half, -half)), kWhite);
  EXPECT_EQ(shown.shown(shown.cell(2, 0)), DrawPalette[4]);
  const gdi::Rect& box = shown.editor().layout().preview;
  EXPECT_EQ(shown.shown({box.left + 2, box.top + 2}), DrawPalette[2]);
  // The icon's first pixel sits 12 pixels into the box, so 12, 13 and 14 are its first three
  // columns, while 2 is still in the margin.
  EXPECT_EQ(shown.shown({box.left + 12, box.top + 12}), DrawPalette[2]) << "screen shows the background";
  EXPECT_EQ(shown.shown({box.left + 13, box.top + 12}), DrawPalette[2] ^ 0xFFFFFF) << "inverse inverts it";
  EXPECT_EQ(shown.shown({box.left + 14, box.top + 12}), DrawPalette[4]);
  EXPECT_EQ(shown.shown({box.left + 12, box.top + 13}), DrawPalette[2]);
}

TEST(EditInput, TheClickThatActivatesTheWindowDoesNotDraw) {
  ShownCanvas shown;
  // Plays the part of the activation. It swallows one click, so the same click repeated does draw.
  shown.canvas().noteActivatedByClick();
  shown.click(shown.cell(3, 3));
  EXPECT_EQ(shown.work(), IconImage());
  shown.click(shown.cell(3, 3));
  EXPECT_EQ(shown.work().drawIndexAt(3, 3), 8);
}

TEST(EditInput, ToolButtonsSelectTheirToolAndShowItPressed) {
  ShownCanvas shown;
  ToolButton* ellipse = shown.canvas().toolButton(306);
  // The canvas reports just the command number of the button; selecting the tool is left to this
  // handler.
  shown.canvas().onCommand = [&](int command) { shown.editor().selectTool(command); };
  QTest::mouseClick(ellipse, Qt::LeftButton, {}, QPoint(10, 10));
  EXPECT_EQ(shown.editor().currentTool(), 306);
  EXPECT_TRUE(shown.editor().shapeTool());
  EXPECT_TRUE(ellipse->shownDown());
  EXPECT_FALSE(shown.canvas().toolButton(300)->shownDown());
  // The pointer's shape depends on both tool and place: a cross over the grid with a shape tool,
  // an arrow outside it.
  EXPECT_EQ(shown.editor().cursorAt({shown.cell(5, 5).x(), shown.cell(5, 5).y()}), EditCursor::Cross);
  EXPECT_EQ(shown.editor().cursorAt({2, 2}), EditCursor::Arrow);
  EXPECT_TRUE(shown.canvas().hasFocus()) << "the keyboard stays with the grid";
}

}  // namespace
}  // namespace icon::edit
