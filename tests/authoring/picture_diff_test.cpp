// Comparing a run's picture with the kept one: equal pictures give nothing;
// a changed pixel and the parts only one picture has are counted, boxed and
// shown in red over the faded picture.
#include <gtest/gtest.h>

#include "interpreter/authoring/picture_diff.h"

namespace {

using authoring::comparePictures;

TEST(PictureDiff, CountsBoxesAndMarksWhatDiffers) {
  gdi::Bitmap expected(8, 6, gdi::rgb(0, 0, 0));
  gdi::Bitmap same = expected;
  EXPECT_EQ(comparePictures(expected, same).pixels, 0);
  EXPECT_TRUE(comparePictures(expected, same).picture.empty());

  gdi::Bitmap got = expected;
  got.setPixel(2, 1, gdi::rgb(0, 0, 1));
  got.setPixel(5, 4, gdi::rgb(255, 255, 255));
  const auto d = comparePictures(expected, got);
  EXPECT_EQ(d.pixels, 2);
  EXPECT_EQ(d.left, 2);
  EXPECT_EQ(d.top, 1);
  EXPECT_EQ(d.right, 6);
  EXPECT_EQ(d.bottom, 5);
  ASSERT_EQ(d.picture.width(), 8);
  EXPECT_EQ(d.picture.row(1)[2], 0xFFFF0000u);
  EXPECT_EQ(d.picture.row(4)[5], 0xFFFF0000u);
  EXPECT_EQ(d.picture.row(0)[0], 0xFFBFBFBFu) << "black faded to a light grey";
}

TEST(PictureDiff, APictureOfAnotherSizeDiffersWhereOnlyOneHasPixels) {
  const gdi::Bitmap expected(4, 4, gdi::rgb(10, 20, 30));
  const gdi::Bitmap got(5, 3, gdi::rgb(10, 20, 30));
  const auto d = comparePictures(expected, got);
  EXPECT_EQ(d.pixels, 5 * 4 - 4 * 3);  // the column only got has, the row only expected has
  EXPECT_EQ(d.picture.width(), 5);
  EXPECT_EQ(d.picture.height(), 4);
  EXPECT_EQ(d.picture.row(3)[4], 0xFFFF0000u);
}

}  // namespace
