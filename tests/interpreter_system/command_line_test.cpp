// tavix's command line as a shell user meets it: --help and --version when
// they stand alone, and a script of such a name still runs after "--".
#include <gtest/gtest.h>

#include <string>

#include "tests/interpreter_system/scratch_run.h"

namespace {

using tavix_test::RunOptions;
using tavix_test::runBuilt;

// Runs made with these options can have their output compared whole, as the version and
// failed-script tests do; a summary would break those matches.
RunOptions quietRun(const tavix_test::ScratchDir& scratch) {
  RunOptions options = tavix_test::scratchRun(scratch);
  options.env["TAVIX_TRANSCRIPT"] = "/dev/null";  // no summary at the end: only the run's own lines
  return options;
}

TEST(TavixCommandLine, HelpAndVersionAnswerOnStandardOutput) {
  tavix_test::ScratchDir scratch;
  // Only the first list names its type: the loop's element type is deduced from it, and the bare
  // braces after it convert to that.
  for (const auto& args : {std::vector<std::string>{"--help"}, {"-h"}, {"--headless", "--help"}}) {
    const auto run = runBuilt("tavix", args, quietRun(scratch));
    EXPECT_EQ(run.exitCode, 0) << args.back();
    // Searching backwards from position 0 can match only at the very start, so this checks the
    // first line and leaves the help text below it free to change.
    EXPECT_EQ(run.out.rfind("usage: tavix [--headless] [--trace[=FILE]] [--] [SCRIPT]\n", 0), 0u) << run.out;
  }
  const auto version = runBuilt("tavix", {"--version"}, quietRun(scratch));
  EXPECT_EQ(version.exitCode, 0);
  EXPECT_EQ(version.out, "tavix 2.5\n");
}

TEST(TavixCommandLine, AScriptNamedLikeAnOptionRunsAfterTheDashes) {
  tavix_test::ScratchDir scratch;
  // The folder the script makes is the proof that it ran; the empty standard output below shows
  // that the help was not printed instead.
  scratch.write("--help", "DirMake(\"it ran\", R)\n");
  const auto run = runBuilt("tavix", {"--headless", "--", "--help"}, quietRun(scratch));
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_TRUE(tavix_test::fileExists(scratch.path("it ran")));
  EXPECT_EQ(run.out, "");
}

TEST(TavixCommandLine, AMistypedOptionIsRefusedUnlessAScriptHasItsName) {
  tavix_test::ScratchDir scratch;
  const auto typo = runBuilt("tavix", {"--headles", "demo.tvx"}, quietRun(scratch));
  // Status 2 marks a refused command line, apart from the 1 of a script that fails or cannot be
  // opened.
  EXPECT_EQ(typo.exitCode, 2);
  EXPECT_NE(typo.err.find("tavix: unknown option --headles (tavix --help lists them"), std::string::npos) << typo.err;
  scratch.write("--odd name.tvx", "DirMake(\"it ran\", R)\n");
  // The two arguments are joined with a space into "--odd name.tvx", the script just written, so
  // the leading dashes no longer count as an option.
  const auto named = runBuilt("tavix", {"--headless", "--odd", "name.tvx"}, quietRun(scratch));
  EXPECT_EQ(named.exitCode, 0) << named.err;
  EXPECT_TRUE(tavix_test::fileExists(scratch.path("it ran")));
}

TEST(TavixCommandLine, AFailedScriptSaysSoAndEndsWithStatusOne) {
  tavix_test::ScratchDir scratch;
  scratch.write("bad.tvx", "Goto Nowhere\n");
  const auto bad = runBuilt("tavix", {"--headless", "bad.tvx"}, quietRun(scratch));
  EXPECT_EQ(bad.exitCode, 1);
  EXPECT_EQ(bad.err, "bad.tvx:1: Label not found: Goto Nowhere\nbad.tvx:1: no label is named NOWHERE\n");
  const auto missing = runBuilt("tavix", {"--headless", "no", "such.tvx"}, quietRun(scratch));
  EXPECT_EQ(missing.exitCode, 1);
  EXPECT_EQ(missing.err, "tavix: cannot open the script \"no such.tvx\": No such file or directory\n");
}

}  // namespace
