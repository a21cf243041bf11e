// Files replaced through a temporary beside them, and files read only when
// they are regular and small enough.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <iterator>
#include <signal.h>
#include <string>

#include "base/regular_file.h"
#include "base/replacement_file.h"
#include "tests/support/scratch_dir.h"

namespace {

using tavix_test::readFile;
using tavix_test::ScratchDir;

// Exercises replacing and reading files against real files, links, pipes and devices in a scratch
// folder. replaceFileContents does a whole replacement and returns 0 or an errno value;
// ReplacementFile is the same work in steps, begin, then setMode and writeAt, then commit.
// readRegularFile returns the contents, or nothing with the reason in errno. Some checks concern
// ownership and run only as root.
TEST(ReplacementFile, NeverWritesThroughALinkPlantedUnderItsTemporaryNames) {
  ScratchDir dir;
  const std::string victim = dir.write("victim", "private", 0600);
  // The names carry this process's id, as the writer runs inside the test.
  const std::string prefix = dir.path(".target.new-" + std::to_string(getpid()) + "-");
  for (int i = 0; i < 3; ++i) ASSERT_EQ(symlink(victim.c_str(), (prefix + std::to_string(i)).c_str()), 0);
  ASSERT_EQ(base::replaceFileContents(dir.path("target"), "new"), 0);
  EXPECT_EQ(readFile(dir.path("target")), "new");
  EXPECT_EQ(readFile(victim), "private");
}

TEST(ReplacementFile, AnyNameTheDirectoryTakesIsWrittenAndReplaced) {
  ScratchDir dir;
  // The longest names a directory takes, some with characters of several
  // bytes where the temporary's name has to be cut.
  std::string emoji;
  while (emoji.size() + 4 <= 255) emoji += "\xF0\x9F\x98\x80";
  // In bytes these are 255, 244, 239 and 252 long, the last being 63 characters of four bytes.
  const std::string names[] = {std::string(255, 'n'), std::string(240, 'a') + ".txt",
                               std::string(235, 'b') + "\xC3\xA9\xC3\xA9", emoji};
  for (const std::string& name : names) {
    SCOPED_TRACE(name.size());
    ASSERT_LE(name.size(), 255u);
    const std::string path = dir.path(name);
    ASSERT_EQ(base::replaceFileContents(path, "first"), 0);
    // The first write creates the file, the second replaces an existing one.
    ASSERT_EQ(base::replaceFileContents(path, "second"), 0);
    EXPECT_EQ(readFile(path), "second");
  }
  // Nothing but the targets is left behind.
  size_t entries = 0;
  for (const auto& e : std::filesystem::directory_iterator(dir.path())) entries += e.is_regular_file();
  EXPECT_EQ(entries, std::size(names));
}

TEST(ReplacementFile, AnotherUsersLinkInAStickyFolderEveryoneWritesIsNeverWrittenThrough) {
  if (geteuid() != 0) GTEST_SKIP() << "making another user's link takes root";
  ScratchDir dir;
  const std::string victim = dir.write("victim", "private", 0600);
  const std::string shared = dir.dir("shared"), own = dir.dir("own");
  // Writable by everyone and sticky, the mode /tmp usually has.
  ASSERT_EQ(chmod(shared.c_str(), 01777), 0);
  auto link = [&](const std::string& at, uid_t owner) {
    EXPECT_EQ(symlink(victim.c_str(), at.c_str()), 0);
    // lchown changes the owner of the link itself; chown would follow it to the victim.
    EXPECT_EQ(lchown(at.c_str(), owner, owner), 0);
    return at;
  };
  const uid_t nobody = 65534;
  // Planted in /tmp by someone else: refused as the kernel refuses an open
  // through it, the file it names untouched, nothing left beside it.
  const std::string planted = link(shared + "/settings.ini", nobody);
  EXPECT_EQ(base::replaceFileContents(planted, "overwritten"), EACCES);
  // The link's own path comes back, not the victim's: the link is not followed.
  EXPECT_EQ(base::replacementTarget(planted), planted);
  EXPECT_EQ(readFile(victim), "private");
  struct stat st {};
  ASSERT_EQ(lstat(planted.c_str(), &st), 0);
  EXPECT_TRUE(S_ISLNK(st.st_mode));
  // One entry means the planted link alone, with no temporary left. The count has to come before
  // the loop below, which adds mine.ini to this folder.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(shared), std::filesystem::directory_iterator()), 1);
  // Our own link there, and another user's in a folder only its owner writes,
  // name the file that is replaced.
  for (const std::string& followed : {link(shared + "/mine.ini", geteuid()), link(own + "/theirs.ini", nobody)}) {
    EXPECT_EQ(base::replaceFileContents(followed, "replaced"), 0) << followed;
    EXPECT_EQ(readFile(victim), "replaced") << followed;
    // Puts the contents back, so the next link starts from the same state.
    ASSERT_EQ(base::replaceFileContents(victim, "private"), 0);
  }
}

TEST(ReplacementFile, TheTemporaryOfAKilledWriterGoesAtTheNextWriteOfALongName) {
  ScratchDir dir;
  const std::string target = dir.write(std::string(250, 'x'), "old");
  // The temporary a writer makes, as it stands while the writer works.
  std::string temporary;
  {
    base::ReplacementFile file;
    ASSERT_TRUE(file.begin(target, 0644));
    // The temporary has to be looked up while the writer is still open. Its leading dot tells it
    // from the target, whose name is all x.
    for (const auto& e : std::filesystem::directory_iterator(dir.path()))
      if (e.path().filename().string().front() == '.') temporary = e.path().filename().string();
  }
  ASSERT_FALSE(temporary.empty());
  EXPECT_LE(temporary.size(), 255u);
  // The same temporary of a writer that was killed: a process id no process has.
  const std::string pid = "-" + std::to_string(getpid()) + "-";
  const size_t at = temporary.rfind(pid);
  ASSERT_NE(at, std::string::npos);
  const pid_t gone = 0x3FFFFFF0;
  // Signal 0 sends nothing and only asks whether the process exists, so this confirms that the id
  // is unused.
  ASSERT_NE(kill(gone, 0), 0);
  const std::string stale = dir.write(temporary.replace(at, pid.size(), "-" + std::to_string(gone) + "-"), "partial");
  ASSERT_EQ(base::replaceFileContents(target, "new"), 0);
  EXPECT_EQ(readFile(target), "new");
  EXPECT_FALSE(tavix_test::fileExists(stale));
}

TEST(ReplacementFile, TheReplacementKeepsTheOldFilesOwnerAndTakesTheModeItIsGiven) {
  ScratchDir dir;
  const std::string target = dir.write("target", "old", 0640);
  // Only root can give a file to another user, so the owner is set and checked only then.
  const bool root = geteuid() == 0;
  if (root) {
    ASSERT_EQ(chown(target.c_str(), 1234, 4321), 0);
  }
  ASSERT_EQ(base::replaceFileContents(target, "new"), 0);
  struct stat st {};
  ASSERT_EQ(stat(target.c_str(), &st), 0);
  // The mask 07777 keeps the setuid, setgid and sticky bits in the comparison, so a stray one
  // would show.
  EXPECT_EQ(st.st_mode & 07777, 0640u);
  if (root) {
    EXPECT_EQ(st.st_uid, 1234u);
    EXPECT_EQ(st.st_gid, 4321u);
  }
  base::ReplacementFile file;
  ASSERT_TRUE(file.begin(target, 0644));
  // The request replaces the 0644 given to begin; of 04755 only 0755 reaches the file.
  ASSERT_TRUE(file.setMode(04755));  // never a setuid bit
  ASSERT_TRUE(file.writeAt(0, "x", 1));
  ASSERT_TRUE(file.commit());
  ASSERT_EQ(stat(target.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0755u);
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
  for (const Case& c : cases) EXPECT_EQ(base::replaceFileContents(c.path, "x"), c.error) << c.path;
  EXPECT_EQ(readFile(old), "kept");
}

TEST(RegularFile, OnlyRegularFilesWithinTheBoundAreRead) {
  ScratchDir dir;
  // Opening a pipe for reading normally blocks until a writer comes, and none does here, so a
  // reader that simply opened it would hang.
  ASSERT_EQ(mkfifo(dir.path("fifo").c_str(), 0600), 0);
  dir.write("ten", "0123456789");
  struct Case {
    std::string path;
    // The bound is inclusive: ten bytes are read with a bound of 10 and refused with 9.
    size_t bound;
    int error;  // 0: read
  } cases[] = {
      {dir.path("ten"), 10, 0},       {dir.path("ten"), 9, EFBIG}, {dir.path("fifo"), 100, EINVAL},
      {"/dev/zero", 100, EINVAL},     {dir.path(), 100, EISDIR},   {dir.path("none"), 100, ENOENT},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    // Cleared so that an error left by the row before cannot pass for this one's.
    errno = 0;
    const auto read = base::readRegularFile(c.path, c.bound);
    EXPECT_EQ(read.has_value(), c.error == 0);
    if (read) EXPECT_EQ(*read, "0123456789");
    else EXPECT_EQ(errno, c.error);
  }
}

TEST(RegularFile, ACharacterDeviceThatReadsAsEndOfFileAtOnceMayStandForAnEmptyFile) {
  ScratchDir dir;
  ASSERT_EQ(mkfifo(dir.path("fifo").c_str(), 0600), 0);
  struct Case {
    std::string path;
    int error;  // 0: read as empty
  } cases[] = {
      {"/dev/null", 0}, {"/dev/zero", EINVAL}, {"/dev/urandom", EINVAL}, {dir.path("fifo"), EINVAL},
      {dir.path(), EISDIR}, {dir.path("none"), ENOENT},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    errno = 0;
    // /dev/null and /dev/zero are both character devices; what separates them is the first read,
    // which gives end of file for one and bytes for the other.
    const auto read = base::readRegularFile(c.path, 100, base::NullDevice::Empty);
    EXPECT_EQ(read.has_value(), c.error == 0);
    if (read) EXPECT_EQ(*read, "");
    else EXPECT_EQ(errno, c.error);
  }
  // Without the extra argument even /dev/null is refused, like other devices.
  EXPECT_FALSE(base::readRegularFile("/dev/null", 100).has_value()) << "refused unless asked";
}

}  // namespace
