// FloodFill: fills with the brush up to the border colour, 4-connected.
#include <gtest/gtest.h>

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
  EXPECT_FALSE(dc.floodFill(-1, 0, kWhite));
  EXPECT_FALSE(dc.floodFill(0, 4, kWhite));
  EXPECT_EQ(test::countOf(b, kBlack), 16);
}

// A fill colour equal to the area's own colour, a hatch in transparent mode
// and a null brush all end, and leave every pixel's top byte set.
TEST(GdiFloodFill, EndsWhateverTheBrushAndLeavesNoMarks) {
  const Brush brushes[] = {Brush::solid(kWhite), Brush::hatched(HatchStyle::Cross, kRed), Brush::null()};
  for (const Brush& brush : brushes) {
    for (BkMode mode : {BkMode::Opaque, BkMode::Transparent}) {
      Bitmap b(40, 30);
      DeviceContext dc(b);
      dc.setBrush(brush);
      dc.setBkMode(mode);
      dc.setBkColor(kBlue);
      EXPECT_TRUE(dc.floodFill(20, 15, kBlack));
      for (int y = 0; y < 30; ++y) {
        for (int x = 0; x < 40; ++x) ASSERT_EQ(b.row(y)[x] >> 24, 0xFFu) << x << "," << y;
      }
      if (brush.style == BrushStyle::Hatched) {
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
  EXPECT_EQ(picture(b, 0, 3, 16, 1), "..#.r..#........\n");
  EXPECT_EQ(dc.takeDirty(), (Rect{3, 3, 7, 5}));
}

}  // namespace
}  // namespace gdi
