// Host names as model text: whatever bytes a name holds come back.
#include "iconeditor/model/host_path.h"

#include <gtest/gtest.h>

namespace icon {
namespace {

TEST(IconHostNames, EveryNameComesBackByteForByte) {
  struct Case {
    std::string host, model;
  } cases[] = {
      {"/icons/a.ico", "/icons/a.ico"},
      {"caf\xC3\xA9 \xE2\x82\xAC", "caf\xE9 \x80"},                 // both in Windows-1252
      {"icons \xF0\x9F\x98\x80", "icons \x81\xF0\x9F\x98\x80"},    // an emoji it lacks
      {"\xE6\x97\xA5", "\x81\xE6\x97\xA5"},
      {"latin1 caf\xE9", "latin1 caf\x8D\xE9"},                      // no UTF-8 at all
      {"\xC2\x81 \xC2\x8D", "\x81\xC2\x81 \x81\xC2\x8D"},           // the marks' own characters
      {"\xC0\xAF \xED\xA0\x80", "\x8D\xC0\x8D\xAF \x8D\xED\x8D\xA0\x8D\x80"},  // overlong, surrogate
      {"cut \xF0\x9F", "cut \x8D\xF0\x8D\x9F"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ModelName(c.host), c.model) << c.host;
    EXPECT_EQ(HostName(ModelName(c.host)), c.host) << c.host;
  }
  EXPECT_EQ(HostPath(ModelName("/tmp/\xF0\x9F\x98\x80.ico")), "/tmp/\xF0\x9F\x98\x80.ico");
}

TEST(IconHostNames, TextWrittenInWindows1252ReadsAsBefore) {
  // Marks that introduce nothing valid are plain characters.
  EXPECT_EQ(HostName("a\x81" "b \x8D"), "a\xC2\x81" "b \xC2\x8D");
  EXPECT_EQ(HostName("\xC9t\xE9"), "\xC3\x89t\xC3\xA9");
  EXPECT_EQ(DisplayText(ModelName("x\xE9y \xF0\x9F\x98\x80")), "x\xEF\xBF\xBDy \xF0\x9F\x98\x80");
}

}  // namespace
}  // namespace icon
