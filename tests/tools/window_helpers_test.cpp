// winhelp and stampw from a command line: usage on --help, and a clear
// message (never Qt's abort) where no window can be opened.
#include <gtest/gtest.h>

#include "tests/support/program_run.h"

namespace {

TEST(WindowHelpers, WithoutADisplayTheySaySoAndEnd) {
  tavix_test::RunOptions noDisplay;
  noDisplay.unset = {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"};
  for (const char* program : {"winhelp", "stampw"}) {
    std::vector<std::string> args;
    if (std::string(program) == "winhelp") args = {"brantis.hlp"};
    tavix_test::RunResult r = tavix_test::runBuilt(program, args, noDisplay);
    EXPECT_EQ(r.exitCode, 1) << program << ": " << r.err;
    EXPECT_NE(r.err.find(std::string(program) + ": no display"), std::string::npos) << r.err;
  }
}

TEST(WindowHelpers, HelpAndUsage) {
  for (const char* program : {"winhelp", "stampw"}) {
    tavix_test::RunResult r = tavix_test::runBuilt(program, {"--help"});
    EXPECT_EQ(r.exitCode, 0) << program;
    EXPECT_NE(r.out.find(std::string("usage: ") + program), std::string::npos) << r.out;
  }
  tavix_test::RunResult none = tavix_test::runBuilt("winhelp", {});
  EXPECT_EQ(none.exitCode, 1);
  EXPECT_NE(none.err.find("usage: winhelp"), std::string::npos);
}

}  // namespace
