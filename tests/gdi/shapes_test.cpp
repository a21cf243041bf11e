// Rectangles, ellipses, rounded rectangles, arcs, chords and pies: excluded
// edges, outlines against interiors, wide and styled pens, hatches, ROP2.
#include <gtest/gtest.h>

#include <array>
#include <utility>
#include <vector>

#include "gdi/device_context.h"
#include "tests/gdi/picture.h"

namespace gdi {
namespace {

using test::kBlack;
using test::kBlue;
using test::kGreen;
using test::kRed;
using test::kWhite;
using test::picture;

TEST(GdiRectangle, OutlineLeavesOutRightAndBottomEdge) {
  Bitmap b(8, 6);
  DeviceContext dc(b);
  dc.setBrush(Brush::solid(kRed));
  // The box covers columns 1 to 5 and rows 1 to 4. The outline takes the outermost of these, which
  // leaves 3 x 2 pixels for the brush.
  dc.rectangle(1, 1, 6, 5);
  EXPECT_EQ(picture(b),
            "........\n"
            ".#####..\n"
            ".#rrr#..\n"
            ".#rrr#..\n"
            ".#####..\n"
            "........\n");
}

TEST(GdiRectangle, CornersInEitherOrderDrawTheSame) {
  Bitmap a(8, 6), b(8, 6);
  DeviceContext da(a), db(b);
  da.rectangle(1, 1, 6, 5);
  db.rectangle(6, 5, 1, 1);
  EXPECT_EQ(picture(a), picture(b));
}

// The same box without a pen fills columns 1 to 4 and rows 1 to 3: one column on the right and one
// row at the bottom fewer than the outlined shape covers.
TEST(GdiRectangle, WithoutPenTheInteriorIsOnePixelSmaller) {
  Bitmap b(8, 6);
  DeviceContext dc(b);
  dc.setPen({PenStyle::Null, 1, kBlack});
  dc.setBrush(Brush::solid(kRed));
  dc.rectangle(1, 1, 6, 5);
  EXPECT_EQ(picture(b),
            "........\n"
            ".rrrr...\n"
            ".rrrr...\n"
            ".rrrr...\n"
            "........\n"
            "........\n");
}

TEST(GdiRectangle, EmptyBoxDrawsNothing) {
  Bitmap b(8, 6);
  DeviceContext dc(b);
  // No width here, no height in the ellipse below. Neither may leave an outline or touch the dirty
  // rectangle.
  dc.rectangle(3, 1, 3, 5);
  dc.ellipse(1, 2, 7, 2);
  EXPECT_EQ(test::countOf(b, kWhite), 48);
  EXPECT_TRUE(dc.takeDirty().empty());
}

TEST(GdiRoundRect, CornersFollowTheCornerEllipse) {
  Bitmap b(12, 9);
  DeviceContext dc(b);
  dc.setBrush(Brush::solid(kRed));
  // The corner ellipse is 6 wide and 4 high, so its quarters are small enough that just one pixel
  // is cut off each corner.
  dc.roundRect(1, 1, 11, 8, 6, 4);
  EXPECT_EQ(picture(b),
            "............\n"
            "..########..\n"
            ".#rrrrrrrr#.\n"
            ".#rrrrrrrr#.\n"
            ".#rrrrrrrr#.\n"
            ".#rrrrrrrr#.\n"
            ".#rrrrrrrr#.\n"
            "..########..\n"
            "............\n");
}

// Ellipses of many sizes: inside their box, touching all four sides,
// symmetric, and closed (no brush pixel touches the outside).
TEST(GdiEllipse, StaysInItsBoxTouchesItAndCloses) {
  // Odd and even sizes, in all 196 pairs. Sizes 1 and 2 leave no room for an interior, so opposite
  // sides of the outline meet or coincide.
  const int sizes[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 12, 16, 17, 24, 31};
  for (int w : sizes) {
    for (int h : sizes) {
      SCOPED_TRACE(testing::Message() << w << " x " << h);
      // Two spare pixels on each side, so that anything painted outside the box is seen and the
      // neighbours looked at below are still on the bitmap.
      Bitmap b(w + 4, h + 4);
      DeviceContext dc(b);
      dc.setBrush(Brush::solid(kRed));
      dc.ellipse(2, 2, 2 + w, 2 + h);
      bool left = false, right = false, top = false, bottom = false;
      for (int y = 0; y < b.height(); ++y) {
        for (int x = 0; x < b.width(); ++x) {
          const ColorRef c = b.pixel(x, y);
          if (c == kWhite) continue;
          ASSERT_TRUE(x >= 2 && x < 2 + w && y >= 2 && y < 2 + h) << x << "," << y;
          left |= x == 2, right |= x == 1 + w, top |= y == 2, bottom |= y == 1 + h;
          // The box covers columns 2 to w + 1, so mirrored columns add up to w + 3: for w = 5,
          // column 2 pairs with 6. Rows work the same way with h.
          EXPECT_EQ(c, b.pixel(w + 3 - x, y)) << "mirror in x at " << x << "," << y;
          EXPECT_EQ(c, b.pixel(x, h + 3 - y)) << "mirror in y at " << x << "," << y;
          if (c == kRed) {
            // Only the four direct neighbours count, because an outline may step diagonally and
            // still be closed.
            for (auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}})
              EXPECT_NE(b.pixel(x + dx, y + dy), kWhite) << "brush leaks at " << x << "," << y;
          }
        }
      }
      EXPECT_TRUE(left && right && top && bottom);
    }
  }
}

TEST(GdiEllipse, Circle) {
  Bitmap b(11, 11);
  DeviceContext dc(b);
  dc.setBrush(Brush::solid(kRed));
  dc.ellipse(0, 0, 11, 11);
  EXPECT_EQ(picture(b),
            "...#####...\n"
            ".##rrrrr##.\n"
            ".#rrrrrrr#.\n"
            "#rrrrrrrrr#\n"
            "#rrrrrrrrr#\n"
            "#rrrrrrrrr#\n"
            "#rrrrrrrrr#\n"
            "#rrrrrrrrr#\n"
            ".#rrrrrrr#.\n"
            ".##rrrrr##.\n"
            "...#####...\n");
}

// A circle around pixel (10, 10) with radius 10; radial points right (20, 10)
// and top (10, 0).
class GdiArcTest : public testing::Test {
 protected:
  // Must be declared before dc: members are built in this order, and dc is constructed on b.
  Bitmap b{21, 21};
  DeviceContext dc{b};
  bool black(int x, int y) const { return b.pixel(x, y) == kBlack; }
  // Whether black pixels lead from one point to the other, 8-connected.
  bool connected(int x0, int y0, int x1, int y1) const {
    // A search with a stack. Pixels may be pushed more than once; seen drops the repeats, which is
    // what makes the loop end. A start that is not black gives false at once.
    std::vector<std::pair<int, int>> todo{{x0, y0}};
    std::vector<bool> seen(21 * 21);
    while (!todo.empty()) {
      auto [x, y] = todo.back();
      todo.pop_back();
      // Neighbours are pushed without a bounds check, for example x = 21 from (20, 10). This
      // relies on pixel() not reporting black out there, which ends the test before seen is
      // indexed.
      if (!black(x, y) || seen[y * 21 + x]) continue;
      if (x == x1 && y == y1) return true;
      seen[y * 21 + x] = true;
      for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) todo.push_back({x + dx, y + dy});
      }
    }
    return false;
  }
  // Counts the black pixels for which the condition holds. The tests use it to show that a region
  // stays clear, by expecting 0. Being a plain function pointer, it takes only lambdas without
  // captures.
  int blackWhere(bool (*where)(int, int)) const {
    int n = 0;
    for (int y = 0; y < 21; ++y) {
      for (int x = 0; x < 21; ++x) n += black(x, y) && where(x, y);
    }
    return n;
  }
};

TEST_F(GdiArcTest, RunsCounterClockwiseFromStartToEnd) {
  // From the right to the top the short way, through the upper right quarter, as y grows downward.
  // Both end points are painted.
  dc.arc(0, 0, 21, 21, 20, 10, 10, 0);
  EXPECT_TRUE(black(20, 10));
  EXPECT_TRUE(black(10, 0));
  EXPECT_TRUE(connected(20, 10, 10, 0));
  EXPECT_EQ(blackWhere([](int x, int y) { return x < 10 || y > 10; }), 0);
}

TEST_F(GdiArcTest, SwappedPointsDrawTheRestOfTheCircle) {
  // From the top by way of the left and the bottom to the right, three quarters of the circle. The
  // region that must stay clear starts a little inside the missing quarter, leaving room for
  // pixels next to the two ends.
  dc.arc(0, 0, 21, 21, 10, 0, 20, 10);
  EXPECT_TRUE(black(0, 10));
  EXPECT_TRUE(black(10, 20));
  EXPECT_TRUE(black(20, 10));
  EXPECT_TRUE(black(10, 0));
  EXPECT_EQ(blackWhere([](int x, int y) { return x > 11 && y < 9; }), 0);
}

TEST_F(GdiArcTest, EqualRadialsDrawTheWholeEllipse) {
  Bitmap whole(21, 21);
  DeviceContext w(whole);
  // ellipse() would fill its interior and arc() does not, so the brush is taken away to leave just
  // the outline for comparison.
  w.setBrush(Brush::null());
  w.ellipse(0, 0, 21, 21);
  dc.arc(0, 0, 21, 21, 20, 10, 20, 10);
  EXPECT_EQ(picture(b), picture(whole));
}

TEST_F(GdiArcTest, PieDrawsBothRadiiAndFillsItsSector) {
  dc.setBrush(Brush::solid(kRed));
  dc.pie(0, 0, 21, 21, 20, 10, 10, 0);
  // Both radii start at the centre (10, 10), so i = 10 in the first check and i = 0 in the second
  // are the same pixel.
  for (int i = 0; i <= 10; ++i) {
    EXPECT_TRUE(black(10, i)) << "radius to the top, y " << i;
    EXPECT_TRUE(black(10 + i, 10)) << "radius to the right, x " << i;
  }
  EXPECT_EQ(b.pixel(14, 6), kRed);
  // This and the next point lie well within the circle but outside the sector, to its left and
  // below it.
  EXPECT_EQ(b.pixel(5, 5), kWhite);
  EXPECT_EQ(b.pixel(15, 15), kWhite);
  EXPECT_EQ(blackWhere([](int x, int y) { return x < 10 || y > 10; }), 0);
}

TEST_F(GdiArcTest, ChordClosesWithAStraightLineAndFillsTheArcSide) {
  dc.setBrush(Brush::solid(kRed));
  dc.chord(0, 0, 21, 21, 20, 10, 10, 0);
  // The chord from (20, 10) to (10, 0) is the line x - y = 10, with (15, 5) as its middle.
  EXPECT_TRUE(black(15, 5));
  EXPECT_TRUE(black(10, 0));
  EXPECT_TRUE(black(20, 10));
  // Here x - y is 13, beyond the chord but still within the circle. At (13, 8) it is 5, on the
  // other side, which stays unfilled.
  EXPECT_EQ(b.pixel(17, 4), kRed);
  EXPECT_EQ(b.pixel(13, 8), kWhite);  // the centre side of the chord
}

// The dash pattern starts at the arc's start point, also when the arc runs
// through the rightmost point of the ellipse.
TEST_F(GdiArcTest, DashPatternStartsAtTheStartPoint) {
  // A quarter from right to top, a half from bottom to top that passes the rightmost point on its
  // way, and a half from left to right that ends there.
  for (const auto& [sx, sy, ex, ey] : {std::array{20, 10, 10, 0}, std::array{10, 20, 10, 0}, std::array{0, 10, 20, 10}}) {
    SCOPED_TRACE(testing::Message() << sx << "," << sy);
    // The fixture's bitmap is used for all three arcs, so the previous one has to go before pixels
    // are counted.
    b.fill(kWhite);
    dc.setPen({PenStyle::Dot, 1, kBlack});
    dc.setBkColor(kGreen);
    dc.arc(0, 0, 21, 21, sx, sy, ex, ey);
    EXPECT_TRUE(black(sx, sy));
    // Three on, three off from the start: the two pixels along from it are on too.
    int on = 0, off = 0;
    for (int y = 0; y < 21; ++y) {
      for (int x = 0; x < 21; ++x) {
        on += b.pixel(x, y) == kBlack;
        off += b.pixel(x, y) == kGreen;
      }
    }
    // On and off take turns in runs of three, so the totals differ by at most three, reached when
    // the arc ends right after a run of black.
    EXPECT_NEAR(on, off, 3);
  }
}

TEST_F(GdiArcTest, ArcHasNoInterior) {
  dc.setBrush(Brush::solid(kRed));
  // Equal radials close the curve into a full ellipse, and even then the red brush is not used.
  dc.arc(0, 0, 21, 21, 20, 10, 20, 10);
  EXPECT_EQ(test::countOf(b, kRed), 0);
}

// Hatches are 8 x 8 patterns tied to the bitmap's origin, not the shape's.
TEST(GdiHatch, PatternsAreAlignedToTheBitmapOrigin) {
  struct Case {
    HatchStyle style;
    bool (*lit)(int x, int y);
  };
  const Case cases[] = {
      {HatchStyle::Horizontal, [](int, int y) { return y % 8 == 3; }},
      {HatchStyle::Vertical, [](int x, int) { return x % 8 == 4; }},
      {HatchStyle::FDiagonal, [](int x, int y) { return x % 8 == y % 8; }},
      {HatchStyle::BDiagonal, [](int x, int y) { return (x % 8) + (y % 8) == 7; }},
      {HatchStyle::Cross, [](int x, int y) { return x % 8 == 4 || y % 8 == 3; }},
      {HatchStyle::DiagCross, [](int x, int y) { return x % 8 == y % 8 || (x % 8) + (y % 8) == 7; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.style));
    Bitmap b(40, 40);
    DeviceContext dc(b);
    // No outline, so every pixel of the shape shows the brush.
    dc.setPen({PenStyle::Null, 0, 0});
    dc.setBrush(Brush::hatched(c.style, kBlue));
    dc.setBkColor(kGreen);
    dc.rectangle(3, 5, 37, 36);  // an offset that would shift a shape-aligned pattern
    // Without a pen the box 3..37 by 5..36 fills columns 3 to 35 and rows 5 to 34, hence the loop
    // bounds.
    for (int y = 5; y < 35; ++y) {
      for (int x = 3; x < 36; ++x) ASSERT_EQ(b.pixel(x, y), c.lit(x, y) ? kBlue : kGreen) << x << "," << y;
    }
  }
}

TEST(GdiHatch, TransparentModeLeavesTheGaps) {
  Bitmap b(16, 16, kRed);
  DeviceContext dc(b);
  dc.setPen({PenStyle::Null, 0, 0});
  dc.setBrush(Brush::hatched(HatchStyle::Horizontal, kBlue));
  dc.setBkMode(BkMode::Transparent);
  // One larger than the bitmap, because a rectangle without a pen loses a column and a row; this
  // way all 16 x 16 pixels are covered.
  dc.rectangle(0, 0, 17, 17);
  for (int y = 0; y < 16; ++y) {
    for (int x = 0; x < 16; ++x) ASSERT_EQ(b.pixel(x, y), y % 8 == 3 ? kBlue : kRed);
  }
}

TEST(GdiWidePen, CentresOnTheOutlineAndIsSolidWhateverTheStyle) {
  struct Case {
    int width;
    PenStyle style;
    // Both ends are inclusive. Width 2 leans left, so the edge on column 4 covers 3 and 4; width 4
    // covers 2 to 5.
    int outerLeft, innerLeft, innerRight, outerRight;  // columns of the left and right edges
  };
  // Box [4, 12): a thin outline would sit on columns 4 and 11.
  const Case cases[] = {
      {3, PenStyle::Solid, 3, 5, 10, 12},
      {3, PenStyle::Dash, 3, 5, 10, 12},
      {2, PenStyle::Solid, 3, 4, 10, 11},
      {4, PenStyle::Dot, 2, 5, 9, 12},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.width);
    Bitmap b(16, 16);
    DeviceContext dc(b);
    dc.setPen({c.style, c.width, kBlack});
    dc.setBrush(Brush::solid(kRed));
    dc.rectangle(4, 4, 12, 12);
    // Between the top and bottom edges even for the width of 4, which reaches down to row 5 and
    // starts again at row 9. Only the vertical edges cross this row.
    const int y = 8;
    EXPECT_EQ(b.pixel(c.outerLeft - 1, y), kWhite);
    for (int x = c.outerLeft; x <= c.innerLeft; ++x) EXPECT_EQ(b.pixel(x, y), kBlack) << x;
    for (int x = c.innerLeft + 1; x < c.innerRight; ++x) EXPECT_EQ(b.pixel(x, y), kRed) << x;
    for (int x = c.innerRight; x <= c.outerRight; ++x) EXPECT_EQ(b.pixel(x, y), kBlack) << x;
    EXPECT_EQ(b.pixel(c.outerRight + 1, y), kWhite);
  }
}

TEST(GdiWidePen, EllipseBandIsSymmetric) {
  Bitmap b(40, 30);
  DeviceContext dc(b);
  dc.setPen({PenStyle::Solid, 5, kBlack});
  dc.setBrush(Brush::solid(kRed));
  dc.ellipse(5, 5, 35, 25);
  for (int y = 0; y < 30; ++y) {
    for (int x = 0; x < 40; ++x) {
      // The box covers columns 5 to 34 and rows 5 to 24, so mirrored columns add up to 39 and
      // mirrored rows to 29.
      ASSERT_EQ(b.pixel(x, y), b.pixel(39 - x, y)) << x << "," << y;
      ASSERT_EQ(b.pixel(x, y), b.pixel(x, 29 - y)) << x << "," << y;
    }
  }
  // Five pixels across the band on the middle rows, centred on columns 5 and 34.
  EXPECT_EQ(picture(b, 0, 15, 10, 1), "...#####rr\n");
}

// R2_NOT inverts each pixel of a shape once, however its outline overlaps
// itself: drawing twice gives the picture back.
TEST(GdiRop2, NotInvertsEveryPixelOnce) {
  struct Case {
    const char* name;
    Pen pen;
    // Each case is drawn by the same function on two contexts, first to find the pixels covered
    // and then to invert them.
    bool (*draw)(DeviceContext&);
  };
  // The shapes are picked for outlines that meet themselves. In the one-pixel-wide rectangle the
  // left and right edges are the same column; inverted once for each, it would look untouched.
  const Case cases[] = {
      {"rectangle", {PenStyle::Solid, 1, 0}, [](DeviceContext& dc) { return dc.rectangle(2, 2, 20, 14); }},
      {"one-pixel-wide rectangle", {PenStyle::Solid, 1, 0}, [](DeviceContext& dc) { return dc.rectangle(2, 2, 3, 14); }},
      {"ellipse", {PenStyle::Solid, 1, 0}, [](DeviceContext& dc) { return dc.ellipse(1, 1, 21, 15); }},
      {"wide ellipse", {PenStyle::Solid, 6, 0}, [](DeviceContext& dc) { return dc.ellipse(1, 1, 21, 15); }},
      {"styled pie", {PenStyle::Dot, 1, 0}, [](DeviceContext& dc) { return dc.pie(1, 1, 21, 15, 20, 8, 11, 0); }},
      {"wide chord", {PenStyle::Solid, 4, 0}, [](DeviceContext& dc) { return dc.chord(1, 1, 21, 15, 20, 8, 0, 8); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Bitmap reference(24, 16);
    for (int y = 0; y < 16; ++y) {
      // Colours vary from pixel to pixel, so an inverted pixel cannot pass for its neighbour. x *
      // 10 and y * 15 stay below 256; x * y may not, hence the mask.
      for (int x = 0; x < 24; ++x) reference.setPixel(x, y, rgb(x * 10, y * 15, (x * y) & 0xFF));
    }
    // Which pixels the shape covers, drawn plainly.
    Bitmap covered(24, 16);
    DeviceContext plain(covered);
    plain.setPen({c.pen.style, c.pen.width, kBlack});
    // Pen, brush and background are all black, so the gaps of the styled pen count as covered too.
    // In opaque mode they are painted, and so inverted, like the dots.
    plain.setBkColor(kBlack);
    plain.setBrush(Brush::solid(kBlack));
    c.draw(plain);

    Bitmap b = reference;
    DeviceContext dc(b);
    dc.setPen(c.pen);
    dc.setBrush(Brush::solid(kRed));
    dc.setRop2(Rop2::Not);
    c.draw(dc);
    for (int y = 0; y < 16; ++y) {
      for (int x = 0; x < 24; ++x) {
        // ~ also sets the top byte, which is zero in a ColorRef, so it is masked off before
        // comparing.
        const ColorRef expected = covered.pixel(x, y) == kBlack ? (~reference.pixel(x, y) & 0xFFFFFF) : reference.pixel(x, y);
        ASSERT_EQ(b.pixel(x, y), expected) << x << "," << y;
      }
    }
    c.draw(dc);
    EXPECT_EQ(picture(b), picture(reference));
    for (int y = 0; y < 16; ++y) {
      // Inversion must leave the stored top byte alone; flipping the whole word would turn 0xFF
      // into 0.
      for (int x = 0; x < 24; ++x) ASSERT_EQ(b.row(y)[x] >> 24, 0xFFu);
    }
  }
}

// A styled outline starts at the top-right corner and runs counter-clockwise;
// gaps take the background colour in OPAQUE mode and stay in TRANSPARENT
// mode, where the brush does not fill them either.
TEST(GdiStyledOutline, RectangleGapsFollowTheBackgroundMode) {
  Bitmap b(30, 6);
  DeviceContext dc(b);
  dc.setPen({PenStyle::Dot, 1, kBlack});
  dc.setBrush(Brush::solid(kRed));
  dc.setBkColor(kGreen);
  dc.rectangle(0, 0, 30, 6);
  // Step 0 is at column 29, so 29 to 27 are on, 26 to 24 off, 23 to 21 on, and 20 to 18 off.
  EXPECT_EQ(picture(b, 18, 0, 12, 1), "ggg###ggg###\n");
  // The corner (0, 0) is step 29, the last of a gap. Steps 30 to 32 are on at rows 1 to 3, and 33
  // and 34 are off at rows 4 and 5.
  EXPECT_EQ(picture(b, 0, 0, 1, 6), "g\n#\n#\n#\ng\ng\n");  // down the left side, the pattern runs on

  Bitmap t(30, 6);
  DeviceContext dt(t);
  dt.setPen({PenStyle::Dot, 1, kBlack});
  dt.setBrush(Brush::solid(kRed));
  dt.setBkMode(BkMode::Transparent);
  dt.rectangle(0, 0, 30, 6);
  // The outline is 68 pixels long and (29, 1) is its last, step 67. As 67 % 6 is 1, it is on.
  EXPECT_EQ(picture(t, 18, 0, 12, 2), "...###...###\nrrrrrrrrrrr#\n");
}

TEST(GdiStyledOutline, EllipseGapsAreNeverFilledByTheBrush) {
  Bitmap b(40, 30);
  DeviceContext dc(b);
  dc.setPen({PenStyle::Dash, 1, kBlack});
  dc.setBrush(Brush::solid(kRed));
  dc.setBkMode(BkMode::Transparent);
  dc.ellipse(2, 2, 38, 28);
  // The outline is where the solid pen would draw; its gaps stay white.
  Bitmap solid(40, 30);
  DeviceContext ds(solid);
  ds.setBrush(Brush::solid(kRed));
  ds.ellipse(2, 2, 38, 28);
  int gaps = 0, dashes = 0;
  for (int y = 0; y < 30; ++y) {
    for (int x = 0; x < 40; ++x) {
      // The solid drawing serves as a mask: on its outline the dashed one may be black or white
      // but not red, and everywhere else the two must agree.
      if (solid.pixel(x, y) == kBlack) {
        gaps += b.pixel(x, y) == kWhite;
        dashes += b.pixel(x, y) == kBlack;
        ASSERT_NE(b.pixel(x, y), kRed) << x << "," << y;
      } else {
        ASSERT_EQ(b.pixel(x, y), solid.pixel(x, y)) << x << "," << y;
      }
    }
  }
  EXPECT_GT(gaps, 0);
  // A dash is 18 of every 24 pixels. The tolerance allows for an outline whose length is no
  // multiple of 24, so that the last period is cut short.
  EXPECT_NEAR(static_cast<double>(dashes) / (dashes + gaps), 18.0 / 24.0, 0.1);
}

}  // namespace
}  // namespace gdi
