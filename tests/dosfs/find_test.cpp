/*
 * Checks which host files a DOS wildcard search returns, in what order, and with what details.
 * Each test gets a fresh scratch folder mapped as drive E:, searches it through dos_, and compares
 * either the bare names or the full entries. Tests that need a special file, such as a pipe, a
 * link or a non-ASCII name, add it to the same folder first, so the lists expected elsewhere stay
 * unaffected.
 */
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dosfs/dosfs.h"
#include "tests/dosfs/fs_test_support.h"
#include "tests/support/scratch_dir.h"

namespace {

using dosfs_test::CwdGuard;
using tavix_test::ScratchDir;

class Find : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* name : {"b.txt", "A.TXT", "c.tmp", "D.TMP", "readme", "abc", "ac", "xyz.txt", ".hidden",
                             ".x.txt", "Setup.EXE"}) {
      tree_.write(std::string("f/") + name, "1234");
    }
    // Mode 0444 is what makes this entry read-only, and its nine bytes are the size checked later.
    tree_.write("f/ro.txt", "read only", 0444);
    tree_.dir("f/sub");
    tree_.dir("f/dir.txt");
    ASSERT_TRUE(dos_.mapDrive('E', tree_.path("f")));
  }

  // Keeps the order find() returned, so comparing the lists checks sorting as well as matching.
  std::vector<std::string> names(const std::string& pattern, uint8_t attr = 0) const {
    std::vector<std::string> out;
    for (const dosfs::FindEntry& e : dos_.find(pattern, attr)) out.push_back(e.name);
    return out;
  }

  ScratchDir tree_;
  dosfs::DosFs dos_;
};

using Names = std::vector<std::string>;

struct FindCase {
  const char* pattern;
  Names expected;
};

TEST_F(Find, PlainFilesMatchingThePatternInNameOrder) {
  const FindCase cases[] = {
      {"E:\\*.*", {"A.TXT", "abc", "ac", "b.txt", "c.tmp", "D.TMP", "readme", "ro.txt", "Setup.EXE", "xyz.txt"}},
      {"E:\\*.TXT", {"A.TXT", "b.txt", "ro.txt", "xyz.txt"}},
      {"e:/*.tmp", {"c.tmp", "D.TMP"}},
      {"E:\\*", {"abc", "ac", "readme"}},
      {"E:\\A?C", {"abc"}},
      {"E:\\X*.TXT", {"xyz.txt"}},
      {"E:\\README", {"readme"}},
      {"E:\\SETUP.EXE", {"Setup.EXE"}},
      {"E:\\NOTHING*.*", {}},
      {"E:\\.*", {}},                  // dot-files are hidden
      {"E:\\", {}},                    // no name part
      {"E:\\MISSING\\*.*", {}},
      {"Q:\\*.*", {}},
      {"E:*.TMP", {"c.tmp", "D.TMP"}},  // the drive's current directory
  };
  for (const FindCase& c : cases) EXPECT_EQ(names(c.pattern), c.expected) << c.pattern;
}

TEST_F(Find, AttributesWidenTheSearch) {
  // ro.txt is already in the plain result, so asking for read-only files adds nothing.
  EXPECT_EQ(names("E:\\*.*", dosfs::ATTR_READONLY), names("E:\\*.*", 0));
  EXPECT_EQ(names("E:\\.*", dosfs::ATTR_HIDDEN), Names{".hidden"});  // ".x.txt" has the base name ".x"
  EXPECT_EQ(names("E:\\*.TXT", dosfs::ATTR_DIRECTORY), (Names{"A.TXT", "b.txt", "dir.txt", "ro.txt", "xyz.txt"}));
  // The pattern has no dot, so Setup.EXE stays out even though it starts with S.
  EXPECT_EQ(names("E:\\S*", dosfs::ATTR_DIRECTORY), (Names{"sub"}));
  EXPECT_EQ(names("E:\\*.TXT", dosfs::ATTR_DIRECTORY | dosfs::ATTR_HIDDEN),
            (Names{".x.txt", "A.TXT", "b.txt", "dir.txt", "ro.txt", "xyz.txt"}));

  // A FIFO is neither a regular file nor a folder; it is listed only when system entries are asked
  // for.
  ASSERT_EQ(mkfifo(tree_.path("f/pipe").c_str(), 0644), 0);
  EXPECT_EQ(names("E:\\PIPE"), Names{});
  EXPECT_EQ(names("E:\\PIPE", dosfs::ATTR_SYSTEM), Names{"pipe"});
}

TEST_F(Find, EntriesCarryPathSizeStampAndAttributes) {
  dosfs_test::setMtime(tree_.path("f/ro.txt"), dosfs_test::localTime(1995, 3, 1, 10, 20, 30));
  std::vector<dosfs::FindEntry> found = dos_.find("E:\\R*.TXT", 0);
  ASSERT_EQ(found.size(), 1u);
  const dosfs::FindEntry& ro = found[0];
  EXPECT_EQ(ro.name, "ro.txt");
  EXPECT_EQ(ro.hostPath, tree_.path("f/ro.txt"));
  EXPECT_EQ(ro.size, 9u);
  // DOS dates count years from 1980: 1995 gives 15, so the packed value is 7680 + 96 + 1 = 7777.
  EXPECT_EQ(ro.date, (15 << 9) | (3 << 5) | 1);
  // DOS times hold seconds in steps of two, so 30 is stored as 15.
  EXPECT_EQ(ro.time, (10 << 11) | (20 << 5) | 15);
  EXPECT_EQ(ro.attr, dosfs::ATTR_READONLY);

  EXPECT_EQ(dos_.find("E:\\B.TXT", 0).at(0).attr, 0);
  EXPECT_EQ(dos_.find("E:\\SUB", dosfs::ATTR_DIRECTORY).at(0).attr, dosfs::ATTR_DIRECTORY);
  EXPECT_EQ(dos_.find("E:\\.HIDDEN", dosfs::ATTR_HIDDEN).at(0).attr, dosfs::ATTR_HIDDEN);
}

TEST_F(Find, HostNamesComeOutInWindows1252) {
  tree_.write("f/caf\xC3\xA9.txt");
  tree_.write("f/\xE6\x97\xA5.txt");  // a character Windows-1252 lacks stands as one '\xBF'
  // The single '?' must match a character that takes three bytes in the host's UTF-8 name.
  std::vector<dosfs::FindEntry> found = dos_.find("E:\\?.TXT", 0);
  ASSERT_EQ(found.size(), 3u);
  EXPECT_EQ(found[0].name, "\xBF.txt");  // then A.TXT and b.txt
  EXPECT_EQ(found[0].hostPath, tree_.path("f/\xE6\x97\xA5.txt"));
  EXPECT_EQ(names("E:\\CAF\xE9.TXT"), Names{"caf\xE9.txt"});
}

TEST_F(Find, DanglingLinksAreLeftOut) {
  // Link targets are relative to the link's own folder, so "b.txt" leads to f/b.txt while
  // "nowhere" leads to nothing.
  ASSERT_EQ(symlink("nowhere", tree_.path("f/gone.txt").c_str()), 0);
  ASSERT_EQ(symlink("b.txt", tree_.path("f/link.txt").c_str()), 0);
  EXPECT_EQ(names("E:\\*.TXT"), (Names{"A.TXT", "b.txt", "link.txt", "ro.txt", "xyz.txt"}));
}

TEST_F(Find, PatternWithoutDirectoryUsesTheCurrentDirectory) {
  // As a local it is destroyed before the fixture's tree_, so the working directory is restored
  // before the scratch folder goes.
  CwdGuard cwd;
  ASSERT_TRUE(dos_.setCurrentDrive('E'));
  EXPECT_EQ(names("*.TMP"), (Names{"c.tmp", "D.TMP"}));
  EXPECT_EQ(names("\\*.TMP"), (Names{"c.tmp", "D.TMP"}));
  ASSERT_TRUE(dos_.changeDir("SUB"));
  tree_.write("f/sub/z.tmp");
  EXPECT_EQ(names("*.TMP"), Names{"z.tmp"});
  EXPECT_EQ(names("..\\*.TMP"), (Names{"c.tmp", "D.TMP"}));
}

}  // namespace
