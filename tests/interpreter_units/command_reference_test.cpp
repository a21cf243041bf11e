// The command reference is complete, matches the tables, and the copy in
// docs/ is the one the build makes.
#include "interpreter/reference/command_reference.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace ref = interp::reference;

namespace {

// Reads a file below the directory in TAVIX_SOURCE_DIR, which must be set, since a null getenv
// result cannot become a string. Binary mode leaves the bytes as they are for the comparison with
// docs/commands.md. A file that cannot be opened gives an empty string, not an error.
std::string readSource(const std::string& relative) {
  std::ifstream in(std::string(std::getenv("TAVIX_SOURCE_DIR")) + "/" + relative, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Matches part of a problem's text, so a caller quotes only the telling words; the number of
// problems is checked separately.
bool mentions(const std::vector<std::string>& problems, const std::string& text) {
  for (const std::string& p : problems)
    if (p.find(text) != std::string::npos) return true;
  return false;
}

}  // namespace

TEST(CommandReference, EveryStatementAndCommandIsDescribedAsTheTablesHaveIt) {
  const auto problems = ref::checkDescriptions(ref::parseDescriptions(readSource("interpreter/reference/commands.txt")));
  for (const std::string& p : problems) ADD_FAILURE() << p;
}

TEST(CommandReference, GapsAndMismatchesAreNamed) {
  // BEEP is missing; DRAWLINE names one argument of two; RUN cites a text the
  // interpreter does not have; STR has no example; FROB is no command.
  std::string file = readSource("interpreter/reference/commands.txt");
  // Removes the text from the first match of from up to, but not including, the next match of to,
  // so the following heading stays. If from is absent, a is npos and erase throws
  // std::out_of_range, so the edit cannot be skipped silently.
  auto cut = [&](const std::string& from, const std::string& to) {
    const size_t a = file.find(from);
    file.erase(a, file.find(to, a) - a);
  };
  cut("== BEEP\n", "== EXITWINDOWS");
  // The length is that of the text searched for, here 19 characters, and must change with it; the
  // same holds for the next two edits.
  file.replace(file.find("== DRAWLINE from to"), 19, "== DRAWLINE from");
  file.replace(file.find("error: \"Cannot run program\""), 27, "error: \"Cannot start it\"");
  // Without its four leading blanks the line no longer counts as an example.
  file.replace(file.find("    Str(Count, Count$)"), 22, "Str(Count, Count$)");
  file += "== FROB x\nFrobs.\n\n    Frob(1)\n";

  const auto problems = ref::checkDescriptions(ref::parseDescriptions(file));
  EXPECT_TRUE(mentions(problems, "command BEEP has no description"));
  EXPECT_TRUE(mentions(problems, "DRAWLINE: 1 argument names for the 2 values it reads"));
  EXPECT_TRUE(mentions(problems, "\"Cannot start it\" is not one of the interpreter's messages"));
  EXPECT_TRUE(mentions(problems, "STR: no example"));
  EXPECT_TRUE(mentions(problems, "FROB: neither a statement nor a command"));
  // Five edits give five problems: none may set off a second report.
  EXPECT_EQ(problems.size(), 5u);
}

TEST(CommandReference, SyntaxAndKeywordsComeFromTheTables) {
  const auto all = ref::parseDescriptions(readSource("interpreter/reference/commands.txt"));
  auto find = [&](const char* name) {
    for (const auto& d : all)
      if (d.name == name) return d;
    return ref::Description{};
  };
  // GOSUB takes its label without parentheses, and BEEP, which has no arguments, gets no empty
  // pair.
  struct Case {
    const char* name;
    const char* syntax;
  } cases[] = {
      {"DRAWSIZEDBITMAP", "DRAWSIZEDBITMAP(corner1, corner2, file)"},
      {"GOSUB", "GOSUB label"},
      {"BEEP", "BEEP"},
      {"USEPEN", "USEPEN(style, width, color)"},
      {"WINLOCATE", "WINLOCATE(caption, topleft, bottomright, r)"},
  };
  for (const Case& c : cases) EXPECT_EQ(ref::commandSyntax(find(c.name)), c.syntax) << c.name;

  const std::string doc = ref::renderReference(all);
  EXPECT_NE(doc.find("| state | keyword: `HIDE` = 0, `UNHIDE` = 5, `MINIMIZE` = 2, `MAXIMIZE` = 3, `RESTORE` = 9 |"),
            std::string::npos);
  EXPECT_NE(doc.find("| action | keyword: `CHECK` = 8, `UNCHECK` = 65535, `GRAY` = 1, `ENABLE` = 0 |"), std::string::npos);
  EXPECT_NE(doc.find("- \"Filter must contain pairs of filter elements\": an odd number of filter elements"),
            std::string::npos);
}

TEST(CommandReference, TheCopyInDocsIsTheOneTheBuildMakes) {
  const std::string made = ref::renderReference(ref::parseDescriptions(readSource("interpreter/reference/commands.txt")));
  // Comparing with == inside EXPECT_TRUE makes a mismatch print the instruction below instead of
  // both whole documents.
  EXPECT_TRUE(made == readSource("docs/commands.md"))
      << "docs/commands.md differs from what the build makes: run\n"
         "  cmake --build --preset default --target update_commands_doc\nand commit it";
}
