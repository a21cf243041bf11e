// The bitmap cache's byte budget: past it the oldest images are discarded
// and read again when drawn; a hit reads nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>

#include "interpreter/commands/bitmap_cache.h"
#include "tests/interpreter_units/drive_tree.h"

namespace {

// A 24-bit BMP of width x height white pixels.
std::string bmp(int width, int height) {
  const uint32_t row = (static_cast<uint32_t>(width) * 3 + 3) / 4 * 4;
  const uint32_t size = 54 + row * static_cast<uint32_t>(height);
  std::string b(size, '\xFF');
  auto put = [&](size_t at, uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) b[at + i] = static_cast<char>((v >> (8 * i)) & 0xFF);
  };
  b[0] = 'B';
  b[1] = 'M';
  put(2, size, 4);
  put(6, 0, 4);
  put(10, 54, 4);
  put(14, 40, 4);
  put(18, static_cast<uint32_t>(width), 4);
  put(22, static_cast<uint32_t>(height), 4);
  put(26, 1, 2);
  put(28, 24, 2);
  put(30, 0, 4);
  put(34, row * static_cast<uint32_t>(height), 4);
  std::fill(b.begin() + 38, b.begin() + 54, '\0');  // resolution and colour counts
  return b;
}

class BitmapCacheBudget : public interp_test::DriveTree {};

TEST_F(BitmapCacheBudget, TheOldestImagesAreDiscardedPastTheBudgetAndReadAgainWhenDrawn) {
  file("a.bmp", bmp(100, 100));  // 40000 bytes once decoded
  file("b.bmp", bmp(100, 100));
  file("c.bmp", bmp(100, 100));
  interp::BitmapCache cache(100'000);  // room for two
  interp::Msg failure;
  for (const char* name : {"D:\\A.BMP", "D:\\B.BMP", "D:\\A.BMP", "d:\\b.bmp"}) {
    ASSERT_NE(cache.get(name, failure), nullptr) << name;
  }
  EXPECT_EQ(cache.diskReads(), 2u) << "hits read nothing";
  ASSERT_NE(cache.get("D:\\C.BMP", failure), nullptr);
  EXPECT_EQ(cache.diskReads(), 3u);
  EXPECT_LE(cache.heldBytes(), 100'000u);
  ASSERT_NE(cache.get("D:\\B.BMP", failure), nullptr);
  EXPECT_EQ(cache.diskReads(), 3u) << "the younger image stayed";
  const gdi::Dib* again = cache.get("D:\\A.BMP", failure);  // the oldest was discarded
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->width(), 100);
  EXPECT_EQ(cache.diskReads(), 4u);
  EXPECT_LE(cache.heldBytes(), 100'000u);
}

TEST_F(BitmapCacheBudget, AnImageLargerThanTheBudgetIsStillDrawnAndAFailedReloadEmptiesItsEntry) {
  file("big.bmp", bmp(300, 300));
  file("small.bmp", bmp(10, 10));
  interp::BitmapCache cache(1000);
  interp::Msg failure;
  ASSERT_NE(cache.get("D:\\BIG.BMP", failure), nullptr);
  ASSERT_NE(cache.get("D:\\BIG.BMP", failure), nullptr);  // the second context's drawing: a hit
  EXPECT_EQ(cache.diskReads(), 1u);
  ASSERT_NE(cache.get("D:\\SMALL.BMP", failure), nullptr);  // discards the big one
  file("big.bmp", "not a bitmap any more");
  EXPECT_EQ(cache.get("D:\\BIG.BMP", failure), nullptr);
  EXPECT_EQ(failure, interp::Msg::InvalidBitmap);
  EXPECT_EQ(cache.diskReads(), 3u);
}

}  // namespace
