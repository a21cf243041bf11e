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

TEST(Cp1252, ASequenceUtf8DoesNotAllowNeverBecomesACharacter) {
  // Each of its bytes is a missing character: an overlong "/" must not cut
  // a name into two, nor ".." climb out of its folder.
  const struct {
    const char* utf8;
    const char* cp1252;
  } cases[] = {
      {"a\xC0\xAF" "b", "a??b"},             // "/" in two bytes
      {"\xC0\xAE\xC0\xAE\xC0\xAF", "??????"},  // "../"
      {"\xE0\x80\xAF", "???"},              // "/" in three
      {"\xF0\x80\x80\xAF", "????"},          // and in four
      {"\xC1\x9C", "??"},                    // "\\"
      {"\xED\xA0\x80", "???"},              // a surrogate
      {"\xF4\x90\x80\x80", "????"},          // past U+10FFFF
      {"\xE9t\xE9", "?t?"},                  // Windows-1252 bytes, not UTF-8
      {"\xC3\xA9\xF0\x9F\x98\x80", "\xE9?"},  // well formed, outside Windows-1252
  };
  for (const auto& c : cases) EXPECT_EQ(base::utf8ToCp1252(c.utf8), c.cp1252) << c.utf8;
}

}  // namespace
