#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "base/collate.h"

namespace {

using base::lstrcmp;
using base::lstrcmpi;

// Each text sorts before the next: letters first, then accents, then case.
const std::vector<std::string> kOrdered = {
    "",
    " ",
    "!",      // symbols before digits, in code order
    "0",
    "1",
    "\xB9",   // superscript one beside its digit
    "9",
    "a",      // digits before letters
    "A",      // lower case first
    "\xE0",   // an accent outweighs case: A < a-grave
    "\xC0",
    "ab",     // a prefix sorts first
    "aB",     // case is compared from the left
    "Ab",
    "AB",
    "ae",
    "\xE6",   // ae ligature: the letters a and e, after every accented a-e
    "\xC6",
    "af",
    "apple",
    "Banana", // not byte order
    "e",
    "\xE9",   // e-acute between e and f ...
    "\xE9" "a",
    "eb",     // ... because letters are compared over the whole text before accents
    "f",
    "oe",
    "\x9C",   // oe ligature
    "\x8C",
    "of",
    "ss",
    "\xDF",   // sharp s as ss
    "st",
    "z",
    "Z",
    "\xFE",   // thorn after z
    "\xDE",
};

TEST(Collate, OrdersTextsByLettersThenAccentsThenCase) {
  for (size_t i = 0; i < kOrdered.size(); ++i) {
    for (size_t j = 0; j < kOrdered.size(); ++j) {
      const int c = lstrcmp(kOrdered[i].c_str(), kOrdered[j].c_str());
      const int want = i < j ? -1 : i > j ? 1 : 0;
      EXPECT_EQ((c > 0) - (c < 0), want) << '"' << kOrdered[i] << "\" against \"" << kOrdered[j] << '"';
    }
  }
  std::vector<std::string> shuffled(kOrdered.rbegin(), kOrdered.rend());
  std::sort(shuffled.begin(), shuffled.end(),
            [](const std::string& a, const std::string& b) { return lstrcmp(a.c_str(), b.c_str()) < 0; });
  EXPECT_EQ(shuffled, kOrdered);
}

TEST(Collate, DistinctTextsNeverCompareEqual) {
  // Every byte against every byte, and each after a common prefix.
  for (int a = 1; a < 256; ++a) {
    for (int b = 1; b < 256; ++b) {
      const char x[] = {'q', static_cast<char>(a), 0}, y[] = {'q', static_cast<char>(b), 0};
      const int c = lstrcmp(x + 1, y + 1);
      EXPECT_EQ(c == 0, a == b) << a << " " << b;
      EXPECT_EQ((c > 0) - (c < 0), -((lstrcmp(y + 1, x + 1) > 0) - (lstrcmp(y + 1, x + 1) < 0))) << a << " " << b;
      EXPECT_EQ((lstrcmp(x, y) > 0) - (lstrcmp(x, y) < 0), (c > 0) - (c < 0)) << a << " " << b;
    }
  }
}

TEST(Collate, CaseInsensitiveComparisonKeepsAccents) {
  struct Case {
    const char* a;
    const char* b;
    bool equal;
  };
  const Case cases[] = {
      {"abc", "ABC", true},
      {"stra\xDF" "e", "STRA\xDF" "E", true},
      {"\xE9t\xE9", "\xC9T\xC9", true},
      {"\xE6", "\xC6", true},
      {"\xFF", "\x9F", true},  // y-diaeresis has its capital outside the Latin-1 block
      {"e", "\xE9", false},
      {"ae", "\xE6", false},
      {"ss", "\xDF", false},
      {"abc", "abd", false},
  };
  for (const Case& c : cases) EXPECT_EQ(lstrcmpi(c.a, c.b) == 0, c.equal) << c.a << " " << c.b;
  EXPECT_LT(lstrcmpi("apple", "BANANA"), 0);
  EXPECT_LT(lstrcmpi("e", "\xC9"), 0);
}

TEST(Collate, UpperAndLowerCaseOfWindows1252) {
  struct Case {
    unsigned char lower, upper;
  };
  const Case pairs[] = {{'a', 'A'}, {'z', 'Z'}, {0xE0, 0xC0}, {0xE9, 0xC9}, {0xFE, 0xDE},
                        {0x9A, 0x8A}, {0x9C, 0x8C}, {0x9E, 0x8E}, {0xFF, 0x9F}};
  for (const Case& p : pairs) {
    EXPECT_EQ(base::ansiUpper(p.lower), p.upper) << int(p.lower);
    EXPECT_EQ(base::ansiLower(p.upper), p.lower) << int(p.upper);
  }
  // No case of their own: digits, symbols, sharp s, mu, the multiplication and division signs.
  const unsigned char noCase[] = {'1', '[', '{', 0xDF, 0xB5, 0xD7, 0xF7, 0xAA};
  for (unsigned char c : noCase) {
    EXPECT_EQ(base::ansiUpper(c), c) << int(c);
    EXPECT_EQ(base::ansiLower(c), c) << int(c);
  }
  // The case-free comparison agrees with the case mapping for every byte.
  for (int c = 1; c < 256; ++c) {
    const char x[] = {static_cast<char>(c), 0};
    const char up[] = {static_cast<char>(base::ansiUpper(static_cast<unsigned char>(c))), 0};
    const char low[] = {static_cast<char>(base::ansiLower(static_cast<unsigned char>(c))), 0};
    EXPECT_EQ(lstrcmpi(x, up), 0) << c;
    EXPECT_EQ(lstrcmpi(x, low), 0) << c;
  }
}

TEST(Collate, WholeTextsConvertInPlace) {
  std::string text = "Stra\xDF" "e \xE9t\xE9 123 \xFF!";
  base::ansiUpperInPlace(text.data());
  EXPECT_EQ(text, "STRA\xDF" "E \xC9T\xC9 123 \x9F!");
  base::ansiLowerInPlace(text.data());
  EXPECT_EQ(text, "stra\xDF" "e \xE9t\xE9 123 \xFF!");
}

}  // namespace
