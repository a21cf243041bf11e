// Files replaced through a temporary beside them, and files read only when
// they are regular and small enough.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "base/regular_file.h"
#include "base/replacement_file.h"
#include "tests/support/scratch_dir.h"

namespace {

using tavix_test::readFile;
using tavix_test::ScratchDir;

TEST(ReplacementFile, NeverWritesThroughALinkPlantedUnderItsTemporaryNames) {
  ScratchDir dir;
  const std::string victim = dir.write("victim", "private", 0600);
  // The links are in the way only if this spelling matches the temporary names that
  // replaceFileContents picks, so the two have to change together.
  const std::string prefix = dir.path(".target.new-" + std::to_string(getpid()) + "-");
  // Names 0 to 2 are taken, so the first tries meet a link. Writing through one would turn the
  // victim's text into "new".
  for (int i = 0; i < 3; ++i) ASSERT_EQ(symlink(victim.c_str(), (prefix + std::to_string(i)).c_str()), 0);
  ASSERT_EQ(base::replaceFileContents(dir.path("target"), "new"), 0);
  EXPECT_EQ(readFile(dir.path("target")), "new");
  EXPECT_EQ(readFile(victim), "private");
}

TEST(ReplacementFile, FailuresSayWhyAndLeaveTheOldFile) {
  ScratchDir dir;
  const std::string old = dir.write("old", "kept", 0640);
  struct Case {
    std::string path;
    int error;
  } cases[] = {
      {dir.path(), EISDIR},
      {dir.path("missing/new"), ENOENT},
      {"/dev/null", EINVAL},
  };
  // The result is an errno value, with 0 for success, so each refusal can be told from the others.
  for (const Case& c : cases) EXPECT_EQ(base::replaceFileContents(c.path, "x"), c.error) << c.path;
  EXPECT_EQ(readFile(old), "kept");
}

TEST(RegularFile, OnlyRegularFilesWithinTheBoundAreRead) {
  ScratchDir dir;
  // Opening a fifo for reading normally waits for a writer, so this case would hang if the file's
  // kind were not checked.
  ASSERT_EQ(mkfifo(dir.path("fifo").c_str(), 0600), 0);
  dir.write("ten", "0123456789");
  struct Case {
    std::string path;
    size_t bound;
    int error;  // 0: read
  } cases[] = {
      {dir.path("ten"), 10, 0},       {dir.path("ten"), 9, EFBIG}, {dir.path("fifo"), 100, EINVAL},
      {"/dev/zero", 100, EINVAL},     {dir.path(), 100, EISDIR},   {dir.path("none"), 100, ENOENT},
  };
  // The bound is inclusive: ten bytes pass at 10 and fail at 9.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    // Cleared so that a value left by an earlier case cannot pass for this one's.
    errno = 0;
    const auto read = base::readRegularFile(c.path, c.bound);
    EXPECT_EQ(read.has_value(), c.error == 0);
    if (read) EXPECT_EQ(*read, "0123456789");
    else EXPECT_EQ(errno, c.error);
  }
}

}  // namespace
