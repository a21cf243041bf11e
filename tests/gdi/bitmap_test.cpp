// The bitmap takes its storage at once and fills it when first touched:
// copies, moves and fills see the same pixels either way, and a bitmap
// nothing touched holds no memory.
#include <gtest/gtest.h>

#include <cstdio>
#include <unistd.h>

#include "gdi/bitmap.h"
#include "tests/gdi/picture.h"

namespace gdi {
namespace {

using test::kRed;
using test::kWhite;

long residentKb() {
  long pages = 0, resident = 0;
  if (FILE* f = std::fopen("/proc/self/statm", "r")) {
    if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
    std::fclose(f);
  }
  return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

TEST(Bitmap, CopiesMovesAndFillsSeeTheSamePixelsWhetherTouchedOrNot) {
  for (const bool touched : {false, true}) {
    SCOPED_TRACE(touched ? "touched before" : "untouched before");
    Bitmap original(4, 3, kRed);
    if (touched) original.setPixel(1, 2, kWhite);
    const ColorRef at12 = touched ? kWhite : kRed;

    Bitmap copy(original);
    Bitmap assigned;
    assigned = original;
    for (const Bitmap* b : {&original, &copy, &assigned}) {
      EXPECT_EQ(b->width(), 4);
      EXPECT_EQ(b->pixel(0, 0), kRed);
      EXPECT_EQ(b->pixel(1, 2), at12);
    }
    copy.setPixel(0, 0, kWhite);  // copies are apart
    EXPECT_EQ(original.pixel(0, 0), kRed);

    Bitmap moved(std::move(copy));
    EXPECT_TRUE(copy.empty());
    EXPECT_EQ(moved.pixel(0, 0), kWhite);
    assigned = std::move(moved);
    EXPECT_TRUE(moved.empty());
    EXPECT_EQ(assigned.pixel(0, 0), kWhite);
    EXPECT_EQ(assigned.pixel(1, 2), at12);

    assigned.fill(kWhite);
    EXPECT_EQ(assigned.pixel(1, 2), kWhite);
    EXPECT_EQ(assigned.row(2)[3] & 0xFF000000u, 0xFF000000u);
  }
}

TEST(Bitmap, AnUntouchedBitmapHoldsNoMemoryUntilAPixelIsRead) {
  constexpr int kSide = 4096;  // 64 MB of pixels
  const long before = residentKb();
  Bitmap big(kSide, kSide, kRed);
  const long taken = residentKb() - before;
  EXPECT_LT(taken, 16 * 1024) << "KB resident after making it";
  EXPECT_EQ(big.pixel(kSide - 1, kSide - 1), kRed);
  EXPECT_GT(residentKb() - before, 48 * 1024) << "KB resident once read";
}

}  // namespace
}  // namespace gdi
