// MoveTo and LineTo: the last point left out, Bresenham steps, pen styles
// with their pattern running on across consecutive lines, wide pens, ROP2.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "gdi/device_context.h"
#include "tests/gdi/picture.h"

namespace gdi {
namespace {

using test::kBlack;
using test::kGreen;
using test::kRed;
using test::kWhite;
using test::picture;

TEST(GdiLineTo, LeavesOutTheLastPointAndMovesThePosition) {
  Bitmap b(8, 6);
  DeviceContext dc(b);
  // moveTo returns the position it replaces, which is (0, 0) in a new context.
  EXPECT_EQ(dc.moveTo(1, 1), (Point{0, 0}));
  EXPECT_TRUE(dc.lineTo(6, 1));
  EXPECT_EQ(b.pixel(6, 1), kWhite);
  EXPECT_EQ(dc.currentPosition(), (Point{6, 1}));
  // Starts at (6, 1), the pixel the first line left out, so joined lines paint each corner once.
  // Only the very last point, (2, 5), stays white.
  dc.lineTo(6, 5);
  dc.lineTo(2, 5);
  EXPECT_EQ(dc.moveTo(0, 0), (Point{2, 5}));
  EXPECT_EQ(picture(b),
            "........\n"
            ".######.\n"
            "......#.\n"
            "......#.\n"
            "......#.\n"
            "...####.\n");
}

TEST(GdiLineTo, StepsLikeBresenhamWithTiesTowardTheStart) {
  Bitmap b(9, 4);
  DeviceContext dc(b);
  dc.moveTo(0, 0);
  // The ideal row is 3x / 8. At x = 4 it is 1.5, a tie, and goes to row 1, the side the line came
  // from.
  dc.lineTo(8, 3);
  EXPECT_EQ(picture(b),
            "##.......\n"
            "..###....\n"
            ".....##..\n"
            ".......#.\n");
  // The same line drawn backwards is its mirror image, not its copy.
  Bitmap r(9, 4);
  DeviceContext dr(r);
  dr.moveTo(8, 3);
  // Now the line comes from row 3, so the tie at x = 4 goes to row 2. The start (8, 3) is painted
  // and (0, 0) is not.
  dr.lineTo(0, 0);
  EXPECT_EQ(picture(r),
            ".#.......\n"
            "..##.....\n"
            "....###..\n"
            ".......##\n");
}

TEST(GdiLineTo, VerticalLinesEitherWayClippedAndInverted) {
  struct Case {
    int32_t x, from, to;
  };
  // Down and up inside the bitmap, cut at the top, at the bottom and at both, columns just off
  // either side, runs wholly above or below, and no length at all.
  const Case cases[] = {{2, 1, 5},   {2, 5, 1},  {0, -3, 2},   {4, 3, 100}, {3, 100, -100},
                        {5, 0, 4},   {-1, 0, 4}, {1, -9, -2},  {1, 7, 12},  {2, 3, 3}};
  for (const Rop2 rop : {Rop2::CopyPen, Rop2::Not}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << "x " << c.x << " from " << c.from << " to " << c.to << " rop "
                                      << static_cast<int>(rop));
      Bitmap b(5, 6, kRed);
      DeviceContext dc(b);
      dc.setRop2(rop);
      dc.moveTo(c.x, c.from);
      dc.lineTo(c.x, c.to);
      // Every point from the start toward the end, the end left out.
      const int32_t step = c.to > c.from ? 1 : -1;
      // Inverting the red background gives cyan, whatever the pen colour.
      const ColorRef drawn = rop == Rop2::Not ? rgb(0, 255, 255) : kBlack;
      // Starts inverted, so if no row is drawn on, top < bottom stays false and the expected
      // rectangle is empty.
      int32_t top = 6, bottom = 0;  // the rows drawn on
      for (int32_t y = 0; y < 6; ++y)
        for (int32_t x = 0; x < 5; ++x) {
          // Going down covers from up to but not including to; going up covers from down to just
          // above to. So 1 to 5 paints rows 1 to 4, but 5 to 1 paints rows 5 to 2.
          const bool on = x == c.x && c.from != c.to && (step > 0 ? y >= c.from && y < c.to : y <= c.from && y > c.to);
          EXPECT_EQ(b.pixel(x, y), on ? drawn : kRed) << x << "," << y;
          if (on) top = std::min(top, y), bottom = std::max(bottom, y + 1);
        }
      const Rect expected = top < bottom ? Rect{c.x, top, c.x + 1, bottom} : Rect{};
      const Rect dirty = dc.takeDirty();
      // Emptiness is compared on its own, and the coordinates only when there is something to
      // compare, since an empty rectangle need not have particular ones.
      EXPECT_EQ(dirty.empty(), expected.empty());
      if (!expected.empty()) {
        EXPECT_EQ(dirty, expected);
      }
      // The position is the end as given, not as clipped: after the fifth case it is (3, -100).
      EXPECT_EQ(dc.currentPosition(), (Point{c.x, c.to}));
    }
  }
}

// Start and end coincide and the end is left out, so a thin pen has no pixel to paint. A wide pen
// does leave a dot, see EvenWidthLeansUpAndLeft.
TEST(GdiLineTo, ZeroLengthDrawsNothing) {
  Bitmap b(4, 4);
  DeviceContext dc(b);
  dc.moveTo(2, 2);
  dc.lineTo(2, 2);
  EXPECT_EQ(test::countOf(b, kWhite), 16);
}

// Draws one row of 48 pixels in the style. Gaps come out green because the background mode is left
// at its opaque default. The dash and dot patterns repeat after 24 or 6 pixels, so 48 holds whole
// periods of each.
std::string patternOf(PenStyle style) {
  Bitmap b(48, 1);
  DeviceContext dc(b);
  dc.setPen({style, 1, kBlack});
  dc.setBkColor(kGreen);
  dc.moveTo(0, 0);
  dc.lineTo(48, 0);
  return picture(b);
}

TEST(GdiPenStyle, DashPatterns) {
  EXPECT_EQ(patternOf(PenStyle::Solid), std::string(48, '#') + "\n");
  EXPECT_EQ(patternOf(PenStyle::Dash), "##################gggggg##################gggggg\n");
  EXPECT_EQ(patternOf(PenStyle::Dot), "###ggg###ggg###ggg###ggg###ggg###ggg###ggg###ggg\n");
  EXPECT_EQ(patternOf(PenStyle::DashDot), "#########gggggg###gggggg#########gggggg###gggggg\n");
  EXPECT_EQ(patternOf(PenStyle::DashDotDot), "#########ggg###ggg###ggg#########ggg###ggg###ggg\n");
  EXPECT_EQ(patternOf(PenStyle::Null), std::string(48, '.') + "\n");
}

TEST(GdiPenStyle, PatternRunsOnAcrossConsecutiveLines) {
  // The splits fall inside the first dash (1, 5), in the first gap (10), just before and exactly
  // at the end of the period (23, 24), and in the second dash (31).
  for (int split : {1, 5, 10, 23, 24, 31}) {
    SCOPED_TRACE(split);
    Bitmap b(48, 1);
    DeviceContext dc(b);
    dc.setPen({PenStyle::DashDot, 1, kBlack});
    dc.setBkColor(kGreen);
    dc.moveTo(0, 0);
    dc.lineTo(split, 0);
    dc.lineTo(48, 0);
    EXPECT_EQ(picture(b), patternOf(PenStyle::DashDot));
  }
}

TEST(GdiPenStyle, PatternRunsOnAroundACorner) {
  Bitmap b(8, 8);
  DeviceContext dc(b);
  dc.setPen({PenStyle::Dot, 1, kBlack});
  dc.setBkColor(kGreen);
  dc.moveTo(0, 0);
  dc.lineTo(4, 0);
  // The first line used pattern steps 0 to 3, so the corner (4, 0) is step 4, still in the gap.
  // Steps 6 to 8 are on again, at rows 2 to 4.
  dc.lineTo(4, 7);
  EXPECT_EQ(picture(b, 0, 0, 5, 7),
            "###gg\n"
            "....g\n"
            "....#\n"
            "....#\n"
            "....#\n"
            "....g\n"
            "....g\n");
}

TEST(GdiPenStyle, MoveToAndANewPenStartThePatternAgain) {
  Bitmap b(48, 2);
  DeviceContext dc(b);
  dc.setPen({PenStyle::Dash, 1, kBlack});
  dc.setBkColor(kGreen);
  dc.moveTo(0, 0);
  dc.lineTo(10, 0);
  // Moves to where the position already is, yet the pattern restarts: 18 black pixels follow from
  // column 10, where a running pattern would have its gap at 18.
  dc.moveTo(10, 0);
  dc.lineTo(48, 0);
  EXPECT_EQ(picture(b, 0, 0, 48, 1), "##########" + std::string(18, '#') + "gggggg" + std::string(14, '#') + "\n");
  dc.moveTo(0, 1);
  dc.lineTo(10, 1);
  // An identical pen restarts it as well, so this row must match the first.
  dc.setPen({PenStyle::Dash, 1, kBlack});
  dc.lineTo(48, 1);
  EXPECT_EQ(picture(b, 0, 1, 48, 1), picture(b, 0, 0, 48, 1));
}

TEST(GdiPenStyle, TransparentGapsLeaveTheBackground) {
  Bitmap b(12, 1, kRed);
  DeviceContext dc(b);
  dc.setPen({PenStyle::Dot, 1, kBlack});
  dc.setBkMode(BkMode::Transparent);
  dc.moveTo(0, 0);
  dc.lineTo(12, 0);
  EXPECT_EQ(picture(b), "###rrr###rrr\n");
}

TEST(GdiWidePen, LineIsRoundEnded) {
  Bitmap b(14, 7);
  DeviceContext dc(b);
  dc.setPen({PenStyle::Solid, 3, kBlack});
  dc.moveTo(3, 3);
  dc.lineTo(10, 3);
  // Three rows centred on the line, reaching one pixel past both ends; the
  // corners of the caps stay off for a pen of five.
  EXPECT_EQ(picture(b, 0, 1, 14, 5),
            "..............\n"
            "..##########..\n"
            "..##########..\n"
            "..##########..\n"
            "..............\n");
  // The Dash style is ignored at this width: the line is solid. It spans columns 2 to 11, two
  // beyond both 4 and 9, so a wide pen does cover the end point.
  Bitmap c(14, 9);
  DeviceContext dc5(c);
  dc5.setPen({PenStyle::Dash, 5, kBlack});
  dc5.moveTo(4, 4);
  dc5.lineTo(9, 4);
  EXPECT_EQ(picture(c),
            "..............\n"
            "..............\n"
            "...########...\n"
            "..##########..\n"
            "..##########..\n"
            "..##########..\n"
            "...########...\n"
            "..............\n"
            "..............\n");
}

TEST(GdiWidePen, EvenWidthLeansUpAndLeft) {
  Bitmap b(10, 6);
  DeviceContext dc(b);
  dc.setPen({PenStyle::Solid, 2, kBlack});
  dc.moveTo(2, 3);
  // The dot covers columns 1 and 2 and rows 2 and 3: the given point and its neighbours above and
  // to the left.
  dc.lineTo(2, 3);  // a dot: a pen of two covers a 2 x 2 square
  EXPECT_EQ(picture(b, 0, 1, 5, 4), ".....\n.##..\n.##..\n.....\n");
}

TEST(GdiRop2, NotLineInvertsAndRestores) {
  Bitmap b(10, 3, kRed);
  DeviceContext dc(b);
  dc.setRop2(Rop2::Not);
  dc.moveTo(0, 1);
  dc.lineTo(10, 1);
  EXPECT_EQ(picture(b, 0, 1, 10, 1), "cccccccccc\n");
  dc.moveTo(0, 1);
  dc.lineTo(10, 1);
  EXPECT_EQ(test::countOf(b, kRed), 30);
}

// Code minus one is a four-bit table, indexed by pen * 2 + dst. The two values chosen run through
// all four combinations, bit 0 to bit 3, so the expected nibble equals the table itself: code 7
// must give 6.
TEST(GdiRop2, EveryCodeFollowsItsTruthTable) {
  // Pen 0b1100 against destination 0b1010 in the low bits of red.
  for (int code = 1; code <= 16; ++code) {
    Bitmap b(1, 1, rgb(0x0A, 0, 0));
    DeviceContext dc(b);
    dc.setRop2(static_cast<Rop2>(code));
    dc.setPen({PenStyle::Solid, 1, rgb(0x0C, 0, 0)});
    dc.moveTo(0, 0);
    dc.lineTo(1, 0);
    int expected = 0;
    for (int bit = 0; bit < 4; ++bit) {
      const int pen = (0x0C >> bit) & 1, dst = (0x0A >> bit) & 1;
      expected |= (((code - 1) >> (pen * 2 + dst)) & 1) << bit;
    }
    // Masked to the low four bits, since codes that invert also set the upper bits of red, which
    // the loop does not work out.
    EXPECT_EQ(redOf(b.pixel(0, 0)) & 0x0F, expected) << code;
  }
}

}  // namespace
}  // namespace gdi
