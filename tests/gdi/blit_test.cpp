// PatBlt, BitBlt, StretchBlt and StretchDIBits: raster operations, clipping,
// mirroring and the stretch modes.
#include <gtest/gtest.h>

#include "gdi/device_context.h"
#include "tests/gdi/picture.h"

namespace gdi {
namespace {

using test::fromPicture;
using test::kBlack;
using test::kBlue;
using test::kGreen;
using test::kRed;
using test::kWhite;
using test::picture;

// Rectangles are half open, and parts outside the 6 by 4 bitmap are dropped. The BLACKNESS call
// spans columns [5, 15) and rows [-10, 2), so just the two pixels of column 5 in rows 0 and 1 turn
// black.
TEST(GdiPatBlt, FillsClipsAndCountsBackwardExtentsFromTheOtherCorner) {
  Bitmap b(6, 4);
  DeviceContext dc(b);
  dc.setBrush(Brush::solid(kRed));
  EXPECT_TRUE(dc.patBlt(4, 3, -3, -2, PATCOPY));  // [1, 4) x [1, 3)
  EXPECT_TRUE(dc.patBlt(5, -10, 10, 12, BLACKNESS));
  EXPECT_EQ(picture(b),
            ".....#\n"
            ".rrr.#\n"
            ".rrr..\n"
            "......\n");
  // Inverting maps white to black, red to cyan and black to white, so the picture below is the
  // earlier one with each letter swapped for its complement.
  EXPECT_TRUE(dc.patBlt(0, 0, 6, 4, DSTINVERT));
  EXPECT_EQ(picture(b),
            "#####.\n"
            "#ccc#.\n"
            "#ccc##\n"
            "######\n");
  EXPECT_TRUE(dc.patBlt(-5, -5, 100, 100, WHITENESS));
  EXPECT_EQ(test::countOf(b, kWhite), 24);
  // SRCCOPY needs a source bitmap, which patBlt has no way to take, so the call must report
  // failure.
  EXPECT_FALSE(dc.patBlt(0, 0, 6, 4, SRCCOPY));
}

// The second fill builds on the first: column 4 is already blue and the gaps are still green when
// PATINVERT combines them with the brush, whose gaps now count as red.
TEST(GdiPatBlt, HatchKeepsItsGapsInTransparentMode) {
  Bitmap b(8, 8, kGreen);
  DeviceContext dc(b);
  dc.setBrush(Brush::hatched(HatchStyle::Vertical, kBlue));
  dc.setBkMode(BkMode::Transparent);
  dc.patBlt(0, 0, 8, 8, PATCOPY);
  EXPECT_EQ(picture(b, 0, 0, 8, 1), "ggggbggg\n");
  dc.setBkMode(BkMode::Opaque);
  dc.setBkColor(kRed);
  dc.patBlt(0, 0, 8, 8, PATINVERT);  // blue ^ blue = black, red ^ green = yellow
  EXPECT_EQ(picture(b, 0, 0, 8, 1), "yyyy#yyy\n");
}

TEST(GdiBitBlt, RasterOperations) {
  // Across the red and green bytes these three values hold all eight combinations of a source,
  // target and pattern bit. Two operations that differ in any one combination therefore give
  // different results here.
  const ColorRef s = rgb(0xAA, 0xCC, 0x33), d = rgb(0x5C, 0x0F, 0xF0), p = rgb(0x39, 0x93, 0x0F);
  // Complementing also sets the top byte, which pixel() is expected to return as zero, so it is
  // masked off.
  auto bits = [](uint32_t v) { return v & 0xFFFFFF; };
  struct Case {
    const char* name;
    uint32_t rop;
    uint32_t expected;
  };
  // The last entry picks by source bit: the target where the bit is set, the pattern where it is
  // clear. In red, d = 0x5C, p = 0x39 and s = 0xAA give 0x08 from the target and 0x11 from the
  // pattern, so 0x19.
  const Case cases[] = {
      {"SRCCOPY", SRCCOPY, s},
      {"SRCAND", SRCAND, s & d},
      {"SRCINVERT", SRCINVERT, s ^ d},
      {"SRCPAINT", SRCPAINT, s | d},
      {"NOTSRCCOPY", NOTSRCCOPY, bits(~s)},
      {"SRCERASE", SRCERASE, s & bits(~d)},
      {"NOTSRCERASE", NOTSRCERASE, bits(~(s | d))},
      {"MERGEPAINT", MERGEPAINT, bits(~s) | d},
      {"MERGECOPY", MERGECOPY, p & s},
      {"PATPAINT", PATPAINT, p | bits(~s) | d},
      {"DPSxax", 0x00B8074A, ((d ^ p) & s) ^ p},
  };
  for (const Case& c : cases) {
    // Each operation gets new bitmaps, because the blit overwrites the target that the next case
    // would read.
    Bitmap source(3, 2, s), target(3, 2, d);
    DeviceContext dc(target);
    dc.setBrush(Brush::solid(p));
    EXPECT_TRUE(dc.bitBlt(0, 0, 3, 2, source, 0, 0, c.rop));
    EXPECT_EQ(target.pixel(2, 1), c.expected) << c.name;
    // pixel() hides the top byte, so the stored word is read as well: it must stay 0xFF even for
    // operations that complement or clear bits.
    EXPECT_EQ(target.row(1)[2] >> 24, 0xFFu) << c.name;
  }
}

// Target column x reads source column x - 2, so columns 1 and 4 would read -1 and 2, and row 3
// would read source row 2. None of these exist, and those pixels stay white.
TEST(GdiBitBlt, LeavesPixelsWithoutASourceAlone) {
  Bitmap source = fromPicture("rg\nbr\n");
  Bitmap b(5, 4);
  DeviceContext dc(b);
  dc.bitBlt(1, 1, 4, 3, source, -1, 0, SRCCOPY);
  EXPECT_EQ(picture(b),
            ".....\n"
            "..rg.\n"
            "..br.\n"
            ".....\n");
}

// Source and target share pixels, so a plain pass from the top left would read what it had just
// written and smear red down the diagonal. Pixel (2, 2) must be the original blue of (1, 1).
TEST(GdiBitBlt, OverlappingCopyOntoItself) {
  Bitmap b = fromPicture(
      "rgb.\n"
      "gbr.\n"
      "brg.\n"
      "....\n");
  DeviceContext dc(b);
  dc.bitBlt(1, 1, 3, 3, b, 0, 0, SRCCOPY);
  EXPECT_EQ(picture(b),
            "rgb.\n"
            "grgb\n"
            "bgbr\n"
            ".brg\n");
}

TEST(GdiStretchBlt, EnlargesByRepeatingAndMirrorsOnOppositeSigns) {
  Bitmap source = fromPicture("rg\nb#\n");
  Bitmap b(4, 4);
  DeviceContext dc(b);
  dc.stretchBlt(0, 0, 4, 4, source, 0, 0, 2, 2, SRCCOPY);
  EXPECT_EQ(picture(b), "rrgg\nrrgg\nbb##\nbb##\n");
  // Rows 2 and 3 keep the result of the call before, which shows that the height of 2 is
  // respected.
  dc.stretchBlt(4, 0, -4, 2, source, 0, 0, 2, 2, SRCCOPY);  // columns [0, 4), mirrored
  EXPECT_EQ(picture(b), "ggrr\n##bb\nbb##\nbb##\n");
  dc.stretchBlt(0, 0, 4, 4, source, 2, 0, -2, 2, SRCCOPY);  // the source backwards: mirrored too
  EXPECT_EQ(picture(b), "ggrr\nggrr\n##bb\n##bb\n");
}

// Shrinking keeps the default BLACKONWHITE rule: what falls together is
// ANDed, so dark pixels survive.
TEST(GdiStretchBlt, ShrinkingFollowsTheStretchMode) {
  // Four columns shrink to two, so the pairs that fall together are red with yellow and white with
  // green.
  Bitmap source = fromPicture("ry.g\n");
  struct Case {
    StretchMode mode;
    const char* expected;
  };
  const Case cases[] = {
      {StretchMode::BlackOnWhite, "rg\n"},   // red & yellow, white & green
      {StretchMode::WhiteOnBlack, "y.\n"},   // red | yellow, white | green
      {StretchMode::ColorOnColor, "r.\n"},   // the first of each pair
  };
  for (const Case& c : cases) {
    Bitmap b(2, 1, kBlack);
    DeviceContext dc(b);
    // The setter returns the mode it replaces. With a new context for each case, this also checks
    // the default.
    EXPECT_EQ(dc.setStretchMode(c.mode), StretchMode::BlackOnWhite);
    dc.stretchBlt(0, 0, 2, 1, source, 0, 0, 4, 1, SRCCOPY);
    EXPECT_EQ(picture(b), c.expected) << static_cast<int>(c.mode);
  }
}

// The three targets do not overlap, so one picture shows them all. A negative height reaches
// upward from y = 4 and puts the top row of the DIB at the bottom, while a DIB without an image is
// refused.
TEST(GdiStretchDIBits, DrawsTheWholeDibAndMirrorsOnNegativeExtents) {
  Dib dib;
  dib.image = fromPicture("rgb\n#.y\n");
  Bitmap b(6, 4);
  DeviceContext dc(b);
  EXPECT_TRUE(dc.stretchDIBits(0, 0, 3, 2, dib));
  EXPECT_TRUE(dc.stretchDIBits(6, 2, -3, 2, dib));  // [3, 6), mirrored
  EXPECT_TRUE(dc.stretchDIBits(0, 4, 3, -2, dib));  // rows [2, 4), flipped
  EXPECT_EQ(picture(b),
            "rgb...\n"
            "#.y...\n"
            "#.ybgr\n"
            "rgby.#\n");
  EXPECT_FALSE(dc.stretchDIBits(0, 0, 3, 2, Dib{}));
}

TEST(GdiStretchDIBits, NaturalSizeEqualsBitBlt) {
  Dib dib;
  dib.image = Bitmap(37, 23);
  for (int y = 0; y < 23; ++y) {
    // Red grows with x and green with y, up to 252 and 242, so no two pixels are equal and a shift
    // by one row or column would show.
    for (int x = 0; x < 37; ++x) dib.image.setPixel(x, y, rgb(x * 7, y * 11, x ^ y));
  }
  Bitmap a(50, 30), b(50, 30);
  DeviceContext da(a), db(b);
  da.stretchDIBits(5, 4, 37, 23, dib);
  db.bitBlt(5, 4, 37, 23, dib.image, 0, 0, SRCCOPY);
  EXPECT_EQ(picture(a), picture(b));
  // This compares the stored words in full, including the top byte.
  EXPECT_TRUE(std::equal(a.data(), a.data() + 50 * 30, b.data()));
}

}  // namespace
}  // namespace gdi
