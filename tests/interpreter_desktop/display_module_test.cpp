// The display side tavix carries inside itself: where the kernel will not
// run it from memory, it is run from a file of its own in the private
// runtime folder, which is gone again at once.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/support/program_run.h"
#include "tests/support/scratch_dir.h"

namespace {

TEST(DisplayModule, WithoutExecutableMemfdsItOpensFromTheRuntimeFolderAndLeavesNothing) {
  tavix_test::ScratchDir scratch;
  const std::string runtime = scratch.dir("runtime");
  std::filesystem::permissions(runtime, std::filesystem::perms::owner_all);
  const std::string script = scratch.write("s.tvx", "Set A = 1\n");
  tavix_test::RunOptions options;
  options.env = {{"QT_QPA_PLATFORM", "offscreen"},
                 {"XDG_RUNTIME_DIR", runtime},
                 {"LD_PRELOAD", MEMFD_REFUSED_LIBRARY},
                 {"LD_DEBUG", "files"},
                 {"ASAN_OPTIONS", "verify_asan_link_order=0:detect_leaks=0"}};
  options.unset = {"DISPLAY", "TAVIX_PLATFORM"};
  const tavix_test::RunResult run = tavix_test::runBuilt("tavix", {script}, options);
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_NE(run.err.find("file=" + runtime + "/.tavix-qt-"), std::string::npos) << "the module came from the folder";
  EXPECT_NE(run.err.find("libQt6Widgets"), std::string::npos) << "and brought Qt with it";
  EXPECT_EQ(run.err.find("tavix: "), std::string::npos) << run.err;
  EXPECT_TRUE(std::filesystem::is_empty(runtime));
}

}  // namespace
