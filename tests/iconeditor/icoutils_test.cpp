// The files we write and the fixtures we read, checked by an independent
// reader: icoutils, where it is installed.
#include <gtest/gtest.h>

#include <sstream>

#include "iconeditor/cli/command_line.h"
#include "tests/iconeditor/fixtures/icon_fixtures.h"
#include "tests/support/program_run.h"

namespace icon {
namespace {

using namespace fixtures;
using tavix_test::shellOutput;

// An empty path means the tool is not installed; the tests then skip instead of failing.
bool have(const char* tool) { return !tavix_test::onPath(tool).empty(); }

// Goes through the command line's extract, so the library reader and the ICO writer are both
// covered. The tool's error output is merged into the listing and appears in the failure message.
TEST(IconIcoutils, IcotoolReadsTheIcoFilesWeWrite) {
  if (!have("icotool")) GTEST_SKIP() << "icotool not installed";
  TempDir dir;
  writeFile(dir.file("lib.rvl"), rvlFile({{"one", 0, sampleIcon(1)}}));
  std::ostringstream out, err;
  ASSERT_EQ(cli::RunCommandLine({"--extract", dir.file("lib.rvl"), dir.path()}, out, err), 0);
  std::string listing = shellOutput("icotool -l '" + dir.file("one.ico") + "' 2>&1");
  EXPECT_NE(listing.find("--width=32 --height=32 --bit-depth=4 --palette-size=16"), std::string::npos) << listing;
}

// Group 1 refers to icon 1 and the group named MAIN to icon 2, so numbered and named resources are
// both covered. In the listing, type 14 is an icon group and type 3 a single icon; a name that is
// text appears in quotes, a number without.
TEST(IconIcoutils, WrestoolFindsTheIconsOfOurNeFixture) {
  if (!have("wrestool")) GTEST_SKIP() << "wrestool not installed";
  TempDir dir;
  writeFile(dir.file("app.exe"), NeBuilder()
                                     .group(1, {{32, 32, 16, 1}})
                                     .namedGroup("MAIN", {{32, 32, 16, 2}})
                                     .icon(1, imageBlock(sampleIcon(1), DefaultColorTable))
                                     .icon(2, imageBlock(sampleIcon(2), DefaultColorTable))
                                     .build());
  std::string listing = shellOutput("wrestool -l '" + dir.file("app.exe") + "' 2>&1");
  EXPECT_NE(listing.find("--type=14 --name=1"), std::string::npos) << listing;
  EXPECT_NE(listing.find("--type=14 --name='MAIN'"), std::string::npos) << listing;
  EXPECT_NE(listing.find("--type=3 --name=2"), std::string::npos) << listing;
}

}  // namespace
}  // namespace icon
