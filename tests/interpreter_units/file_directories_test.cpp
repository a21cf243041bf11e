/*
 * Exercises making and removing directories, changing the current drive and finding the Windows
 * directories, using DOS paths on a scratch tree. Return values are checked together with their
 * effect on the host tree or the current drive. Drive mappings and current directories belong to
 * the process-wide view, so the steps within a test build on one another.
 */
#include <stdlib.h>

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "base/settings.h"
#include "dosfs/dosfs.h"
#include "interpreter/commands/file_directories.h"
#include "interpreter/commands/file_windows_dirs.h"
#include "tests/interpreter_units/drive_tree.h"

namespace {

using interp::changeDisk;
using interp::makeDirectory;
using interp::removeDirectory;

class Directories : public interp_test::DriveTree {};

TEST_F(Directories, MakeOnlyWhatDosCouldMake) {
  dir("Old");
  EXPECT_TRUE(makeDirectory("D:\\NEW"));
  EXPECT_TRUE(exists("NEW"));
  // Needs NEW from the step before; a trailing backslash is accepted.
  EXPECT_TRUE(makeDirectory("D:\\NEW\\INNER\\"));
  EXPECT_FALSE(makeDirectory("D:\\NEW"));     // exists
  EXPECT_FALSE(makeDirectory("d:\\old"));     // exists under another case
  EXPECT_FALSE(makeDirectory("D:\\A\\B"));    // no A on the way
  EXPECT_FALSE(makeDirectory("D:\\W*"));
  EXPECT_FALSE(makeDirectory("D:\\W?"));
  EXPECT_FALSE(makeDirectory(""));
  EXPECT_FALSE(exists("W*"));
}

TEST_F(Directories, RemoveRefusesRootsAndCurrentDirectories) {
  dir("empty");
  dir("full/x");
  dir("here");
  dir("e");
  ASSERT_TRUE(dosfs::fs().mapDrive('E', host("e")));
  ASSERT_TRUE(dosfs::fs().changeDir("D:\\HERE"));  // D: is not the current drive; its directory is still in use
  // Refused because full still holds x.
  EXPECT_FALSE(removeDirectory("D:\\FULL"));
  EXPECT_FALSE(removeDirectory("D:\\HERE"));
  EXPECT_FALSE(removeDirectory("D:\\"));
  EXPECT_FALSE(removeDirectory("D:\\E"));  // the root of E:
  EXPECT_FALSE(removeDirectory("E:\\"));
  EXPECT_FALSE(removeDirectory("D:\\EMPTY\\NONE"));
  EXPECT_FALSE(removeDirectory("D:\\EMP*"));
  EXPECT_TRUE(exists("here"));
  EXPECT_TRUE(exists("e"));
  EXPECT_TRUE(removeDirectory("d:\\Empty"));
  EXPECT_FALSE(exists("empty"));
  // Moving D: back to its root releases HERE, which can then be removed.
  ASSERT_TRUE(dosfs::fs().changeDir("D:\\"));
  EXPECT_TRUE(removeDirectory("D:\\HERE"));
}

TEST_F(Directories, DiskChangeTakesTheFirstLetterInEitherCase) {
  dir("z");
  ASSERT_TRUE(dosfs::fs().mapDrive('Z', host("z")));
  struct Case {
    const char* text;
    bool done;
    char drive;  // current afterwards
  };
  // The rows run in order: the fourth returns to D:, so the refused ones after it show that a
  // failed change leaves the drive alone.
  const Case cases[] = {
      {"d", true, 'D'}, {"Z:\\ANYTHING", true, 'Z'}, {"z", true, 'Z'}, {"D", true, 'D'},
      {"q", false, 'D'},  // not mapped
      {"", false, 'D'},   {"1", false, 'D'}, {":", false, 'D'}, {"\xE9", false, 'D'},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(changeDisk(c.text), c.done) << c.text;
    EXPECT_EQ(dosfs::fs().currentDrive(), c.drive) << c.text;
  }
}

// Sets an environment variable for one test and puts back what was there.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const std::string& value) : name_(name) {
    // The old value is copied before setenv, which may invalidate the pointer getenv returned.
    if (const char* old = getenv(name)) saved_ = old;
    setenv(name, value.c_str(), 1);
  }
  ~ScopedEnv() {
    // An empty optional means the variable was unset, which differs from set to an empty string,
    // so it is removed again.
    if (saved_) {
      setenv(name_, saved_->c_str(), 1);
    } else {
      unsetenv(name_);
    }
  }
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

 private:
  // Only the pointer is kept, so the name must outlive this object; a string literal does.
  const char* name_;
  std::optional<std::string> saved_;
};

class WindowsDirectories : public interp_test::DriveTree {
 protected:
  // The base class builds the tree first, so host() works here, and the variable is put back
  // before the tree is destroyed.
  ScopedEnv data_{"XDG_DATA_HOME", host("data")};
};

TEST_F(WindowsDirectories, DefaultsUnderTheDataDirectoryExistOnceAskedFor) {
  EXPECT_FALSE(exists("data/tavix/windows"));
  const base::Settings none;
  // The directory lies in the scratch tree, so its host path comes back in DOS form on D:.
  EXPECT_EQ(interp::windowsDirectory(none), "D:\\data\\tavix\\windows");
  EXPECT_TRUE(exists("data/tavix/windows"));
  EXPECT_EQ(interp::systemDirectory(none), "D:\\data\\tavix\\windows\\system");
  EXPECT_TRUE(exists("data/tavix/windows/system"));
}

TEST_F(WindowsDirectories, PathsComeFromTheSettings) {
  dir("Win");
  base::Settings settings;
  settings.windowsDir = host("win");
  settings.systemDir = "D:\\WIN\\SYS";
  EXPECT_EQ(interp::windowsDirectory(settings), "D:\\Win");   // a host path, found without regard to case
  EXPECT_EQ(interp::systemDirectory(settings), "D:\\Win\\SYS");  // a DOS path; not made, as it is the user's
  EXPECT_FALSE(exists("Win/SYS"));
  // With both paths set, the default location is not created either.
  EXPECT_FALSE(exists("data"));
}

}  // namespace
