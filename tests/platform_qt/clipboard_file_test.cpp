/*
 * Checks the clipboard without a display, where leaveText and writeFile store bytes in a file and
 * readText and readFile return them. The environment decides the path: TAVIX_CLIPBOARD names the
 * file, and without it the file lies below XDG_RUNTIME_DIR. Each test points one of the two into
 * its scratch directory, so the user's own clipboard file isn't touched.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <fstream>

#include "platform/clipboard/clipboard.h"
#include "tests/support/scratch_dir.h"

namespace platform::clipboard {
namespace {

class ClipboardFileTest : public ::testing::Test {
 protected:
  void SetUp() override { unsetenv("DISPLAY"); }
  void TearDown() override { unsetenv("TAVIX_CLIPBOARD"); }
  tavix_test::ScratchDir scratch;
  // Declared after scratch because members are initialised in that order and this copies its path.
  const std::string dir = scratch.path();
};

TEST_F(ClipboardFileTest, WithoutDisplayTheClipboardIsAFileOfWindows1252Text) {
  setenv("TAVIX_CLIPBOARD", (dir + "/sub/clip").c_str(), 1);
  // No file yet reads as nullopt, while the empty text left below reads back as an empty string.
  EXPECT_EQ(readText(), std::nullopt);
  ASSERT_TRUE(leaveText("caf\xe9\r\nline"));
  std::ifstream in(dir + "/sub/clip", std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "caf\xe9\r\nline");
  EXPECT_EQ(readText(), std::optional<std::string>("caf\xe9\r\nline"));
  ASSERT_TRUE(leaveText(""));
  EXPECT_EQ(readText(), std::optional<std::string>(""));
}

TEST_F(ClipboardFileTest, DefaultPathIsInTheRuntimeDirectory) {
  const std::string old = std::getenv("XDG_RUNTIME_DIR") ? std::getenv("XDG_RUNTIME_DIR") : "";
  setenv("XDG_RUNTIME_DIR", dir.c_str(), 1);
  EXPECT_EQ(clipboardFilePath(), dir + "/tavix/clipboard");
  ASSERT_TRUE(writeFile("x"));
  struct stat st{};
  EXPECT_EQ(stat((dir + "/tavix/clipboard").c_str(), &st), 0);
  setenv("XDG_RUNTIME_DIR", old.c_str(), 1);
}

TEST_F(ClipboardFileTest, AFailedWriteLeavesTheOldText) {
  setenv("TAVIX_CLIPBOARD", (dir + "/clip").c_str(), 1);
  ASSERT_TRUE(writeFile("old"));
  chmod(dir.c_str(), 0500);  // no new files here: the temporary cannot be made
  const bool wrote = writeFile("new");
  // Restored before the checks, so the scratch directory can be emptied and removed however they
  // turn out.
  chmod(dir.c_str(), 0700);
  if (geteuid() != 0) {
    EXPECT_FALSE(wrote);  // root writes anyway
  }
  EXPECT_EQ(readFile(), std::optional<std::string>(wrote ? "new" : "old"));
}

}  // namespace
}  // namespace platform::clipboard
