/*
 * Checks moving and deleting by DOS name against real files in a scratch tree. The tests lay out
 * files by host path, call moveFiles or deleteFiles with DOS names, then look at the tree again,
 * so the result and what is left on disk are both checked. A true result means that at least one
 * source file was deleted, so a run that stops part way can still return true. For a move,
 * deleting starts only after every copy is complete.
 */
#include <unistd.h>

#include <gtest/gtest.h>

#include <string>

#include "dosfs/dosfs.h"
#include "interpreter/commands/file_delete.h"
#include "interpreter/commands/file_move.h"
#include "interpreter/commands/file_names.h"
#include "tests/interpreter_units/drive_tree.h"

namespace {

using interp::deleteFiles;
using interp::moveFiles;

class FileMove : public interp_test::DriveTree {
 protected:
  void SetUp() override {
    DriveTree::SetUp();
    file("src/a.txt", "a");
    file("src/b.txt", "b");
    file("src/c.txt", "c");
    dir("e");
    // E: is the folder e inside the tree that D: shows, so results on E: are read back through
    // host paths that begin with "e/".
    ASSERT_TRUE(dosfs::fs().mapDrive('E', host("e")));
  }
};

TEST_F(FileMove, MovesAcrossDrives) {
  EXPECT_TRUE(moveFiles("D:\\SRC\\*.TXT", "E:\\"));
  for (const char* name : {"a.txt", "b.txt", "c.txt"}) {
    EXPECT_FALSE(exists(std::string("src/") + name)) << name;
    // Each file holds the first letter of its own name, so contents that went to the wrong target
    // would show: a.txt must hold "a".
    EXPECT_EQ(contents(std::string("e/") + name), std::string(1, name[0]));
  }
  EXPECT_TRUE(moveFiles("E:\\A.TXT", "D:\\SRC\\RENAMED.TXT"));
  EXPECT_EQ(contents("src/RENAMED.TXT"), "a");
  EXPECT_FALSE(exists("e/a.txt"));
}

TEST_F(FileMove, NoSourceIsDeletedUnlessEveryCopyIsComplete) {
  // b.txt is the middle match in name order, so the failure comes with one copy made and one still
  // to do. Had each source been deleted right after its copy, src/a.txt would be gone by then.
  file("e/b.txt", "read-only target", 0444);
  EXPECT_FALSE(moveFiles("D:\\SRC\\*.TXT", "E:\\"));
  EXPECT_EQ(contents("e/a.txt"), "a");  // copied before the failure, and kept
  for (const char* name : {"a.txt", "b.txt", "c.txt"}) EXPECT_TRUE(exists(std::string("src/") + name)) << name;

  EXPECT_FALSE(moveFiles("D:\\SRC\\A.TXT", "E:\\NONE\\A.TXT"));  // cannot be created
  EXPECT_FALSE(moveFiles("D:\\SRC\\A.TXT", "d:\\src\\A.txt"));   // onto itself
  EXPECT_EQ(contents("src/a.txt"), "a");
}

TEST_F(FileMove, DeletesOnlyTheFilesItCopied) {
  // The copies match the source pattern too; searching it again would delete them with their sources.
  EXPECT_TRUE(moveFiles("D:\\SRC\\*.*", "D:\\SRC\\*.BAK"));
  for (const char* name : {"a", "b", "c"}) {
    EXPECT_EQ(contents(std::string("src/") + name + ".BAK"), name);
    EXPECT_FALSE(exists(std::string("src/") + name + ".txt"));
  }
}

// A copy plan accepts several sources onto one target, each written over the last. A move must
// not: with three files onto ALL.TXT, two contents would be lost once the sources were deleted.
// The refusal comes before any copying, so ALL.TXT is not even created.
TEST_F(FileMove, RefusesTwoFilesOntoOneName) {
  EXPECT_FALSE(moveFiles("D:\\SRC\\*.TXT", "E:\\ALL.TXT"));
  EXPECT_FALSE(exists("e/ALL.TXT"));
  for (const char* name : {"a.txt", "b.txt", "c.txt"}) EXPECT_TRUE(exists(std::string("src/") + name)) << name;
  EXPECT_TRUE(moveFiles("D:\\SRC\\A*.TXT", "E:\\ALL.TXT"));  // one match is an ordinary move
  EXPECT_EQ(contents("e/ALL.TXT"), "a");
}

TEST_F(FileMove, AReadOnlySourceIsCopiedButStays) {
  file("src/b.txt", "b", 0444);
  EXPECT_TRUE(moveFiles("D:\\SRC\\*.TXT", "E:\\"));  // a.txt deleted, then the deleting stops at b.txt
  EXPECT_FALSE(exists("src/a.txt"));
  EXPECT_TRUE(exists("src/b.txt"));
  // c.txt could be deleted but comes after b.txt, so it is never reached; its copy on E: exists
  // all the same.
  EXPECT_TRUE(exists("src/c.txt"));
  EXPECT_EQ(contents("e/c.txt"), "c");
  // The single source cannot be deleted, so the count of deletions is zero and the result false,
  // although B2.TXT was written. False does not mean that nothing changed.
  EXPECT_FALSE(moveFiles("D:\\SRC\\B.TXT", "E:\\B2.TXT"));  // copied, not deleted: 0
  EXPECT_EQ(contents("e/B2.TXT"), "b");
}

class FileDelete : public interp_test::DriveTree {};

TEST_F(FileDelete, WildcardStopsAtTheFirstFileItCannotDelete) {
  file("t/a.tmp", "a");
  file("t/b.tmp", "b", 0444);
  file("t/c.tmp", "c");
  file("t/keep.txt");
  // Deleting ends at the read-only b.tmp instead of passing over it, so c.tmp stays. The one
  // deletion before it, a.tmp, is enough for true.
  EXPECT_TRUE(deleteFiles("D:\\T\\*.TMP"));
  EXPECT_FALSE(exists("t/a.tmp"));
  EXPECT_TRUE(exists("t/b.tmp"));
  EXPECT_TRUE(exists("t/c.tmp"));
  EXPECT_TRUE(exists("t/keep.txt"));
  EXPECT_FALSE(deleteFiles("D:\\T\\B*.TMP"));  // nothing deleted: 0
  EXPECT_FALSE(deleteFiles("D:\\T\\*.DOC"));   // nothing matches
}

TEST_F(FileDelete, ADirectoryNameMeansItsPlainFiles) {
  file("t/a.txt");
  file("t/README");
  file("t/.hidden");
  dir("t/sub");
  EXPECT_TRUE(deleteFiles("D:\\T\\"));
  EXPECT_FALSE(exists("t/a.txt"));
  EXPECT_FALSE(exists("t/README"));
  EXPECT_TRUE(exists("t/.hidden"));
  EXPECT_TRUE(exists("t/sub"));
}

TEST_F(FileDelete, OneNameAsDosDeletedIt) {
  file("t/Mixed.Txt");
  file("t/ro.txt", "", 0444);
  dir("t/sub");
  EXPECT_TRUE(deleteFiles("d:\\t\\MIXED.TXT"));
  EXPECT_FALSE(exists("t/Mixed.Txt"));
  // The host's own unlink goes by the permissions of the folder, not of the file, so this refusal
  // has to come from the delete command.
  EXPECT_FALSE(deleteFiles("D:\\T\\RO.TXT"));
  EXPECT_FALSE(deleteFiles("D:\\T\\SUB"));
  EXPECT_FALSE(deleteFiles("D:\\T\\MISSING"));
  EXPECT_FALSE(deleteFiles(""));
  EXPECT_TRUE(exists("t/ro.txt"));
  EXPECT_TRUE(exists("t/sub"));
}

// A host name may hold "?" and "*": the name the kit shows a script for
// it, given back, deletes that file and no other it would match as a pattern.
TEST_F(FileDelete, ANameTheKitShowedDeletesOnlyItsOwnFile) {
  for (const char* name : {"what?.txt", "whatX.txt", "a*b", "aXYb"}) file(std::string("t/") + name);
  for (const char* name : {"what?.txt", "a*b"}) {
    const std::string shown = dosfs::fs().toDos(host(std::string("t/") + name));
    EXPECT_TRUE(deleteFiles(shown)) << shown;
    EXPECT_FALSE(exists(std::string("t/") + name)) << shown;
  }
  EXPECT_TRUE(exists("t/whatX.txt"));
  EXPECT_TRUE(exists("t/aXYb"));
}

TEST_F(FileDelete, BarePatternWorksInTheCurrentDirectory) {
  file("t/x.tmp");
  file("t/y.tmp");
  // The drive is set first because "T" names no drive and is looked up on the current one. The
  // fixture puts both back after the test.
  ASSERT_TRUE(dosfs::fs().setCurrentDrive('D'));
  ASSERT_TRUE(dosfs::fs().changeDir("T"));
  EXPECT_TRUE(deleteFiles("*.TMP"));
  EXPECT_FALSE(exists("t/x.tmp"));
  EXPECT_FALSE(exists("t/y.tmp"));
}

TEST_F(FileDelete, ANameThatDoesNotFitIsRefused) {
  // The longest name that fits, through folders (a host component holds at most 255 bytes).
  std::string dos = "D:\\", hostDir;
  // Each pass adds 201 bytes, so at most 200 are left for the file name and even the name one byte
  // too long stays below the host's 255. With a buffer of 260, one pass gives 204 and the room is
  // 260 - 1 - 204 = 55, the one byte being for the closing zero.
  while (dos.size() + 201 < interp::kDeleteNameBuffer) {
    dos += std::string(200, 'd') + "\\";
    hostDir += std::string(200, 'd') + "/";
  }
  const size_t room = interp::kDeleteNameBuffer - 1 - dos.size();
  file(hostDir + std::string(room, 'f'));
  file(hostDir + std::string(room + 1, 'f'));
  // Both files exist, so length alone can make this call fail and the last one succeed.
  EXPECT_FALSE(deleteFiles(dos + std::string(room + 1, 'f')));
  EXPECT_TRUE(exists(hostDir + std::string(room + 1, 'f')));
  EXPECT_TRUE(deleteFiles(dos + std::string(room, 'f')));
}

}  // namespace
