/*
 * Checks the attribute bits DosFs::hostAttributes gives for host paths, with one scratch tree
 * holding each kind of entry: files, a folder, a pipe and links.
 */
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "dosfs/dosfs.h"
#include "tests/dosfs/fs_test_support.h"
#include "tests/support/scratch_dir.h"

namespace {

TEST(HostAttributes, AsFindReportsThemForOnePath) {
  tavix_test::ScratchDir tree;
  tree.write("plain.txt");
  tree.write("ro.txt", "", 0444);
  // Both hidden and read-only, to show that the bits combine.
  tree.write(".hidden", "", 0444);
  tree.dir("sub");
  ASSERT_EQ(mkfifo(tree.path("pipe").c_str(), 0644), 0);
  ASSERT_EQ(symlink("ro.txt", tree.path("link").c_str()), 0);
  // A link to nothing must answer like a missing path: nullopt, which differs from 0, the answer
  // for an existing file with no attributes.
  ASSERT_EQ(symlink("nowhere", tree.path("dangling").c_str()), 0);

  using dosfs::DosFs;
  EXPECT_EQ(DosFs::hostAttributes(tree.path("plain.txt")), 0);
  EXPECT_EQ(DosFs::hostAttributes(tree.path("ro.txt")), dosfs::ATTR_READONLY);  // for root as well
  EXPECT_EQ(DosFs::hostAttributes(tree.path(".hidden")), dosfs::ATTR_READONLY | dosfs::ATTR_HIDDEN);
  EXPECT_EQ(DosFs::hostAttributes(tree.path("sub")), dosfs::ATTR_DIRECTORY);
  EXPECT_EQ(DosFs::hostAttributes(tree.path("pipe")), dosfs::ATTR_SYSTEM);
  EXPECT_EQ(DosFs::hostAttributes(tree.path("link")), dosfs::ATTR_READONLY);  // what it points to
  EXPECT_EQ(DosFs::hostAttributes(tree.path("dangling")), std::nullopt);
  EXPECT_EQ(DosFs::hostAttributes(tree.path("missing")), std::nullopt);
}

}  // namespace
