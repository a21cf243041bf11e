#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dosfs/dosfs.h"

namespace {

struct MatchCase {
  const char* pattern;
  const char* name;
  bool matches;
};

TEST(Wildcard, MatchesTheDosWay) {
  const MatchCase cases[] = {
      // "*.*" takes every name, with or without a dot.
      {"*.*", "FOO.TXT", true},
      {"*.*", "README", true},
      {"*.*", "archive.tar.gz", true},
      // An extension pattern: case does not matter, the last dot counts.
      {"*.TMP", "a.tmp", true},
      {"*.TMP", "A.TMP", true},
      {"*.TMP", "a.tmpx", false},
      {"*.TMP", "tmp", false},
      {"*.GZ", "archive.tar.gz", true},
      // '?' is one character, or none at the end of a field.
      {"A?C", "ABC", true},
      {"A?C", "abc", true},
      {"A?C", "AC", false},
      {"A?C", "ABBC", false},
      {"AB?", "AB", true},
      {"??.TXT", "A.TXT", true},
      {"*.T?T", "X.TXT", true},
      {"*.T?T", "X.TT", false},
      // A pattern without a dot takes names without an extension only.
      {"*", "README", true},
      {"*", "FOO.TXT", false},
      {"README", "readme", true},
      {"README", "README.TXT", false},
      {"*.", "README", true},
      {"*.", "FOO.TXT", false},
      // What follows a '*' in its field is never looked at.
      {"X*.TXT", "XYZ.TXT", true},
      {"X*.TXT", "x.txt", true},
      {"X*.TXT", "FOO.TXT", false},
      {"A*Z.TXT", "ABC.TXT", true},
      // Exact names.
      {"FOO.TXT", "foo.txt", true},
      {"FOO.TXT", "FOO.TX", false},
      {"", "FOO", false},
      // Dot-files have an empty base name.
      {".*", ".profile", true},
      {"*.TXT", ".txt", true},
      // Letters beyond ASCII keep their case.
      {"\xC9T\xC9.TXT", "\xC9T\xC9.TXT", true},
      {"\xC9T\xC9.TXT", "\xE9t\xE9.txt", false},
  };
  for (const MatchCase& c : cases) {
    EXPECT_EQ(dosfs::matchWildcard(c.pattern, c.name), c.matches) << c.pattern << " against " << c.name;
  }
}

// Every name of up to five characters from the letters that matter.
std::vector<std::string> shortNames() {
  const std::string alphabet = "A.b*?";
  std::vector<std::string> names{""};
  for (size_t from = 0, length = 1; length <= 5; ++length) {
    const size_t to = names.size();
    for (size_t i = from; i < to; ++i) {
      for (char c : alphabet) names.push_back(names[i] + c);
    }
    from = to;
  }
  return names;
}

TEST(Wildcard, EveryShortNameKeepsTheRules) {
  for (const std::string& name : shortNames()) {
    EXPECT_TRUE(dosfs::matchWildcard("*.*", name)) << name;
    if (!dosfs::hasWildcard(name)) {
      EXPECT_TRUE(dosfs::matchWildcard(name, name)) << name;
    }
    const bool noExtension = name.find('.') == std::string::npos || name.back() == '.';
    EXPECT_EQ(dosfs::matchWildcard("*", name), noExtension) << name;
    EXPECT_EQ(dosfs::expandWildcardName("*.*", name), name);
    EXPECT_EQ(dosfs::expandWildcardName("*", name), name);
    // Used the other way round, as patterns against fixed names, nothing may read past an end.
    dosfs::matchWildcard(name, "AB.C");
    dosfs::expandWildcardName(name, "AB.C");
    dosfs::expandWildcardName(name, "");
  }
}

TEST(Wildcard, HasWildcard) {
  EXPECT_TRUE(dosfs::hasWildcard("*.TXT"));
  EXPECT_TRUE(dosfs::hasWildcard("C:\\A?C"));
  EXPECT_FALSE(dosfs::hasWildcard("C:\\WORK\\DEMO.TVX"));
  EXPECT_FALSE(dosfs::hasWildcard(""));
}

struct ExpandCase {
  const char* pattern;
  const char* found;
  const char* expected;
};

TEST(Wildcard, ExpandsDestinationNames) {
  const ExpandCase cases[] = {
      {"*.BAK", "FOO.TXT", "FOO.BAK"},
      {"*.*", "FOO.TXT", "FOO.TXT"},
      {"X*.TXT", "FOO.TXT", "XOO.TXT"},
      {"*", "FOO.TXT", "FOO.TXT"},
      {"*.BAK", "README", "README"},      // no dot: the rest of the name ends it
      {"*.*", "README", "README"},
      {"NEW.*", "FOO.TXT", "NEW.TXT"},    // the dot jumps to the found name's dot
      {"A.B", "FOO.TXT", "A.B"},
      {"?.BAK", "FOO.TXT", "?.BAK"},      // '?' is written as it stands
      {"*Q.BAK", "FOO.TXT", "FOO.BAK"},   // letters between '*' and the dot are skipped
      {"*.B*", "FOO.TXT", "FOO.BXT"},
      {"*.BAK", "a.tar.gz", "a.tar.BAK"}, // the found name's last dot
      {"LONGNAME*.X", "A.B", "LONGNAME.X"},
      {"", "FOO.TXT", ""},
  };
  for (const ExpandCase& c : cases) {
    EXPECT_EQ(dosfs::expandWildcardName(c.pattern, c.found), c.expected) << c.pattern << " with " << c.found;
  }
}

struct PartsCase {
  const char* path;
  const char* dir;
  const char* name;
};

TEST(Wildcard, SplitsDirectoryAndNameParts) {
  const PartsCase cases[] = {
      {"C:\\WORK\\*.TMP", "C:\\WORK\\", "*.TMP"},
      {"..\\pics/*.bmp", "..\\pics/", "*.bmp"},
      {"C:\\WORK\\", "C:\\WORK\\", ""},
      {"*.TMP", "", "*.TMP"},
      {"c:*.TMP", "c:", "*.TMP"},
      {"\\X", "\\", "X"},
      {"", "", ""},
  };
  for (const PartsCase& c : cases) {
    EXPECT_EQ(dosfs::directoryPart(c.path), c.dir) << c.path;
    EXPECT_EQ(dosfs::namePart(c.path), c.name) << c.path;
  }
}

}  // namespace
