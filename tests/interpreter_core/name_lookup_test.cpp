// Names as the lookups compare them: whole names, case-folded, however long,
// found in table order; keyword lists, variables and labels alike.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "interpreter/core/command_table.h"
#include "interpreter/core/labels.h"
#include "interpreter/core/variables.h"

namespace {

using interp::Failure;
using interp::Labels;
using interp::Msg;
using interp::Pos;
using interp::Scanner;
using interp::ScriptBuffer;
using interp::StringVariable;
using interp::Variables;

// A script buffer as start-up makes it: CR, the text, the end-of-text mark, a guard byte.
struct Script {
  // Members are initialised in the order declared, and the scanner's initialiser uses the other
  // two, so buffer and error must stay above it.
  ScriptBuffer buffer;
  Failure error;
  Scanner scanner;
  explicit Script(const std::string& text) : scanner(assigned(buffer, text), error) {}
  // Fills the buffer and returns it, so that the text is already in place when the scanner is
  // constructed from it in the initialiser list.
  static ScriptBuffer& assigned(ScriptBuffer& b, const std::string& text) {
    b.assign(text);
    return b;
  }
  // Position of the word's exact bytes, case included, though the lookups fold case. The leading
  // carriage return counts, so the text's first character is at 1. The word must be there: npos
  // would be cast to a position like any other.
  Pos find(const std::string& word, Pos from = 0) const {
    const std::string all(reinterpret_cast<const char*>(buffer.bytes()), buffer.size() + 1);
    return static_cast<Pos>(all.find(word, from));
  }
};

struct NamePair {
  std::string first, second;
  bool same;
};

// Around the seven characters a key holds, and past the length it counts.
const std::string k255(255, 'n'), k256(256, 'n'), k300(300, 'n');
// The same pairs serve numeric variables, string variables and labels. "abcdefgh" and "abcdefgi"
// agree in their first seven characters and must still be two names; the pairs built on k300
// differ, or fold, only in character 301.
const NamePair kNamePairs[] = {
    {"i", "I", true},
    {"Count", "COUNT", true},
    {"Count", "Counter", false},
    {"abcdefg", "ABCDEFG", true},
    {"abcdefg", "abcdefh", false},
    {"abcdefg", "abcdefgh", false},
    {"abcdefgh", "ABCDEFGH", true},
    {"abcdefgh", "abcdefgi", false},
    {"abcdefghijklmnop", "ABCDEFGHijklmnop", true},
    {"abcdefghijklmnop", "abcdefghijklmnoq", false},
    {"abcdefghijklmnop", "abcdefghijklmno", false},
    {k255, k256, false},
    {k256, k256, true},
    {k300 + "a", k300 + "A", true},
    {k300 + "a", k300 + "b", false},
    {"x1", "X1", true},
    {"x1", "xq", false},  // a digit never folds onto a letter
    {"a_b", "A_B", true},
    {"a_b", "a_c", false},
    {"_", "_", true},
};

TEST(NumericVariableNames, TheSameNameFindsTheSameVariable) {
  for (const NamePair& c : kNamePairs) {
    Script s("Set " + c.first + " = 1\nSet " + c.second + " = 2\n");
    Variables vars;
    Pos p = s.find(c.first);
    uint16_t *a, *b;
    ASSERT_TRUE(vars.numeric(s.scanner, p, a)) << c.first;
    EXPECT_EQ(p, s.find(c.first) + c.first.size()) << c.first;
    // The search starts behind the first name, or a pair with equal spelling would find the first
    // one again and prove nothing about a second lookup.
    const Pos second = s.find(c.second, p + 1);
    p = second;
    ASSERT_TRUE(vars.numeric(s.scanner, p, b)) << c.second;
    EXPECT_EQ(p, second + c.second.size()) << c.second;
    // Identity is the address handed back: one variable gives the same pointer twice. The count
    // below also shows that a second lookup of a known name adds nothing.
    EXPECT_EQ(a == b, c.same) << c.first << " / " << c.second;
    EXPECT_EQ(vars.numericCount(), c.same ? 1u : 2u);
  }
}

TEST(StringVariableNames, TheStemIsComparedAndTheDollarTaken) {
  for (const NamePair& c : kNamePairs) {
    Script s("Set " + c.first + "$ = \"\"\nSet " + c.second + "$ = \"\"\n");
    Variables vars;
    Pos p = s.find(c.first);
    StringVariable *a, *b;
    ASSERT_TRUE(vars.string(s.scanner, p, a)) << c.first;
    // The extra 1 is the dollar sign: it is passed over with the name, though NamePair holds the
    // stem alone.
    EXPECT_EQ(p, s.find(c.first) + c.first.size() + 1) << c.first;
    p = s.find(c.second + "$", p);
    ASSERT_TRUE(vars.string(s.scanner, p, b)) << c.second;
    EXPECT_EQ(a == b, c.same) << c.first << " / " << c.second;
  }
}

TEST(VariableNames, NumericAndStringOfOneStemAreApart) {
  Script s("Count Count$ count$ count");
  Variables vars;
  Pos p = s.find("Count");
  uint16_t *n1, *n2;
  StringVariable *s1, *s2;
  ASSERT_TRUE(vars.numeric(s.scanner, p, n1));
  p = s.find("Count$");
  ASSERT_TRUE(vars.string(s.scanner, p, s1));
  p = s.find("count$");
  ASSERT_TRUE(vars.string(s.scanner, p, s2));
  // Searching from p, just behind "count$" at 20, gives the last word at 21. From the start, the
  // search would stop at 14, inside "count$", and the bare name would go untested.
  p = s.find("count", p);
  ASSERT_TRUE(vars.numeric(s.scanner, p, n2));
  EXPECT_EQ(n1, n2);
  EXPECT_EQ(s1, s2);
  EXPECT_EQ(vars.numericCount(), 1u);
  EXPECT_EQ(vars.stringCount(), 1u);
}

TEST(VariableNames, NewNamesFailAsTheLanguageSays) {
  // Msg::None marks a name that must be accepted; any other message is the failure expected. The
  // field numeric picks which of the two lookups reads the text.
  struct Case {
    std::string text;
    bool numeric;
    Msg error;
    Pos at;  // from the name's start
  } cases[] = {
      {"9abc", true, Msg::SyntaxError, 0},  // a digit cannot start a new numeric variable
      {"(x", true, Msg::SyntaxError, 0},
      {"abc ", false, Msg::SyntaxError, 0},  // no "$"
      {"$ ", false, Msg::None, 0},         // an empty stem is a name
  };
  for (const Case& c : cases) {
    Script s(c.text);
    // Fresh for each case, so every name is new and the rules for making a variable apply, not
    // those for finding one.
    Variables vars;
    Pos p = 1;
    uint16_t* number;
    StringVariable* text;
    const bool ok = c.numeric ? vars.numeric(s.scanner, p, number) : vars.string(s.scanner, p, text);
    EXPECT_EQ(ok, c.error == Msg::None) << c.text;
    if (!ok) {
      EXPECT_EQ(s.error.text, c.error) << c.text;
      EXPECT_EQ(s.error.at, 1 + c.at) << c.text;
    }
  }
}

TEST(LabelNames, DefinitionsOfOneNameAreMultidefined) {
  for (const NamePair& c : kNamePairs) {
    // The second label is both defined and referred to, so one text tests the duplicate check in
    // collect and, when the names differ, the lookup in find.
    Script s(c.first + ":\n" + c.second + ":\nGoto " + c.second + "\n");
    Labels labels;
    const bool collected = labels.collect(s.scanner);
    EXPECT_EQ(collected, !c.same) << c.first << " / " << c.second;
    if (c.same) {
      EXPECT_EQ(s.error.text, Msg::LabelMultidefined);
      // The duplicate is reported at the second definition. For "i" and "I" the first is at 1, its
      // colon at 2 and the line feed at 3, where this search starts; the error belongs at 4.
      EXPECT_EQ(s.error.at, s.find(c.second, 2 + c.first.size()));
      continue;
    }
    Pos p = s.find("Goto ") + 5;
    uint16_t index;
    ASSERT_TRUE(labels.find(s.scanner, p, index));
    // Labels are numbered from 0 in the order of their definitions, so the second one has index 1.
    EXPECT_EQ(index, 1);
    // The stored position is that of the name's first character. With "x1" and "xq": 2 + 2 + 1 =
    // 5, behind the carriage return, "x1", the colon and the line feed.
    EXPECT_EQ(labels.position(index), 2 + c.first.size() + 1);
  }
}

TEST(LabelNames, AnUnknownNameIsNotFoundAtTheName) {
  Script s("Start:\nGoto Star Goto Started Goto 1x Goto (");
  Labels labels;
  ASSERT_TRUE(labels.collect(s.scanner));
  // One name shorter than the label Start, one longer, and two that are no names at all. The blank
  // in "Star " matters: without it the search would stop at "Start:" in the first line.
  for (const char* ref : {"Star ", "Started", "1x", "("}) {
    Pos p = s.find(ref);
    uint16_t index;
    EXPECT_FALSE(labels.find(s.scanner, p, index)) << ref;
    EXPECT_EQ(s.error.text, Msg::LabelNotFound);
    EXPECT_EQ(s.error.at, s.find(ref)) << ref;
  }
}

struct KeywordCase {
  const char* text;
  int value;  // -1: not in the list
};

TEST(KeywordLists, CommandsAreWholeNamesInAnyCase) {
  // The values are those the entries of kCommands carry, so renumbering that table means changing
  // them here too. Names that begin alike, such as STR, STRCMP and STRCMPI, must each give their
  // own value.
  const KeywordCase cases[] = {
      {"GOTO", 5},
      {"goto", 5},
      {"GoTo(", 5},
      {"GOTOX", -1},
      {"GOT", -1},
      {"GOSUB", 4},
      {"SETWINDOW", 0},
      {"SETWAITMODE", 1},
      {"DrawRoundRectangle(", 17},
      {"DRAWROUNDRECTANGLES", -1},
      {"DRAWRECTANGLE", 16},
      {"CLIPBOARDAPPEND", 69},
      {"CLIPBOARDAPPENX", -1},
      {"WinVersion", 75},
      {"FILEGETTIME", 74},
      {"FILEGETTIM", -1},
      {"STR", 49},
      {"STRCMP", 43},
      {"STRCMPI", 44},
      {"_", -1},
      {"(", -1},
  };
  for (const KeywordCase& c : cases) {
    Script s(c.text);
    Pos p = 1;
    uint16_t value = 0;
    const bool found = s.scanner.matchKeyword(p, interp::kCommands, value);
    EXPECT_EQ(found, c.value >= 0) << c.text;
    if (!found) {
      // A failed match leaves the position alone, so a caller can try another list at the same
      // place.
      EXPECT_EQ(p, 1u) << c.text;
      continue;
    }
    EXPECT_EQ(value, c.value) << c.text;
    // A match ends where the name ends: for "GoTo(" that is 5, with the bracket left for the next
    // step.
    EXPECT_EQ(p, s.scanner.skipName(1)) << c.text;
  }
}

TEST(KeywordLists, StatementsAreNotTheirPrefixes) {
  using interp::Statement;
  // SETM is a prefix of both SETMOUSE and SETMENU and must match neither, nor fall back to the
  // shorter SET.
  const KeywordCase cases[] = {
      {"SET", static_cast<int>(Statement::Set)},
      {"set", static_cast<int>(Statement::Set)},
      {"SETMOUSE", static_cast<int>(Statement::SetMouse)},
      {"SetMenu", static_cast<int>(Statement::SetMenu)},
      {"setkeyboard", static_cast<int>(Statement::SetKeyboard)},
      {"SETKEYBOARDS", -1},
      {"SETM", -1},
      {"IF", static_cast<int>(Statement::If)},
      {"IFF", -1},
      {"WAITINPUT", static_cast<int>(Statement::WaitInput)},
      {"Button", static_cast<int>(Statement::Button)},
      {"END", -1},
  };
  for (const KeywordCase& c : cases) {
    Script s(c.text);
    Pos p = 1;
    uint16_t value = 0;
    EXPECT_EQ(s.scanner.matchKeyword(p, interp::kStatements, value), c.value >= 0) << c.text;
    if (c.value >= 0) {
      EXPECT_EQ(value, c.value) << c.text;
    }
  }
}

TEST(KeywordLists, EveryNameOfEveryListIsFoundAsItsOwnEntry) {
  const interp::KeywordEntry* lists[] = {interp::kStatements, interp::kCommands, interp::kEnd, interp::kThen,
                                         interp::kIgnore, interp::kSeparator, interp::kEndPopup};
  for (const interp::KeywordEntry* list : lists) {
    // Each list ends with an entry whose name is empty; a list without one would be read past its
    // end.
    for (const interp::KeywordEntry* k = list; k->keyword.name[0]; ++k) {
      std::string lower = k->keyword.name;
      // Right for the letters A to Z only: a digit or underscore in a keyword would be turned into
      // some other character and the lookup would fail.
      for (char& ch : lower) ch = static_cast<char>(ch - 'A' + 'a');
      Script s(lower + " ");
      Pos p = 1;
      uint16_t value;
      ASSERT_TRUE(s.scanner.matchKeyword(p, list, value)) << lower;
      // The first entry of that name in table order.
      const interp::KeywordEntry* first = list;
      while (std::string(first->keyword.name) != k->keyword.name) ++first;
      // Compared with the first entry, not with k: where a name stands twice in a list, the later
      // entry is never the one found.
      EXPECT_EQ(value, first->keyword.value) << lower;
      EXPECT_EQ(p, 1 + lower.size());
    }
  }
}

// The filter may let through a letter that leads to no match, but a letter wrongly refused would
// make a keyword unreachable. Hence every table name is tried, commands in both cases: adding 32
// turns an ASCII capital into its small letter.
TEST(KeywordLists, TheFirstLetterFilterNeverHidesAName) {
  for (const interp::KeywordEntry* k = interp::kCommands; k->keyword.name[0]; ++k) {
    const uint8_t first = static_cast<uint8_t>(k->keyword.name[0]);
    EXPECT_TRUE(interp::mayBeInList(interp::kCommandLetters, first)) << k->keyword.name;
    EXPECT_TRUE(interp::mayBeInList(interp::kCommandLetters, static_cast<uint8_t>(first + 32))) << k->keyword.name;
  }
  for (const interp::KeywordEntry* k = interp::kStatements; k->keyword.name[0]; ++k)
    EXPECT_TRUE(interp::mayBeInList(interp::kStatementLetters, static_cast<uint8_t>(k->keyword.name[0])));
  // Characters that a filter looking at too few bits would mistake for letters: 0xE9 is 'i' plus
  // 128, and '$' shares its low five bits with 'D'.
  for (int c : {int{'1'}, int{'$'}, int{' '}, int{'('}, int{'_'}, int{'J'}, int{'j'}, int{'Q'}, int{'Z'}, 0xE9})
    EXPECT_FALSE(interp::mayBeInList(interp::kCommandLetters, static_cast<uint8_t>(c))) << c;
}

struct NumberCase {
  const char* text;
  Msg error;
  uint16_t value;
  Pos length;  // of the digits taken
};

TEST(NumberLiterals, AtMostFiveDigitsAndAtMost65535) {
  // The digits are counted before the value matters: "000001" is refused for its six digits
  // although it is only 1, while "00042" passes as 42. Reading stops at the first character that
  // is no digit, and a leading blank is not skipped.
  const NumberCase cases[] = {
      {"0", Msg::None, 0, 1},
      {"7 ", Msg::None, 7, 1},
      {"60000", Msg::None, 60000, 5},
      {"65535", Msg::None, 65535, 5},
      {"00000", Msg::None, 0, 5},
      {"00042)", Msg::None, 42, 5},
      {"12a", Msg::None, 12, 2},
      {"65536", Msg::NumberTooLarge, 0, 0},
      {"99999", Msg::NumberTooLarge, 0, 0},
      {"000001", Msg::NumberTooLarge, 0, 0},
      {"1234567890123", Msg::NumberTooLarge, 0, 0},
      {"x", Msg::SyntaxError, 0, 0},
      {" 1", Msg::SyntaxError, 0, 0},
      {"", Msg::SyntaxError, 0, 0},
  };
  for (const NumberCase& c : cases) {
    Script s(c.text);
    Pos p = 1;
    uint16_t value = 0;
    const bool ok = s.scanner.number(p, value);
    EXPECT_EQ(ok, c.error == Msg::None) << c.text;
    if (ok) {
      EXPECT_EQ(value, c.value) << c.text;
      EXPECT_EQ(p, 1 + c.length) << c.text;
    } else {
      EXPECT_EQ(s.error.text, c.error) << c.text;
      EXPECT_EQ(s.error.at, 1u) << c.text;  // at the first digit, or where one was wanted
      // The position stays where it was on failure, so the error and the caller's place agree.
      EXPECT_EQ(p, 1u) << c.text;
    }
  }
}

TEST(NumberLiterals, TheScannerAndTheConversionAgree) {
  // Digits only, so that the scanner stops where the length given to digitsToNumber ends. The
  // texts lie around both limits: in 16 bits an unchecked 65536 would wrap to 0 and 99999 to
  // 34463.
  for (const char* text : {"0", "1", "65535", "65536", "00000", "000001", "99999", "12345", "070000"}) {
    Script s(text);
    Pos p = 1;
    uint16_t scanned = 0, converted = 0;
    const bool byScanner = s.scanner.number(p, scanned);
    const bool byConversion =
        interp::digitsToNumber(reinterpret_cast<const uint8_t*>(text), std::string(text).size(), converted);
    EXPECT_EQ(byScanner, byConversion) << text;
    if (byScanner) {
      EXPECT_EQ(scanned, converted) << text;
    }
  }
}

}  // namespace
