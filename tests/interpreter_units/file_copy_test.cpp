#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dosfs/dosfs.h"
#include "interpreter/commands/file_copy.h"
#include "interpreter/commands/file_names.h"
#include "tests/interpreter_units/drive_tree.h"

namespace {

using interp::CopyStep;
using interp::planCopies;

class FileCopy : public interp_test::DriveTree {
 protected:
  void SetUp() override {
    DriveTree::SetUp();
    file("src/foo.txt", "foo");
    file("src/bar.txt", "bar");
    file("src/README", "readme");
    file("src/.hidden", "hidden");
    dir("dst");
  }

  // Where the planned copies go, relative to the tree; {"<none>"} when refused.
  std::vector<std::string> targets(const char* source, const char* destination) const {
    std::optional<std::vector<CopyStep>> steps = planCopies(source, destination);
    if (!steps) return {"<none>"};
    std::vector<std::string> out;
    for (const CopyStep& s : *steps) out.push_back(s.destinationHost.substr(tree.path().size() + 1));
    return out;
  }
};

using Names = std::vector<std::string>;

TEST_F(FileCopy, DestinationNames) {
  struct Case {
    const char* source;
    const char* destination;
    Names expected;
  };
  const Case cases[] = {
      {"D:\\SRC\\FOO.TXT", "D:\\DST\\", {"dst/FOO.TXT"}},  // the source's name as written
      {"D:\\SRC\\FOO.TXT", "D:\\DST\\NEW.TXT", {"dst/NEW.TXT"}},
      {"D:\\src\\*.txt", "D:\\DST\\", {"dst/bar.txt", "dst/foo.txt"}},  // each match's own name, in name order
      {"D:\\SRC\\*.TXT", "D:\\DST\\*.BAK", {"dst/bar.BAK", "dst/foo.BAK"}},
      {"D:\\SRC\\*.TXT", "D:\\DST\\X*.TXT", {"dst/Xar.TXT", "dst/Xoo.TXT"}},
      {"D:\\SRC\\*.*", "D:\\DST\\*", {"dst/bar.txt", "dst/foo.txt", "dst/README"}},
      {"D:\\SRC\\", "D:\\DST\\", {"dst/bar.txt", "dst/foo.txt", "dst/README"}},  // a directory: every plain file
      {"D:\\SRC\\*.TXT", "D:\\DST\\ONE.TXT", {"dst/ONE.TXT", "dst/ONE.TXT"}},    // each onto one file
      {"D:\\SRC\\*.TXT", "D:\\SRC\\..\\DST\\", {"dst/bar.txt", "dst/foo.txt"}},
      {"D:\\SRC\\*.TXT", "D:\\NONE\\DST\\", {"<none>"}},  // no NONE on the way
  };
  for (const Case& c : cases) EXPECT_EQ(targets(c.source, c.destination), c.expected) << c.source << " " << c.destination;
}

TEST_F(FileCopy, RefusesWhatDosRefusedBeforeTouchingAnything) {
  struct Case {
    const char* source;
    const char* destination;
  };
  const Case cases[] = {
      {"D:\\SRC\\*.DOC", "D:\\DST\\"},        // no match
      {"D:\\NONE\\*.*", "D:\\DST\\"},         // no such directory
      {"D:\\SRC\\FOO.TXT", "D:\\DST\\*.BAK"},  // a single source's '*' is not expanded
      {"D:\\SRC\\FOO.TXT", "D:\\DST\\F?O.TXT"},
      {"D:\\SRC\\FOO.TXT", "D:\\?\\"},        // a host folder may be called "?"; no DOS one could
      {"D:\\SRC\\*.TXT", "D:\\DST\\?.BAK"},     // '?' is written as it stands, and DOS refuses it
      {"D:\\SRC\\*.TXT", "D:\\*\\X.TXT"},       // '*' only in the name part
      {"D:\\SRC\\FOO.TXT", ""},
      {"D:\\SRC\\*.TXT", ""},
      {"D:\\SRC\\FOO.TXT", "Q:\\FOO.TXT"},      // unmapped drive
      {"D:\\SRC\\FOO.TXT", "D:\\NONE\\FOO.TXT"},
  };
  dir("?");
  for (const Case& c : cases) EXPECT_EQ(targets(c.source, c.destination), Names{"<none>"}) << c.source << " " << c.destination;
}

TEST_F(FileCopy, NamesMustFitTheirBuffers) {
  // A host name has 255 bytes a component, so long names go through folders: "D:\ddd...\eee...\" is 205 bytes.
  const std::string deepHost = std::string(100, 'd') + "/" + std::string(100, 'e') + "/";
  const std::string deep = "D:\\" + std::string(100, 'd') + "\\" + std::string(100, 'e') + "\\";
  const size_t room = interp::kCopyNameBuffer - 1 - deep.size();  // bytes left before the zero
  const std::string fits(room, 'f'), oneMore(room + 1, 'f');
  file(deepHost + fits, "x");
  file(deepHost + oneMore, "x");

  EXPECT_EQ(targets((deep + fits).c_str(), "D:\\DST\\"), Names{"dst/" + fits});
  EXPECT_EQ(targets((deep + oneMore).c_str(), "D:\\DST\\"), Names{"<none>"});
  EXPECT_EQ(targets("D:\\SRC\\FOO.TXT", (deep + fits).c_str()).size(), 1u);
  EXPECT_EQ(targets("D:\\SRC\\FOO.TXT", (deep + oneMore).c_str()), Names{"<none>"});

  // A directory source gets "*.*", which must fit as well.
  const std::string dirFits(room - 4, 'g'), dirOneMore(room - 3, 'g');
  file(deepHost + dirFits + "/a.txt");
  file(deepHost + dirOneMore + "/a.txt");
  EXPECT_EQ(targets((deep + dirFits + "\\").c_str(), "D:\\DST\\"), Names{"dst/a.txt"});
  EXPECT_EQ(targets((deep + dirOneMore + "\\").c_str(), "D:\\DST\\"), Names{"<none>"});

  // So must each name made from a match: this folder leaves room for "*" but not for "bar.txt".
  const std::string tight(room - 1 - 6, 'h');
  dir(deepHost + tight);
  EXPECT_EQ(targets("D:\\SRC\\*.TXT", (deep + tight + "\\*").c_str()), Names{"<none>"});
  EXPECT_EQ(targets("D:\\SRC\\*.TXT", (deep + tight + "\\").c_str()), Names{"<none>"});
  EXPECT_EQ(targets("D:\\SRC\\*.TXT", (deep + tight + "\\*.B").c_str()).size(), 2u);  // "bar.B" fits
}

TEST_F(FileCopy, SameFileUnderAnotherNameIsRefusedAndKept) {
  ASSERT_EQ(symlink("src/foo.txt", host("link.txt").c_str()), 0);
  ASSERT_EQ(link(host("src/foo.txt").c_str(), host("hard.txt").c_str()), 0);
  ASSERT_TRUE(dosfs::fs().mapDrive('E', tree.path("src")));
  const std::string hostName = host("src/foo.txt");
  const char* sameFile[] = {
      "D:\\SRC\\FOO.TXT", "d:\\src\\foo.txt", "D:\\SRC\\..\\SRC\\.\\foo.txt", "D:/src//foo.txt",
      "D:\\SRC\\",        "D:\\LINK.TXT",     "D:\\HARD.TXT",                 "E:\\FOO.TXT",
      hostName.c_str(),
  };
  for (const char* destination : sameFile) {
    EXPECT_EQ(targets("D:\\src\\foo.txt", destination), Names{"<none>"}) << destination;
    EXPECT_EQ(contents("src/foo.txt"), "foo") << destination;
  }
  // A wildcard source is refused as a whole when any of its copies would land on its own source.
  EXPECT_EQ(targets("D:\\SRC\\*.TXT", "D:\\SRC\\"), Names{"<none>"});
  EXPECT_EQ(targets("D:\\SRC\\*.TXT", "E:\\FOO.TXT"), Names{"<none>"});  // bar.txt would be written over foo.txt first
  EXPECT_EQ(targets("D:\\SRC\\*.*", "D:\\SRC\\*.TXT"), Names{"<none>"});
  EXPECT_EQ(contents("src/foo.txt"), "foo");
  EXPECT_EQ(contents("src/bar.txt"), "bar");
}

TEST_F(FileCopy, CopyRefusesItsOwnSourceEvenWhenAskedDirectly) {
  // The open files are compared as well, so a name the plan did not see through still cannot empty the source.
  EXPECT_FALSE(interp::copyFile({host("src/foo.txt"), host("src/foo.txt")}));
  EXPECT_EQ(contents("src/foo.txt"), "foo");
}

TEST_F(FileCopy, CopiesEveryByteAndTheStamp) {
  std::string big;
  for (int i = 0; i < 200 * 1024 + 17; ++i) big += static_cast<char>((i * 7 + i / 256) & 0xFF);  // zeros included
  file("src/big.bin", big, 0755);
  const time_t when = dosfs_test::localTime(1995, 3, 1, 10, 20, 31);
  dosfs_test::setMtime(host("src/big.bin"), when);
  file("dst/big.bin", std::string(300 * 1024, 'x'));  // longer than the source: emptied first

  std::optional<std::vector<CopyStep>> steps = planCopies("D:\\SRC\\BIG.BIN", "D:\\DST\\");
  ASSERT_TRUE(steps);
  EXPECT_TRUE(interp::runCopies(*steps));
  EXPECT_EQ(contents("dst/big.bin"), big);
  EXPECT_EQ(mtime("dst/big.bin"), when);
  EXPECT_TRUE(interp::runCopies(*planCopies("D:\\SRC\\BIG.BIN", "D:\\DST\\NEW.BIN")));
  struct stat st{};
  ASSERT_EQ(stat(host("dst/NEW.BIN").c_str(), &st), 0);
  EXPECT_NE(st.st_mode & S_IXUSR, 0u);  // a copied program still runs
}

TEST_F(FileCopy, ACopyKeepsItsSourcesPermissionBitsButNeverSetuidOrSetgid) {
  file("src/private.txt", "mine", 0600);
  file("src/tool", "#!/bin/sh\n", 0755);
  ASSERT_EQ(chmod(host("src/tool").c_str(), 06755), 0);  // as root, a real setuid-root program
  file("dst/wide.txt", "old", 0666);
  struct Case {
    const char* source;
    const char* destination;
    mode_t mode;
  } cases[] = {
      {"src/private.txt", "dst/private.txt", 0600},
      {"src/private.txt", "dst/wide.txt", 0600},  // over a file others could read: private too
      {"src/tool", "dst/tool", 0755},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.destination);
    ASSERT_TRUE(interp::copyFile({host(c.source), host(c.destination)}));
    struct stat st {};
    ASSERT_EQ(stat(host(c.destination).c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, c.mode);
  }
}

TEST_F(FileCopy, FailsWithoutHangingOrWritingWhereDosCouldNot) {
  file("dst/ro.txt", "kept", 0444);
  dir("dst/sub.txt");
  ASSERT_EQ(mkfifo(host("src/pipe").c_str(), 0644), 0);
  ASSERT_EQ(mkfifo(host("dst/pipe").c_str(), 0644), 0);
  struct Case {
    std::string source, destination;
  };
  const Case cases[] = {
      {"src/foo.txt", "dst/ro.txt"},  // read-only, even for root
      {"src/foo.txt", "dst/sub.txt"},
      {"src", "dst/x"},                // a directory is no file to copy
      {"src/pipe", "dst/x"},           // would wait for a writer
      {"src/foo.txt", "dst/pipe"},     // would wait for a reader
      {"src/missing", "dst/x"},
  };
  for (const Case& c : cases) {
    EXPECT_FALSE(interp::copyFile({host(c.source), host(c.destination)})) << c.source << " -> " << c.destination;
  }
  EXPECT_EQ(contents("dst/ro.txt"), "kept");
  EXPECT_FALSE(exists("dst/x"));
}

TEST_F(FileCopy, AFailedCopyEndsTheRunAndKeepsEarlierCopies) {
  const std::vector<CopyStep> steps = {
      {host("src/bar.txt"), host("dst/bar.txt")},
      {host("src/missing"), host("dst/missing")},
      {host("src/foo.txt"), host("dst/foo.txt")},
  };
  EXPECT_FALSE(interp::runCopies(steps));
  EXPECT_EQ(contents("dst/bar.txt"), "bar");
  EXPECT_FALSE(exists("dst/foo.txt"));
}

TEST_F(FileCopy, NamesWindows1252LacksKeepTheirHostSpelling) {
  file("src/\xE6\x97\xA5.txt", "sun");  // found as "?.txt"
  EXPECT_EQ(targets("D:\\SRC\\?.TXT", "D:\\DST\\"), Names{"dst/\xE6\x97\xA5.txt"});
  EXPECT_EQ(targets("D:\\SRC\\?.TXT", "D:\\DST\\*.BAK"), Names{"<none>"});  // no DOS name to expand
}

}  // namespace
