// FloodFill: fills with the brush up to the border colour, 4-connected.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "gdi/device_context.h"
#include "tests/gdi/picture.h"

namespace gdi {
namespace {

using test::fromPicture;
using test::kBlack;
using test::kBlue;
using test::kRed;
using test::kWhite;
using test::picture;

// Absent from the random palette, so a pixel of this colour can only have come from the fill.
constexpr ColorRef kGreenish = rgb(0, 200, 0);

// The red pixels inside the frame are overwritten as well: only the colour passed to floodFill
// stops the fill, not a change from the seed's own colour.
TEST(GdiFloodFill, StopsAtTheBorderAndNotAtOtherColours) {
  Bitmap b = fromPicture(
      "..........\n"
      ".######...\n"
      ".#..r.#...\n"
      ".#.rr.#...\n"
      ".######...\n"
      "..........\n");
  DeviceContext dc(b);
  dc.setBrush(Brush::solid(kBlue));
  EXPECT_TRUE(dc.floodFill(2, 2, kBlack));
  EXPECT_EQ(picture(b),
            "..........\n"
            ".######...\n"
            ".#bbbb#...\n"
            ".#bbbb#...\n"
            ".######...\n"
            "..........\n");
}

// The area below the diagonal has x < y. A fill that also stepped diagonally would get from (1, 2)
// to (2, 1), between the border pixels (1, 1) and (2, 2), and flood the upper half.
TEST(GdiFloodFill, DoesNotLeakThroughADiagonalGap) {
  // The border's pixels touch only at their corners on the diagonal.
  Bitmap b = fromPicture(
      "#.......\n"
      ".#......\n"
      "..#.....\n"
      "...#....\n"
      "....#...\n"
      ".....#..\n"
      "......#.\n"
      ".......#\n");
  DeviceContext dc(b);
  dc.setBrush(Brush::solid(kRed));
  EXPECT_TRUE(dc.floodFill(0, 7, kBlack));
  EXPECT_EQ(picture(b),
            "#.......\n"
            "r#......\n"
            "rr#.....\n"
            "rrr#....\n"
            "rrrr#...\n"
            "rrrrr#..\n"
            "rrrrrr#.\n"
            "rrrrrrr#\n");
}

// From (4, 4) the way out is along row 4 to column 7 and down to row 6. There it forks: right to
// column 9 and up, or on down to row 8. The pocket at (4, 6) and (5, 6) is a dead end of its own.
// A fill that follows one branch per row misses some of this.
TEST(GdiFloodFill, ReachesAroundCornersAndIntoPockets) {
  Bitmap b = fromPicture(
      "............\n"
      ".##########.\n"
      ".#........#.\n"
      ".#.######.#.\n"
      ".#.#....#.#.\n"
      ".#.#.##.#.#.\n"
      ".#.#..#...#.\n"
      ".#.####.###.\n"
      ".#........#.\n"
      ".##########.\n");
  DeviceContext dc(b);
  dc.setBrush(Brush::solid(kRed));
  dc.floodFill(4, 4, kBlack);
  EXPECT_EQ(picture(b),
            "............\n"
            ".##########.\n"
            ".#rrrrrrrr#.\n"
            ".#r######r#.\n"
            ".#r#rrrr#r#.\n"
            ".#r#r##r#r#.\n"
            ".#r#rr#rrr#.\n"
            ".#r####r###.\n"
            ".#rrrrrrrr#.\n"
            ".##########.\n");
}

TEST(GdiFloodFill, RefusesASeedOnTheBorderOrOutside) {
  Bitmap b(4, 4, kBlack);
  DeviceContext dc(b);
  dc.setBrush(Brush::solid(kRed));
  EXPECT_FALSE(dc.floodFill(1, 1, kBlack));
  // No pixel is white, so for these two seeds the colour cannot be the reason for refusal; only
  // the bounds can.
  EXPECT_FALSE(dc.floodFill(-1, 0, kWhite));
  EXPECT_FALSE(dc.floodFill(0, 4, kWhite));
  EXPECT_EQ(test::countOf(b, kBlack), 16);
}

// A fill colour equal to the area's own colour, a hatch in transparent mode
// and a null brush all end, and leave every pixel's top byte set.
TEST(GdiFloodFill, EndsWhateverTheBrushAndLeavesNoMarks) {
  // With the white brush a filled pixel looks just like an unfilled one, and the null brush and
  // transparent gaps change nothing. The fill therefore cannot tell from the colour where it has
  // been, and without other bookkeeping might never end.
  const Brush brushes[] = {Brush::solid(kWhite), Brush::hatched(HatchStyle::Cross, kRed), Brush::null()};
  for (const Brush& brush : brushes) {
    for (BkMode mode : {BkMode::Opaque, BkMode::Transparent}) {
      Bitmap b(40, 30);
      DeviceContext dc(b);
      dc.setBrush(brush);
      dc.setBkMode(mode);
      dc.setBkColor(kBlue);
      // True means that the seed was accepted, not that a pixel changed: the null brush returns it
      // too.
      EXPECT_TRUE(dc.floodFill(20, 15, kBlack));
      for (int y = 0; y < 30; ++y) {
        // row() gives the stored 32-bit word, so a visited mark left in the top byte would show up
        // here.
        for (int x = 0; x < 40; ++x) ASSERT_EQ(b.row(y)[x] >> 24, 0xFFu) << x << "," << y;
      }
      if (brush.style == BrushStyle::Hatched) {
        // Cross is lit where x % 8 is 4 or y % 8 is 3. (4, 3) is on both lines and (1, 1) on
        // neither, so the latter shows the gap: background colour when opaque, the old white when
        // transparent.
        EXPECT_EQ(b.pixel(4, 3), kRed);
        EXPECT_EQ(b.pixel(1, 1), mode == BkMode::Opaque ? kBlue : kWhite);
      }
    }
  }
}

TEST(GdiFloodFill, HatchIsAlignedToTheBitmapAndDirtyCoversTheArea) {
  Bitmap b = fromPicture(
      "................\n"
      "................\n"
      "..######........\n"
      "..#....#........\n"
      "..#....#........\n"
      "..######........\n");
  DeviceContext dc(b);
  dc.takeDirty();
  dc.setBrush(Brush::hatched(HatchStyle::Vertical, kRed));
  dc.setBkMode(BkMode::Transparent);
  dc.floodFill(4, 3, kBlack);
  // The inside spans columns 3 to 6, and column 4 is lit because 4 % 8 is 4. A hatch counted from
  // the area's left edge would be lit at 3 + 4 = 7, on the border, and show nothing.
  EXPECT_EQ(picture(b, 0, 3, 16, 1), "..#.r..#........\n");
  // Covers the whole area reached, columns 3 to 6 and rows 3 and 4, including the gaps that
  // transparent mode left alone.
  EXPECT_EQ(dc.takeDirty(), (Rect{3, 3, 7, 5}));
}

// Random pictures against a plain breadth-first fill: the same pixels, also
// when the brush has the border's colour or the area's own.
TEST(GdiFloodFill, MatchesAPlainFourWayFillOnRandomPictures) {
  // A fixed seed gives the same 60 pictures on every run, so a failing round can be repeated.
  std::mt19937 rng(1234);
  const ColorRef palette[] = {kWhite, kBlack, kRed, kBlue};
  for (int round = 0; round < 60; ++round) {
    const int w = 5 + rng() % 70, h = 3 + rng() % 40;
    Bitmap b(w, h);
    // The palette holds black too, so the real share of border is higher: a density of 20 gives
    // about 20 + 80 / 4 = 40 percent.
    const int density = 20 + rng() % 40;  // percent of border pixels
    for (int y = 0; y < h; ++y) {
      for (int x = 0; x < w; ++x) b.setPixel(x, y, static_cast<int>(rng() % 100) < density ? kBlack : palette[rng() % 4]);
    }
    const int sx = rng() % w, sy = rng() % h;
    std::vector<bool> inside(w * h, false);
    if (b.pixel(sx, sy) != kBlack) {
      std::vector<std::pair<int, int>> todo{{sx, sy}};
      // Marked when queued, not when visited, so no pixel enters the list twice.
      inside[sy * w + sx] = true;
      while (!todo.empty()) {
        auto [x, y] = todo.back();
        // Taking from the back makes this a depth-first walk; the set of pixels reached does not
        // depend on the order.
        todo.pop_back();
        for (auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
          const int nx = x + dx, ny = y + dy;
          // The bounds come first because inside is one flat array: nx = -1 would otherwise read
          // the end of the row above.
          if (nx < 0 || ny < 0 || nx >= w || ny >= h || inside[ny * w + nx] || b.pixel(nx, ny) == kBlack) continue;
          inside[ny * w + nx] = true;
          todo.push_back({nx, ny});
        }
      }
    }
    // Rounds cycle through the border's colour, a colour that occurs in the picture, and one that
    // does not, 20 rounds each.
    const ColorRef brush = round % 3 == 0 ? kBlack : round % 3 == 1 ? kRed : kGreenish;
    // The fill works on a copy; b stays as the original that untouched pixels are compared with.
    Bitmap filled = b;
    DeviceContext dc(filled);
    dc.setBrush(Brush::solid(brush));
    EXPECT_EQ(dc.floodFill(sx, sy, kBlack), b.pixel(sx, sy) != kBlack);
    // If the seed was on the border, inside is all false and the whole picture must be unchanged.
    for (int y = 0; y < h; ++y) {
      for (int x = 0; x < w; ++x)
        ASSERT_EQ(filled.pixel(x, y), inside[y * w + x] ? brush : b.pixel(x, y)) << round << ": " << x << "," << y;
    }
  }
}

}  // namespace
}  // namespace gdi
