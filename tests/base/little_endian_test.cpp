/*
 * Checks that numbers are stored, read and appended low byte first.
 */
#include "base/little_endian.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

TEST(LittleEndian, ReadsAndWritesTheLowByteFirst) {
  uint8_t bytes[8] = {};
  base::le::put32(bytes, 0x89ABCDEFu);
  base::le::put16(bytes + 4, 0xFE01);
  const uint8_t expected[8] = {0xEF, 0xCD, 0xAB, 0x89, 0x01, 0xFE, 0, 0};
  EXPECT_TRUE(std::equal(bytes, bytes + 8, expected));
  EXPECT_EQ(base::le::get32(bytes), 0x89ABCDEFu);  // the top bit set: no sign spreads
  EXPECT_EQ(base::le::get16(bytes + 4), 0xFE01);
  // Six bytes make one number, with 0x01 and 0xFE landing above the 32-bit value; a count of 0
  // gives 0.
  EXPECT_EQ(base::le::get(bytes, 6), 0xFE0189ABCDEFull);
  EXPECT_EQ(base::le::get(bytes, 0), 0u);
}

TEST(LittleEndian, AppendsToAVector) {
  std::vector<uint8_t> out = {'B', 'M'};
  base::le::append32(out, 0x00010203u);
  base::le::append16(out, 0x8001);
  EXPECT_EQ(out, (std::vector<uint8_t>{'B', 'M', 3, 2, 1, 0, 0x01, 0x80}));
}

}  // namespace
