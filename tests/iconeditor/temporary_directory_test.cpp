// The temporary directory and the scratch names in it.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "iconeditor/model/temporary_directory.h"
#include "tests/support/env_guard.h"
#include "tests/support/scratch_dir.h"

namespace icon {
namespace {

// Checks how the shared temporary folder is chosen from the environment, how a process makes and
// removes its private folder inside it, and how scratch files are named. The private folder is
// made on first request and kept until it is removed, so its test must drop any existing one
// before pointing TEMP elsewhere.
TEST(IconTemporaryDirectory, SharedIsTempThenTmpdirThenTmp) {
  struct Case {
    const char* temp;  // nullptr: unset
    const char* tmpdir;
    const char* expected;
  };
  const Case cases[] = {
      {"/var/t", "/other", "/var/t/"},  // TEMP wins
      {"/var/t//", nullptr, "/var/t/"}, // trailing separators dropped, one added
      {"", "/other", "/other/"},        // an empty TEMP counts as unset
      {nullptr, "/other", "/other/"},
      {nullptr, nullptr, "/tmp/"},
      {"/", nullptr, "/"},
  };
  for (const Case& c : cases) {
    tavix_test::EnvGuard env;
    c.temp ? env.set("TEMP", c.temp) : env.unset("TEMP");
    c.tmpdir ? env.set("TMPDIR", c.tmpdir) : env.unset("TMPDIR");
    EXPECT_EQ(SharedTemporaryDirectory(), c.expected) << (c.temp ? c.temp : "(unset)");
  }
}

TEST(IconTemporaryDirectory, EachProcessHasAPrivateFolderItRemoves) {
  tavix_test::ScratchDir temp;
  tavix_test::EnvGuard env;
  env.set("TEMP", temp.path());
  // Without this, a folder made earlier in the same process would be returned again and the new
  // TEMP ignored.
  RemoveTemporaryDirectory();
  // A folder a killed instance left is cleared; a running one's is not.
  const std::string leftBehind = temp.path() + "/ravelle-999999999-abcdef";
  // The parent process is alive while the test runs, so its id stands for a running instance. The
  // other id, 999999999, is above the highest process id Linux allows and cannot belong to one.
  const std::string running = temp.path() + "/ravelle-" + std::to_string(::getppid()) + "-abcdef";
  std::filesystem::create_directories(leftBehind + "/rvtemp1");
  std::filesystem::create_directory(running);

  const std::string mine = TemporaryDirectory();
  ASSERT_FALSE(mine.empty());
  const std::string prefix = temp.path() + "/ravelle-" + std::to_string(::getpid()) + "-";
  EXPECT_EQ(mine.rfind(prefix, 0), 0u) << mine;
  EXPECT_EQ(mine.back(), '/');
  struct stat st {};
  ASSERT_EQ(::lstat(mine.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0700u);
  EXPECT_EQ(TemporaryDirectory(), mine) << "one folder for the process";
  EXPECT_FALSE(std::filesystem::exists(leftBehind));
  EXPECT_TRUE(std::filesystem::exists(running));

  std::filesystem::create_directory(mine + "rvtemp2");
  // The link leads to a folder outside the private one, so a removal that followed links would
  // delete it.
  std::filesystem::create_symlink(running, mine + "link");
  RemoveTemporaryDirectory();
  EXPECT_FALSE(std::filesystem::exists(mine));
  EXPECT_TRUE(std::filesystem::exists(running)) << "a link inside is removed, not followed";
  const std::string next = TemporaryDirectory();
  EXPECT_NE(next, mine) << "made anew, under a new name";
  RemoveTemporaryDirectory();
}

TEST(IconTemporaryDirectory, ScratchNamesPerSlot) {
  EXPECT_EQ(ScratchName(0), "'Scratch.1'");
  // Slots count from 0 but the names from 1, so slot 3 gives "'Scratch.4'".
  EXPECT_EQ(ScratchName(3), "'Scratch.4'");
  EXPECT_TRUE(ScratchName(2).starts_with(kScratchPrefix));
}

}  // namespace
}  // namespace icon
