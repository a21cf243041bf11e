/*
 * Checks the conversion between Windows-1252 bytes and UTF-8 in both directions, including input
 * that has no counterpart.
 */
#include "base/cp1252.h"

#include <gtest/gtest.h>

namespace {

TEST(Cp1252, EveryByteSurvivesTheRoundTrip) {
  // Byte 0 is left out; bytes without an assigned character, such as 0x81, must come back
  // unchanged too.
  for (int b = 1; b < 256; ++b) {
    std::string one(1, static_cast<char>(b));
    EXPECT_EQ(base::utf8ToCp1252(base::cp1252ToUtf8(one)), one) << "byte " << b;
  }
}

TEST(Cp1252, HighControlsMapToTheirUnicodeCharacters) {
  EXPECT_EQ(base::cp1252ToUtf8("\x80"), "\xE2\x82\xAC");  // euro sign
  EXPECT_EQ(base::cp1252ToUtf8("\xE9t\xE9"), "\xC3\xA9t\xC3\xA9");
  EXPECT_EQ(base::utf8ToCp1252("\xE2\x80\x9C" "q" "\xE2\x80\x9D"), "\x93q\x94");
}

TEST(Cp1252, UnmappableAndMalformedInputBecomesQuestionMarks) {
  EXPECT_EQ(base::utf8ToCp1252("\xE4\xB8\xAD"), "?");  // CJK
  EXPECT_EQ(base::utf8ToCp1252("a\xFF" "b"), "a?b");
  EXPECT_EQ(base::utf8ToCp1252("a\xC3"), "a?");       // truncated sequence
}

}  // namespace
