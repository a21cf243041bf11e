/*
 * Maps the scratch tree before each test and restores the directory afterwards, with helpers that
 * look at host files directly, past the DOS view.
 */
#include "tests/interpreter_units/drive_tree.h"

#include <sys/stat.h>
#include <unistd.h>

#include "dosfs/dosfs.h"

namespace interp_test {

void DriveTree::SetUp() {
  savedDir_ = dosfs_test::processDir();
  ASSERT_TRUE(dosfs::fs().mapDrive('D', tree.path()));
}

void DriveTree::TearDown() {
  ASSERT_EQ(chdir(savedDir_.c_str()), 0);
  // Follows the chdir, so the view picks up the restored directory.
  dosfs::fs().syncFromProcess();
}

bool DriveTree::exists(const std::string& relative) const {
  struct stat st{};
  // lstat does not follow links, so a dangling one still exists.
  return lstat(host(relative).c_str(), &st) == 0;
}

std::string DriveTree::contents(const std::string& relative) const {
  return tavix_test::readBytes(host(relative)).value_or("<missing>");
}

time_t DriveTree::mtime(const std::string& relative) const {
  struct stat st{};
  return stat(host(relative).c_str(), &st) == 0 ? st.st_mtime : -1;
}

}  // namespace interp_test
