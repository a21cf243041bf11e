// The step dialogs' lists: DlgDirList over the DOS view (the path spec
// changes the current directory and leaves its pattern) and DlgDirSelect.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>

#include "dosfs/dosfs.h"
#include "packaging/maker/dir_list.h"
#include "tests/support/scratch_dir.h"

namespace {

using packaging::maker::directoryListEntries;
using packaging::maker::enterPathSpec;
using packaging::maker::fileListEntries;

bool contains(const std::vector<std::string>& list, const std::string& entry) {
  return std::find(list.begin(), list.end(), entry) != list.end();
}

class DirListTest : public ::testing::Test {
 protected:
  // The lists work on the current directory of the shared dosfs::fs(), so each test starts from
  // its own scratch folder.
  void SetUp() override {
    std::filesystem::create_directories(dir / "sub/inner");
    std::filesystem::create_directories(dir / "sub/.hidden");
    for (const char* name : {"a.txt", "B.TXT", "c.exe", "d"}) tavix_test::writeFile(dir / ("sub/" + std::string(name)), "x");
    ASSERT_TRUE(dosfs::fs().changeDir(dir.path()));
  }
  // Leaves the scratch folder, so that the next test does not inherit it as its current directory.
  void TearDown() override { dosfs::fs().changeDir("/"); }
  std::string dosDir(const std::string& host) { return dosfs::fs().toDos(host); }

  tavix_test::ScratchDir dir;
};

TEST_F(DirListTest, ASpecWithADirectoryEntersItAndLeavesThePattern) {
  EXPECT_EQ(enterPathSpec(dir / "sub/*.txt"), "*.txt");
  EXPECT_EQ(packaging::maker::currentDirectoryText(), dosDir(dir / "sub"));
  // Matching and sorting both ignore case: B.TXT matches *.txt and comes after a.txt, though 'B'
  // has the lower character code.
  EXPECT_EQ(fileListEntries("*.txt"), (std::vector<std::string>{"a.txt", "B.TXT"}));
  // The entries are looked up one by one, because this list mixes folders with drives.
  const auto dirs = directoryListEntries();
  EXPECT_TRUE(contains(dirs, "[..]"));
  EXPECT_TRUE(contains(dirs, "[inner]"));
  EXPECT_TRUE(contains(dirs, "[-c-]"));
  EXPECT_FALSE(contains(dirs, "[.hidden]"));
  EXPECT_FALSE(contains(dirs, "[a.txt]"));

  // From here each call starts where the one before ended: sub to inner, back to sub through "..",
  // into inner again, and at last to sub by its full path.
  EXPECT_EQ(enterPathSpec("inner\\*.exe"), "*.exe");
  EXPECT_EQ(packaging::maker::currentDirectoryText(), dosDir(dir / "sub/inner"));
  EXPECT_EQ(enterPathSpec("..\\*.EXE"), "*.EXE");
  EXPECT_EQ(fileListEntries("*.EXE"), (std::vector<std::string>{"c.exe"}));
  EXPECT_EQ(enterPathSpec("inner\\"), "*.*");
  EXPECT_EQ(enterPathSpec(dir / "sub"), "*.*");  // a directory named without a pattern
  EXPECT_EQ(packaging::maker::currentDirectoryText(), dosDir(dir / "sub"));
}

TEST_F(DirListTest, APatternAloneOrADriveKeepsTheDirectory) {
  ASSERT_TRUE(enterPathSpec(dir / "sub/"));
  EXPECT_EQ(enterPathSpec("*.TXT"), "*.TXT");
  EXPECT_EQ(enterPathSpec("c:*.exe"), "*.exe");  // the drive's own current directory
  EXPECT_EQ(packaging::maker::currentDirectoryText(), dosDir(dir / "sub"));
  // As in DOS, *.* also matches a name without a dot, here "d".
  EXPECT_EQ(fileListEntries("*.*"), (std::vector<std::string>{"a.txt", "B.TXT", "c.exe", "d"}));
}

// The interpreter and the programs made from it have no ".EXE" here: a
// pattern for programs lists them too, and no other file without a dot.
TEST_F(DirListTest, AProgramPatternAlsoListsExecutablesWithoutAnExtension) {
  const std::string bin = dir.dir("bin");
  for (const char* name : {"tavix", "TVX_make", "notes", "run.sh", "c.exe"}) tavix_test::writeFile(bin + "/" + name, "x");
  // The execute bit decides for names without an extension: notes lacks it and is left out of
  // *.exe. run.sh has it but also has an extension, and c.exe is listed for its extension alone.
  for (const char* name : {"tavix", "TVX_make", "run.sh"})
    std::filesystem::permissions(bin + "/" + name, std::filesystem::perms::owner_all);
  ASSERT_TRUE(enterPathSpec(bin + "/*.exe"));
  EXPECT_EQ(fileListEntries("*.exe"), (std::vector<std::string>{"c.exe", "tavix", "TVX_make"}));
  // The part before the dot still filters the names without an extension: T* keeps tavix and
  // TVX_make and drops c.exe.
  EXPECT_EQ(fileListEntries("T*.EXE"), (std::vector<std::string>{"tavix", "TVX_make"}));
  EXPECT_EQ(fileListEntries("*.sh"), (std::vector<std::string>{"run.sh"}));
  EXPECT_EQ(fileListEntries("*.*"), (std::vector<std::string>{"c.exe", "notes", "run.sh", "tavix", "TVX_make"}));
}

TEST_F(DirListTest, ABadSpecChangesNothing) {
  ASSERT_TRUE(enterPathSpec(dir / "sub/"));
  // A missing folder, a wildcard in the folder part, a file used as a folder and an unknown drive.
  // "in*" would match inner, but a pattern is accepted in the last part alone.
  for (const std::string& spec : {std::string("nosuch\\*.exe"), std::string("in*\\*.exe"), dir / "sub/a.txt/*.exe",
                                 std::string("q:\\*.exe")}) {
    SCOPED_TRACE(spec);
    EXPECT_FALSE(enterPathSpec(spec));
    EXPECT_EQ(packaging::maker::currentDirectoryText(), dosDir(dir / "sub"));
  }
}

// A folder entry ends in a backslash and a drive entry in a colon, so a pattern can be added
// directly: "inner\" and "*.exe" make a spec that enterPathSpec takes.
TEST(DirSelect, EntriesGiveTheNamesTheyStandFor) {
  EXPECT_EQ(packaging::maker::selectedName("[inner]"), "inner\\");
  EXPECT_EQ(packaging::maker::selectedName("[..]"), "..\\");
  EXPECT_EQ(packaging::maker::selectedName("[-d-]"), "d:");
  EXPECT_EQ(packaging::maker::selectedName("demo.tvx"), "demo.tvx");
}

}  // namespace
