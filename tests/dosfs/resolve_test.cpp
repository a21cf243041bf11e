#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "dosfs/dosfs.h"
#include "tests/dosfs/fs_test_support.h"
#include "tests/support/scratch_dir.h"

namespace {

using dosfs_test::CwdGuard;
using tavix_test::ScratchDir;

// D: is a scratch tree whose current directory is \Work.
class Resolve : public ::testing::Test {
 protected:
  void SetUp() override {
    tree_.write("Work/Demo.TVX");
    tree_.write("Work/pics/a.bmp");
    tree_.write("tools/runme", "#!/bin/sh\n", 0755);
    tree_.write("tools/notes", "", 0644);
    tree_.write("tools/both.exe", "", 0755);
    tree_.write("tools/both", "", 0755);
    tree_.write("mix/data");          // a file, and beside it ...
    tree_.write("mix/DATA/inner.txt");  // ... a folder that differs only in case
    tree_.write("caf\xC3\xA9/x.txt");   // "café" on the host
    ASSERT_TRUE(dos_.mapDrive('D', tree_.path()));
    ASSERT_TRUE(dos_.changeDir("D:\\WORK"));
  }

  // The host path relative to the tree, "-" for none.
  std::string resolved(const std::string& dosPath) const {
    std::optional<std::string> host = dos_.toHost(dosPath);
    if (!host) return "-";
    if (host->rfind(tree_.path(), 0) != 0) return "outside: " + *host;
    return host->substr(tree_.path().size());
  }

  CwdGuard cwd_;
  ScratchDir tree_;
  dosfs::DosFs dos_;
};

struct ResolveCase {
  const char* dosPath;
  const char* expected;  // below the tree; "-" for none
};

TEST_F(Resolve, NamesFindTheirHostFiles) {
  const ResolveCase cases[] = {
      // Case-insensitive, component by component, either separator.
      {"D:\\WORK\\DEMO.TVX", "/Work/Demo.TVX"},
      {"d:/work/demo.tvx", "/Work/Demo.TVX"},
      {"D:\\work/PICS\\A.BMP", "/Work/pics/a.bmp"},
      {"D:\\\\WORK\\\\DEMO.TVX", "/Work/Demo.TVX"},
      {"D:\\WORK\\", "/Work"},
      {"D:\\", ""},
      // "." and "..", which stop at the drive's root.
      {"D:\\WORK\\PICS\\..\\.\\DEMO.TVX", "/Work/Demo.TVX"},
      {"D:\\..\\..\\WORK", "/Work"},
      {"D:..\\..\\..\\TOOLS", "/tools"},
      // Drive-relative: from D's current directory.
      {"D:DEMO.TVX", "/Work/Demo.TVX"},
      {"D:PICS\\A.BMP", "/Work/pics/a.bmp"},
      {"D:", "/Work"},
      {"D:.", "/Work"},
      // NAME.EXE finds an executable NAME, but a real NAME.EXE first.
      {"D:\\TOOLS\\RUNME.EXE", "/tools/runme"},
      {"D:\\TOOLS\\runme.exe", "/tools/runme"},
      {"D:\\TOOLS\\NOTES.EXE", "/tools/NOTES.EXE"},
      {"D:\\TOOLS\\BOTH.EXE", "/tools/both.exe"},
      {"D:\\TOOLS\\.EXE", "/tools/.EXE"},
      // A new final name is kept as written; a missing folder on the way is not.
      {"D:\\WORK\\NEW.TXT", "/Work/NEW.TXT"},
      {"D:\\WORK\\*.TMP", "/Work/*.TMP"},
      {"D:\\MISSING\\NEW.TXT", "-"},
      {"D:\\WORK\\DEMO.TVX\\X", "-"},
      // A folder is wanted on the way, even when a file has the exact name.
      {"D:\\MIX\\data\\INNER.TXT", "/mix/DATA/inner.txt"},
      {"D:\\MIX\\DATA", "/mix/DATA"},
      // Windows-1252 on the DOS side, UTF-8 on the host; only ASCII letters fold.
      {"D:\\CAF\xE9\\X.TXT", "/caf\xC3\xA9/x.txt"},
      {"D:\\CAF\xC9\\X.TXT", "-"},
      // Unmapped drives, empty names and zero bytes name nothing.
      {"Q:\\X", "-"},
      {"q:X", "-"},
      {"", "-"},
  };
  for (const ResolveCase& c : cases) EXPECT_EQ(resolved(c.dosPath), c.expected) << c.dosPath;
  EXPECT_EQ(resolved(std::string("D:\\WORK\\A\0B", 12)), "-");
}

TEST_F(Resolve, CurrentDriveGivesRootedAndRelativeNames) {
  ASSERT_TRUE(dos_.setCurrentDrive('d'));
  const ResolveCase cases[] = {
      {"DEMO.TVX", "/Work/Demo.TVX"},
      {"pics\\A.BMP", "/Work/pics/a.bmp"},
      {"..\\TOOLS\\RUNME", "/tools/runme"},
      {"\\TOOLS", "/tools"},
      {"\\", ""},
      {".", "/Work"},
  };
  for (const ResolveCase& c : cases) EXPECT_EQ(resolved(c.dosPath), c.expected) << c.dosPath;
}

TEST_F(Resolve, HostPathsResolveWithoutRegardToCaseToo) {
  EXPECT_EQ(dos_.toHost(tree_.path() + "/WORK/DEMO.TVX"), tree_.path("Work/Demo.TVX"));
  EXPECT_EQ(dos_.toHost(tree_.path() + "\\work\\pics\\..\\demo.tvx"), tree_.path("Work/Demo.TVX"));
  EXPECT_EQ(dos_.toHost(tree_.path() + "/NOPE/X"), std::nullopt);
  EXPECT_EQ(dos_.toHost("/"), "/");
  EXPECT_EQ(dos_.toHost("/.."), "/");
}

TEST_F(Resolve, OddNamesGiveAnswersNotCrashes) {
  const std::string longName(5000, 'a');
  std::string deep = "D:";
  for (int i = 0; i < 5000; ++i) deep += "\\x";
  std::string climb = "D:";
  for (int i = 0; i < 5000; ++i) climb += "..\\";
  const ResolveCase cases[] = {
      {":", "/Work/:"},
      {"::", "/Work/::"},
      {"\\\\\\", ""},
      {"D:..", ""},
      {"\xFF\xFE", "/Work/\xC3\xBF\xC3\xBE"},
  };
  ASSERT_TRUE(dos_.setCurrentDrive('D'));
  for (const ResolveCase& c : cases) EXPECT_EQ(resolved(c.dosPath), c.expected) << c.dosPath;
  EXPECT_EQ(resolved("D:\\" + longName), "/" + longName);
  EXPECT_EQ(resolved("D:\\" + longName + "\\X"), "-");
  EXPECT_EQ(resolved(deep), "-");
  EXPECT_EQ(resolved(climb + "TOOLS"), "/tools");
  EXPECT_FALSE(dos_.changeDir(deep));
  EXPECT_FALSE(dos_.changeDir("D:\\" + longName));
  EXPECT_TRUE(dos_.find(deep + "\\*.*", 0).empty());
  EXPECT_TRUE(dos_.find("D:\\" + longName + "*", 0).empty());
}

TEST_F(Resolve, NamesGivenFromOutsideAreHostBytesUsedAsTheyAre) {
  tree_.write("Work/caf\xC3\xA9.tvx");
  tree_.write("Work/D\xC3\xA9j\xC3\xA0/\xF0\x9F\x98\x80.txt");  // "Déjà/😀.txt"
  ASSERT_TRUE(dos_.setCurrentDrive('D'));
  struct Case {
    std::string given;
    const char* expected;  // below the tree; "-" for none
  } cases[] = {
      // Byte for byte when it is there, as typed (from the current directory).
      {"caf\xC3\xA9.tvx", "/Work/caf\xC3\xA9.tvx"},
      {"./caf\xC3\xA9.tvx", "/Work/./caf\xC3\xA9.tvx"},
      {tree_.path("Work/caf\xC3\xA9.tvx"), "/Work/caf\xC3\xA9.tvx"},
      // A DOS form, any case, its components the host's UTF-8 as typed:
      // no second conversion turns "é" into "Ã©".
      {"D:\\WORK\\CAF\xC3\xA9.TVX", "/Work/caf\xC3\xA9.tvx"},
      {"d:\\work\\D\xC3\xA9j\xC3\xA0\\\xF0\x9F\x98\x80.TXT", "/Work/D\xC3\xA9j\xC3\xA0/\xF0\x9F\x98\x80.txt"},
      // A new final name keeps every byte, emoji included.
      {"D:\\WORK\\n\xC3\xA9w \xF0\x9F\x98\x80.txt", "/Work/n\xC3\xA9w \xF0\x9F\x98\x80.txt"},
      {"D:\\NOPE\\x", "-"},
      {"", "-"},
  };
  for (const Case& c : cases) {
    const std::optional<std::string> host = dos_.givenToHost(c.given);
    const std::string shown = !host ? "-" : host->rfind(tree_.path(), 0) == 0 ? host->substr(tree_.path().size()) : *host;
    EXPECT_EQ(shown, c.expected) << c.given;
  }
  // The same bytes as a name a script built are Windows-1252, converted once.
  EXPECT_EQ(resolved("D:\\WORK\\CAF\xE9.TVX"), "/Work/caf\xC3\xA9.tvx");
  EXPECT_EQ(resolved("D:\\WORK\\CAF\xC3\xA9.TVX"), "/Work/CAF\xC3\x83\xC2\xA9.TVX");
}

TEST_F(Resolve, ANameShownWithCharactersItCannotHoldLeadsBackToItsFile) {
  const std::string grin = "\xF0\x9F\x98\x80", cool = "\xF0\x9F\x98\x8E";
  tree_.write("Work/icons " + grin + "/a.ico");
  tree_.write("Work/two " + grin + "/x");
  tree_.write("Work/two " + cool + "/x");  // shown alike: neither is meant more
  tree_.write("Work/old\xE9.txt");      // a byte that is no UTF-8
  tree_.write("Work/mine\xC2\xBF/x");   // "mine¿": its own name wins
  tree_.write("Work/mine" + grin + "/x");
  tree_.write("Work/a/b/x");              // where an overlong "/" would lead
  tree_.write("Work/a\xC0\xAF" "b/y");  // a folder named with one
  tree_.write("Work/c/d/z");              // where a "\\" shown as it is would lead
  tree_.write("Work/c\\d/z");             // a folder named with one
  ASSERT_TRUE(dos_.changeDir("D:\\WORK\\ICONS \xBF"));
  EXPECT_EQ(dos_.currentDir('D'), "Work\\icons \xBF");
  EXPECT_EQ(dos_.toDos(tree_.path("Work/icons " + grin + "/a.ico")), "D:\\Work\\icons \xBF\\a.ico");
  const ResolveCase cases[] = {
      {"D:\\WORK\\ICONS \xBF\\A.ICO", "/Work/icons \xF0\x9F\x98\x80/a.ico"},
      {"D:\\Work\\icons \xBF\\new.ico", "/Work/icons \xF0\x9F\x98\x80/new.ico"},
      {"D:\\WORK\\OLD\xBF.TXT", "/Work/old\xE9.txt"},
      {"D:\\WORK\\TWO \xBF\\X", "-"},
      {"D:\\WORK\\MINE\xBF\\X", "/Work/mine\xC2\xBF/x"},
      {"D:\\WORK\\ICONS ?\\A.ICO", "-"},  // '?' is no character it stands for
      {"D:\\WORK\\A\xBF\xBF" "B\\Y", "/Work/a\xC0\xAF" "b/y"},
      {"D:\\WORK\\A\xBF\xBF" "B\\X", "/Work/a\xC0\xAF" "b/X"},  // never a/b/x
      {"D:\\WORK\\C\xBF" "D\\Z", "/Work/c\\d/z"},
      {"D:\\WORK\\C\\D\\Z", "/Work/c/d/z"},
  };
  for (const ResolveCase& c : cases) EXPECT_EQ(resolved(c.dosPath), c.expected) << c.dosPath;
  std::vector<dosfs::FindEntry> found = dos_.find("D:\\WORK\\*.TXT", 0);
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found[0].name, "old\xBF.txt");
  EXPECT_EQ(dos_.toDos(tree_.path("Work/a\xC0\xAF" "b/y")), "D:\\Work\\a\xBF\xBF" "b\\y");
  EXPECT_EQ(dos_.toDos(tree_.path("Work/c\\d/z")), "D:\\Work\\c\xBF" "d\\z");
}

TEST_F(Resolve, CDriveIsTheHostRoot) {
  // C:\ followed by the tree's host path in capitals.
  std::string upper = tree_.path("WORK/DEMO.TVX");
  for (char& ch : upper) {
    if (ch == '/') ch = '\\';
    else if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 'a' + 'A');
  }
  EXPECT_EQ(dos_.toHost("C:" + upper), tree_.path("Work/Demo.TVX"));
  EXPECT_EQ(dos_.toHost("C:\\"), "/");
}

}  // namespace
