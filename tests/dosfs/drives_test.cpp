/*
 * Checks how DOS drives are laid over host folders: mapping letters to roots, keeping a current
 * directory for each drive and turning host paths into DOS paths. The process directory is shared
 * state that moves with the current drive, so many tests compare it with what DosFs reports. C:
 * starts at the host root while D: and E: lie in a scratch folder, so a path in there is held by
 * two drives and the longer root names it.
 */
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "base/ini_file.h"
#include "base/settings.h"
#include "dosfs/dosfs.h"
#include "tests/dosfs/fs_test_support.h"
#include "tests/support/scratch_dir.h"

namespace {

using dosfs_test::CwdGuard;
using dosfs_test::processDir;
using tavix_test::ScratchDir;

// D: and E: are two scratch trees; every test leaves the process where it was.
class Drives : public ::testing::Test {
 protected:
  void SetUp() override {
    tree_.dir("d/One/Two");
    tree_.dir("e/Sub");
    tree_.write("d/file.txt");
    // The folders have to exist by now, because mapDrive refuses a root that is missing. Letters
    // are taken in either case.
    ASSERT_TRUE(dos_.mapDrive('D', tree_.path("d")));
    ASSERT_TRUE(dos_.mapDrive('e', tree_.path("e")));
  }

  // Comes first so that it is built before, and destroyed after, the members below, whose use
  // moves the process about.
  CwdGuard cwd_;
  ScratchDir tree_;
  dosfs::DosFs dos_;
};

TEST_F(Drives, EachDriveKeepsItsOwnCurrentDirectory) {
  const std::string start = processDir();
  ASSERT_EQ(dos_.currentDrive(), 'C');

  // Changing another drive's directory leaves the current drive and the process alone.
  EXPECT_TRUE(dos_.changeDir("D:\\ONE"));
  EXPECT_TRUE(dos_.changeDir("e:sub"));
  EXPECT_EQ(dos_.currentDrive(), 'C');
  EXPECT_EQ(processDir(), start);
  // The answer has the host's spelling, no drive and no leading backslash.
  EXPECT_EQ(dos_.currentDir('D'), "One");
  EXPECT_EQ(dos_.currentDir('e'), "Sub");
  EXPECT_EQ(dos_.currentHostDir('D'), tree_.path("d/One"));

  // Selecting a drive takes the process to that drive's directory.
  ASSERT_TRUE(dos_.setCurrentDrive('d'));
  EXPECT_EQ(dos_.currentDirDos(), "D:\\One");
  EXPECT_EQ(processDir(), tree_.path("d/One"));
  EXPECT_TRUE(dos_.changeDir("TWO"));
  EXPECT_EQ(processDir(), tree_.path("d/One/Two"));

  ASSERT_TRUE(dos_.setCurrentDrive('E'));
  EXPECT_EQ(dos_.currentDirDos(), "E:\\Sub");
  EXPECT_EQ(processDir(), tree_.path("e/Sub"));
  // A lone backslash is the root of the current drive, not of the host.
  EXPECT_TRUE(dos_.changeDir("\\"));
  EXPECT_EQ(dos_.currentDirDos(), "E:\\");

  ASSERT_TRUE(dos_.setCurrentDrive('D'));
  // D: kept its directory while E: was current.
  EXPECT_EQ(dos_.currentDirDos(), "D:\\One\\Two");
  EXPECT_TRUE(dos_.changeDir(".."));
  EXPECT_TRUE(dos_.changeDir("..\\..\\.."));  // stops at the root
  EXPECT_EQ(dos_.currentDirDos(), "D:\\");
  EXPECT_EQ(processDir(), tree_.path("d"));
}

TEST_F(Drives, ChangeDirRefusesWhatIsNoDirectory) {
  // In turn: a file, a missing folder, a missing folder on the way, an unmapped letter, an empty
  // path and a digit as drive.
  const char* refused[] = {"D:\\FILE.TXT", "D:\\NOPE", "D:\\NOPE\\ONE", "Q:\\", "", "1:\\"};
  for (const char* path : refused) EXPECT_FALSE(dos_.changeDir(path)) << path;
  // An empty string means the root, nullopt that there is no such drive.
  EXPECT_EQ(dos_.currentDir('D'), "");
  EXPECT_EQ(dos_.currentDir('Q'), std::nullopt);
}

TEST_F(Drives, HostPathChangesTheDriveThatHoldsIt) {
  // The current drive C: (the host root) holds everything.
  EXPECT_TRUE(dos_.changeDir(tree_.path("d/one")));
  EXPECT_EQ(dos_.toDos(processDir()), "D:\\One");  // the longest root names it
  // Only C: has moved, so D: is still at its root although the process stands in a folder that D:
  // holds too.
  EXPECT_EQ(dos_.currentDir('D'), "");
  ASSERT_TRUE(dos_.setCurrentDrive('E'));
  // E: does not hold it, D: does.
  EXPECT_TRUE(dos_.changeDir(tree_.path("d/One/Two")));
  EXPECT_EQ(dos_.currentDrive(), 'E');
  EXPECT_EQ(dos_.currentDir('D'), "One\\Two");
}

TEST_F(Drives, SetCurrentDriveRefusesUnmappedAndFallsBackToTheRoot) {
  for (char letter : {'Q', 'q', '1', '\0', ':'}) EXPECT_FALSE(dos_.setCurrentDrive(letter)) << int(letter);
  EXPECT_EQ(dos_.currentDrive(), 'C');

  ASSERT_TRUE(dos_.changeDir("D:\\ONE\\TWO"));
  // Removed without telling DosFs, so the directory it keeps for D: no longer exists when the
  // drive is selected.
  std::filesystem::remove(tree_.path("d/One/Two"));
  ASSERT_TRUE(dos_.setCurrentDrive('D'));
  EXPECT_EQ(dos_.currentDirDos(), "D:\\");
  EXPECT_EQ(processDir(), tree_.path("d"));

  // A drive whose root has gone is refused and nothing changes.
  std::filesystem::remove_all(tree_.path("e"));
  EXPECT_FALSE(dos_.setCurrentDrive('E'));
  EXPECT_EQ(dos_.currentDrive(), 'D');
}

TEST_F(Drives, DirgetFormAtTheRootAndBelow) {
  ASSERT_TRUE(dos_.setCurrentDrive('D'));
  EXPECT_EQ(dos_.currentDirDos(), "D:\\");
  ASSERT_TRUE(dos_.changeDir("one\\two"));
  EXPECT_EQ(dos_.currentDirDos(), "D:\\One\\Two");  // the host's spelling, no trailing backslash
  EXPECT_EQ(dos_.currentDir('D'), "One\\Two");

  ASSERT_TRUE(dos_.setCurrentDrive('C'));
  // C: starts in the process's directory, not at its root, so it has to be moved there first.
  ASSERT_TRUE(dos_.changeDir("C:\\"));
  EXPECT_EQ(dos_.currentDirDos(), "C:\\");
  EXPECT_EQ(processDir(), "/");
}

// An ASCII host path as C: (the host root) shows it.
std::string onC(std::string host) {
  for (char& c : host) {
    if (c == '/') c = '\\';
  }
  return "C:" + host;
}

struct ToDosCase {
  std::string host;
  std::string dos;
};

TEST_F(Drives, ToDosTakesTheLongestRoot) {
  tree_.dir("d/One/inner");
  ASSERT_TRUE(dos_.mapDrive('F', tree_.path("d/One/inner")));
  // Three roots lie inside each other here: C: holds D:, and D: holds F:. Dots are resolved before
  // the drive is chosen, so inner/../Two belongs to D: and not to F:. Names go from UTF-8 to one
  // byte a character, as the last case shows.
  const ToDosCase cases[] = {
      {"/", "C:\\"},
      {"/usr/bin", "C:\\usr\\bin"},
      {tree_.path("d"), "D:\\"},
      {tree_.path("d/"), "D:\\"},
      {tree_.path("d/One/Two"), "D:\\One\\Two"},
      {tree_.path("d/One/inner/x.txt"), "F:\\x.txt"},
      {tree_.path("d/One/inner/../Two"), "D:\\One\\Two"},
      {tree_.path("dd"), onC(tree_.path("dd"))},  // "d" is no prefix of "dd"
      {tree_.path("d/caf\xC3\xA9"), "D:\\caf\xE9"},
  };
  for (const ToDosCase& c : cases) EXPECT_EQ(dos_.toDos(c.host), c.dos) << c.host;
}

TEST_F(Drives, ToDosOnATieNamesTheCurrentDrive) {
  // D: and G: now have the same root, so its length cannot decide between them.
  ASSERT_TRUE(dos_.mapDrive('G', tree_.path("d")));
  EXPECT_EQ(dos_.toDos(tree_.path("d/One")), "D:\\One");
  ASSERT_TRUE(dos_.setCurrentDrive('G'));
  EXPECT_EQ(dos_.toDos(tree_.path("d/One")), "G:\\One");
}

TEST_F(Drives, ToDosOfARelativeHostPathStartsAtTheProcessDirectory) {
  // Changed directly, not through dos_, so the answers have to come from the process itself.
  ASSERT_EQ(chdir(tree_.path("d/One").c_str()), 0);
  EXPECT_EQ(dos_.toDos("Two"), "D:\\One\\Two");
  EXPECT_EQ(dos_.toDos(""), "D:\\One");
}

TEST_F(Drives, MapDriveRefusesBadLettersAndFolders) {
  EXPECT_FALSE(dos_.mapDrive('1', tree_.path("d")));
  EXPECT_FALSE(dos_.mapDrive('H', "relative/path"));
  EXPECT_FALSE(dos_.mapDrive('H', tree_.path("nope")));
  EXPECT_FALSE(dos_.mapDrive('H', tree_.path("d/file.txt")));
  EXPECT_FALSE(dos_.mapDrive('H', ""));
  // A refused mapping leaves nothing behind: the letter stays unknown and its root is empty.
  EXPECT_FALSE(dos_.driveExists('H'));
  EXPECT_EQ(dos_.drives(), (std::vector<char>{'C', 'D', 'E'}));
  EXPECT_EQ(dos_.driveRoot('c'), "/");
  EXPECT_EQ(dos_.driveRoot('H'), "");

  // Roots are kept as real paths, so the process's directory finds its drive.
  ASSERT_EQ(symlink(tree_.path("d").c_str(), tree_.path("link").c_str()), 0);
  ASSERT_TRUE(dos_.mapDrive('H', tree_.path("link")));
  EXPECT_EQ(dos_.driveRoot('H'), tree_.path("d"));
}

TEST_F(Drives, RemappingTheCurrentDriveTakesTheProcessToItsRoot) {
  ASSERT_TRUE(dos_.setCurrentDrive('D'));
  ASSERT_TRUE(dos_.changeDir("ONE"));
  // The new root has no folder One, so the old directory cannot be carried over.
  ASSERT_TRUE(dos_.mapDrive('D', tree_.path("e")));
  EXPECT_EQ(dos_.currentDirDos(), "D:\\");
  EXPECT_EQ(processDir(), tree_.path("e"));
}

TEST_F(Drives, SyncFromProcessFollowsTheLongestRoot) {
  // DosFs is not told of this move; syncFromProcess takes it over and makes E: current instead of
  // C:.
  ASSERT_EQ(chdir(tree_.path("e/Sub").c_str()), 0);
  EXPECT_TRUE(dos_.syncFromProcess());
  EXPECT_EQ(dos_.currentDirDos(), "E:\\Sub");

  // With C: moved off the host root, / lies on no drive.
  ASSERT_TRUE(dos_.mapDrive('C', tree_.path("d")));
  ASSERT_EQ(chdir("/"), 0);
  EXPECT_FALSE(dos_.syncFromProcess());
  // A failed sync keeps the old drive and directory, even though the process now stands elsewhere.
  EXPECT_EQ(dos_.currentDirDos(), "E:\\Sub");
  EXPECT_EQ(dos_.toDos("/usr"), "/usr");  // a path on no drive stays in host form
  EXPECT_EQ(dos_.toHost(dos_.toDos("/usr")), "/usr");
}

TEST(DrivesStart, CurrentDriveComesFromTheProcessDirectory) {
  CwdGuard cwd;
  ScratchDir tree;
  tree.dir("dos/Work");
  tree.dir("other");
  ASSERT_EQ(chdir(tree.path("dos/Work").c_str()), 0);

  dosfs::DosFs fresh;
  EXPECT_EQ(fresh.currentDrive(), 'C');
  // substr(3) cuts off "C:\", which currentDir leaves out.
  EXPECT_EQ(fresh.currentDir('C'), fresh.toDos(tree.path("dos/Work")).substr(3));

  base::IniFile ini;
  ini.parse("[Drives]\nd=" + tree.path("dos") + "\nE:=" + tree.path("other") +
            "\nF=relative\nG=" + tree.path("missing") + "\nHH=" + tree.path("other") + "\n");
  // F, G and HH are dropped for a relative path, a missing folder and a name of two letters. The
  // current drive turns from C: to D:, now the longest root around the process directory, and the
  // process itself stays put.
  fresh.mapDrives(base::Settings::fromIni(ini).drives);
  EXPECT_EQ(fresh.drives(), (std::vector<char>{'C', 'D', 'E'}));
  EXPECT_EQ(fresh.currentDirDos(), "D:\\Work");
  EXPECT_EQ(processDir(), tree.path("dos/Work"));
}

}  // namespace
