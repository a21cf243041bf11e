// Which scripts are cases, and the form a transcript is kept in.
#include <gtest/gtest.h>

#include <unistd.h>

#include "interpreter/authoring/test_cases.h"
#include "tests/support/scratch_dir.h"

namespace {

using authoring::findCases;
using authoring::keptForm;

std::vector<std::string> scripts(const std::vector<authoring::TestCase>& cases) {
  std::vector<std::string> out;
  for (const auto& c : cases) out.push_back(c.script);
  return out;
}

TEST(TestCases, AFolderGivesItsScriptsSortedAndEachOnce) {
  tavix_test::ScratchDir d;
  d.write("t/b.tvx");
  d.write("t/A.TVX");
  d.write("t/deeper/c.tvx");
  d.write("t/.hidden/d.tvx");
  d.write("t/notes.txt");
  d.write("t/b.transcript");
  d.dir("t/folder.tvx");
  // The link leads to t/deeper; following it would list c.tvx a second time under t/link.
  ASSERT_EQ(symlink(d.path("t/deeper").c_str(), d.path("t/link").c_str()), 0);
  std::vector<std::string> problems;
  // b.tvx is reached twice, through its folder and by its own name, yet must give one case.
  const auto cases = findCases({d.path("t"), d.path("t/b.tvx")}, problems);
  EXPECT_TRUE(problems.empty());
  // A.TVX counts despite its capitals, while the hidden folder's script and folder.tvx, a
  // directory, do not.
  EXPECT_EQ(scripts(cases), (std::vector<std::string>{d.path("t/A.TVX"), d.path("t/b.tvx"), d.path("t/deeper/c.tvx")}));
  ASSERT_EQ(cases.size(), 3u);
  EXPECT_EQ(cases[0].transcript(), d.path("t/A.transcript"));
  EXPECT_EQ(cases[2].folder, d.path("t/deeper"));
  EXPECT_EQ(cases[2].fileName(), "c.tvx");
}

TEST(TestCases, NamesThatAreNoCaseAreSaid) {
  tavix_test::ScratchDir d;
  d.dir("empty");
  std::vector<std::string> problems;
  // One problem is expected for each name, in the order given, so a bad name does not stop the
  // search.
  EXPECT_TRUE(findCases({d.path("missing.tvx"), d.path("empty"), ""}, problems).empty());
  ASSERT_EQ(problems.size(), 3u);
  EXPECT_NE(problems[0].find("no such file or folder"), std::string::npos);
  EXPECT_NE(problems[1].find("no *.tvx script"), std::string::npos);
}

TEST(TestCases, FoldersAreKeptAsPlaceholdersOnlyWhereTheyAreWholeNames) {
  const std::string t =
      "fileget answer=\"/work/ex/a.txt\"\n"
      "run program=\"/opt/kit/bin/winclose\"\n"
      "other=\"/work/ex2/b\" root=\"/work/ex\"\n";
  // "/work/ex" also begins "/work/ex2/b", but the folder's name does not end there, so that path
  // stays as it is. A slash or the closing quote after it does end the name.
  EXPECT_EQ(keptForm(t, "/work/ex", "/opt/kit/bin"),
            "fileget answer=\"@DIR@/a.txt\"\n"
            "run program=\"@BIN@/winclose\"\n"
            "other=\"/work/ex2/b\" root=\"@DIR@\"\n");
  // The programs' folder inside the case's: the longer one is named first.
  EXPECT_EQ(keptForm("\"/k/bin/tavix\" \"/k/x\"", "/k", "/k/bin"), "\"@BIN@/tavix\" \"@DIR@/x\"");
  // The root folder is never replaced: it begins every absolute path, so a placeholder for it
  // would garble them all.
  EXPECT_EQ(keptForm("\"/a\"", "/", "/"), "\"/a\"");
}

}  // namespace
