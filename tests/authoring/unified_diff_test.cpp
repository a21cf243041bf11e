// The transcript diff: exact output for the shapes a reader meets, and, on
// many random pairs, a diff that patch(1) applies back and that is as short
// as a longest common subsequence allows.
#include <gtest/gtest.h>

#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "interpreter/authoring/unified_diff.h"
#include "tests/support/program_run.h"
#include "tests/support/scratch_dir.h"

namespace {

using authoring::unifiedDiff;

// Feeds pairs of texts to unifiedDiff and judges the answers in three ways: against exact expected
// text, against the patch program together with a separately computed longest common subsequence,
// and by the outer lines of one very large diff. The helpers lines and longestCommon serve the
// random test, giving it a line count that does not depend on the code under test.
TEST(UnifiedDiff, WritesHunksAsDiffDoes) {
  struct Case {
    const char* what;
    std::string before, after, diff;
  };
  const std::string ten = "1\n2\n3\n4\n5\n6\n7\n8\n9\n10\n";
  const Case cases[] = {
      {"equal texts", ten, ten, ""},
      {"one line changed, three lines of context", ten, "1\n2\n3\n4\nfive\n6\n7\n8\n9\n10\n",
       "@@ -2,7 +2,7 @@\n 2\n 3\n 4\n-5\n+five\n 6\n 7\n 8\n"},
      {"the first line removed", ten, "2\n3\n4\n5\n6\n7\n8\n9\n10\n", "@@ -1,4 +1,3 @@\n-1\n 2\n 3\n 4\n"},
      {"a line added at the end", "a\nb\n", "a\nb\nc\n", "@@ -1,2 +1,3 @@\n a\n b\n+c\n"},
      {"into an empty text", "", "a\n", "@@ -0,0 +1 @@\n+a\n"},
      {"all gone", "a\nb\n", "", "@@ -1,2 +0,0 @@\n-a\n-b\n"},
      {"the last line without its line feed", "a\nb\n", "a\nb",
       "@@ -1,2 +1,2 @@\n a\n-b\n+b\n\\ No newline at end of file\n"},
      {"changes seven lines apart join", ten, "one\n2\n3\n4\n5\n6\n7\neight\n9\n10\n",
       "@@ -1,10 +1,10 @@\n-1\n+one\n 2\n 3\n 4\n 5\n 6\n 7\n-8\n+eight\n 9\n 10\n"},
  };
  for (const Case& c : cases) {
    const std::string got = unifiedDiff(c.before, c.after, "old", "new");
    // The two header lines are expected only when there is a difference; equal texts give an empty
    // diff.
    EXPECT_EQ(got, c.diff.empty() ? "" : "--- old\n+++ new\n" + c.diff) << c.what;
  }
  // Changes far apart are two hunks.
  std::string many, changed;
  for (int i = 1; i <= 30; ++i) {
    many += std::to_string(i) + "\n";
    changed += (i == 2 || i == 25 ? "x" : std::to_string(i)) + "\n";
  }
  const std::string two = unifiedDiff(many, changed, "a", "b");
  EXPECT_NE(two.find("@@ -1,5 +1,5 @@\n"), std::string::npos) << two;
  EXPECT_NE(two.find("@@ -22,7 +22,7 @@\n"), std::string::npos) << two;
}

std::vector<std::string> lines(const std::string& text) {
  std::vector<std::string> out;
  std::istringstream in(text);
  for (std::string l; std::getline(in, l);) out.push_back(l);
  return out;
}

size_t longestCommon(const std::vector<std::string>& a, const std::vector<std::string>& b) {
  // t[i][j] is the common length of a from i on and b from j on. The extra row and column stay
  // zero for the empty ends, and filling backwards has the entries at i + 1 and j + 1 ready.
  std::vector<std::vector<size_t>> t(a.size() + 1, std::vector<size_t>(b.size() + 1));
  for (size_t i = a.size(); i-- > 0;)
    for (size_t j = b.size(); j-- > 0;) t[i][j] = a[i] == b[j] ? t[i + 1][j + 1] + 1 : std::max(t[i + 1][j], t[i][j + 1]);
  return t[0][0];
}

TEST(UnifiedDiff, PatchTakesItBackAndNoShorterEditExists) {
  tavix_test::ScratchDir scratch;
  // A fixed seed makes each run try the same pairs.
  std::mt19937 random(31);
  auto text = [&](size_t count) {
    std::string s;
    // Only six different lines exist, so texts repeat lines and can be matched up in many ways.
    for (size_t i = 0; i < count; ++i) s += "line " + std::to_string(random() % 6) + "\n";
    return s;
  };
  for (int round = 0; round < 60; ++round) {
    const std::string before = text(random() % 40), after = text(random() % 40);
    const std::string diff = unifiedDiff(before, after, "old", "new");
    scratch.write("old", before);
    scratch.write("d.patch", diff);
    int status = 0;
    tavix_test::shellOutput("cd '" + scratch.path() + "' && patch -s -o new old d.patch", &status);
    // Equal texts leave patch nothing to apply, so its result is not looked at.
    if (before != after) {
      EXPECT_EQ(status, 0) << diff;
      EXPECT_EQ(scratch.read("new"), after) << diff;
    }
    size_t removed = 0, added = 0;
    for (const std::string& l : lines(diff)) {
      // No text line begins with a dash or a plus, so only the headers can match here.
      if (l.rfind("---", 0) == 0 || l.rfind("+++", 0) == 0) continue;
      removed += !l.empty() && l[0] == '-';
      added += !l.empty() && l[0] == '+';
    }
    // The shortest edit keeps just the common lines: with 5 before, 4 after and 3 in common, 2 are
    // removed and 1 added.
    const size_t common = longestCommon(lines(before), lines(after));
    EXPECT_EQ(removed, lines(before).size() - common) << diff;
    EXPECT_EQ(added, lines(after).size() - common) << diff;
  }
}

TEST(UnifiedDiff, TwoLongTextsThatShareNothingAreShownWhole) {
  std::string a, b;
  for (int i = 0; i < 5000; ++i) a += "a" + std::to_string(i) + "\n", b += "b" + std::to_string(i) + "\n";
  const std::string diff = unifiedDiff(a, b, "x", "y");
  EXPECT_NE(diff.find("@@ -1,5000 +1,5000 @@\n-a0\n"), std::string::npos);
  EXPECT_NE(diff.find("\n+b4999\n"), std::string::npos);
}

}  // namespace
