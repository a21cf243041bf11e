// The one reader: what a statement reads as (its record's kind and where it
// goes on), or the one failure it gives with its position, handed back as
// the reading's result; reading makes variables in the order the names
// stand and touches nothing else. Then the facts of every operand kind and
// record kind.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "interpreter/core/operand_kinds.h"
#include "interpreter/core/reader.h"

namespace {

using namespace interp;

// A script as start-up makes it, its labels collected.
struct Script {
  ScriptBuffer buffer;
  Labels labels;
  Variables vars;
  explicit Script(const std::string& text) {
    buffer.assign(text);
    Failure failed;
    Scanner s(buffer, failed);
    labels.collect(s);  // as start-up does; a failure there is read again here
  }
  // Position of `word` in the buffer (which starts with a carriage return).
  Pos at(const std::string& word) const {
    const std::string all(reinterpret_cast<const char*>(buffer.bytes()), buffer.size() + 1);
    return all.find(word);
  }
};

struct ReadCase {
  const char* text;       // the statement is read at its first byte
  const char* kind;       // its record's kind, or nullptr when reading fails
  const char* next;       // where it goes on: the text that stands there ("" the end)
  Msg failure;            // when it fails
  const char* failureAt;  // the text the failure points at
};

const ReadCase kReads[] = {
    {"Set I = I + 1\n", "SetAdd", "\n", Msg::None, nullptr},
    {"Set I = 7 Beep\n", "SetCopy", "Beep", Msg::None, nullptr},
    {"Set A$ = \"x\" + B$ Beep\n", "SetText", " Beep", Msg::None, nullptr},
    {"Set I = 1 + 2 + 3\n", "SetAdd", " + 3", Msg::None, nullptr},  // the second "+" begins the next statement
    {"Set I 7\n", nullptr, nullptr, Msg::SyntaxError, "7"},
    {"Set 9 = 1\n", nullptr, nullptr, Msg::SyntaxError, "9 ="},
    {"If 2 < 10 Then Beep\n", "IfLess", "Beep", Msg::None, nullptr},
    {"If \"2\" < \"10\" Then Beep\n", "IfText", "Beep", Msg::None, nullptr},
    {"If A$ = 1 Then Beep\n", nullptr, nullptr, Msg::SyntaxError, "1 Then"},  // neither form: the string form's failure
    {"If 123456 = 1 Then Beep\n", nullptr, nullptr, Msg::SyntaxError, "123456"},
    {"Goto Done\nDone: End\n", "Goto", "Done:", Msg::None, nullptr},
    {"Gosub Nowhere\n", nullptr, nullptr, Msg::LabelNotFound, "Nowhere"},
    {"DrawLine(1, {x} 2, 3, 4) Beep\n", "Command", "Beep", Msg::None, nullptr},
    {"DrawLine(1, 2, 3, 4\n", nullptr, nullptr, Msg::SyntaxError, "\x1a"},  // where ")" was wanted, blanks passed
    {"UsePen(SOLID, 1, 0, 0, 256)\n", nullptr, nullptr, Msg::ColorTooLarge, "256"},
    {"UsePen(SOLIDS, 1, 0, 0, 0)\n", nullptr, nullptr, Msg::SyntaxError, "SOLIDS"},
    {"DrawLines(1, 2, 3, 4)\n", nullptr, nullptr, Msg::SyntaxError, "DrawLines"},
    {"   End Beep\n", "End", " Beep", Msg::None, nullptr},
    {"WaitInput(0)\n", "WaitInput", "\n", Msg::None, nullptr},
    {"SetMouse()\n", "SetMouse", "\n", Msg::None, nullptr},
    {"SetKeyboard(\"a\", Done, 13, Done)\nDone: End\n", "SetKeyboard", "\nDone", Msg::None, nullptr},
    {"SetMenu(\"File\", IGNORE, \"Quit\", Done, ENDPOPUP)\nDone: End\n", "SetMenu", "\nDone", Msg::None, nullptr},
    {"SetMenu(\"Quit\", Done, )\nDone: End\n", nullptr, nullptr, Msg::SyntaxError, ")\nDone"},
    {"FreeVar(A$)\n", "FreeVar", "\x1a", Msg::None, nullptr},  // past the blanks after it
    {"Return\n", "Return", "", Msg::None, nullptr},
    {"{ open\n", nullptr, nullptr, Msg::UnbalancedComment, "{ open"},
    {"}\n", nullptr, nullptr, Msg::SyntaxError, "}"},
    {"", "EndOfText", "", Msg::None, nullptr},
};

TEST(Reader, AStatementReadsAsItsRecordOrItsOneFailure) {
  for (const ReadCase& c : kReads) {
    SCOPED_TRACE(c.text);
    Script script(c.text);
    Failure failed;
    Record r;
    const bool read = Reader(script.buffer, script.labels, script.vars, failed).statement(1, r);
    EXPECT_EQ(read, c.kind != nullptr);
    if (read) {
      EXPECT_STREQ(recordKindName(r.kind), c.kind);
      const std::string after(reinterpret_cast<const char*>(script.buffer.bytes()) + r.next);
      EXPECT_EQ(after.substr(0, std::string(c.next).size()), c.next) << "goes on at " << r.next;
    } else {
      EXPECT_EQ(failed.text, c.failure);
      EXPECT_EQ(failed.at, script.at(c.failureAt));
    }
  }
}

// A failing alternative still makes what it read: IF tries numbers first,
// and A of A$ becomes a numeric variable.
TEST(Reader, VariablesAreMadeInTheOrderTheNamesStand) {
  Script script("If A$ = B$ Then Set C$ = D$ + A$ | Set N = M\n");
  Failure failed;
  Reader reader(script.buffer, script.labels, script.vars, failed);
  Record r;
  ASSERT_TRUE(reader.statement(1, r));
  EXPECT_EQ(r.kind, RecordKind::IfText);
  EXPECT_EQ(script.vars.numericCount(), 1u);  // A, from the numeric attempt
  ASSERT_TRUE(reader.statement(r.next, r));
  EXPECT_EQ(r.kind, RecordKind::SetText);
  ASSERT_TRUE(reader.statement(r.next, r));
  EXPECT_EQ(r.kind, RecordKind::SetCopy);
  EXPECT_EQ(script.vars.stringCount(), 4u);   // A$, B$, C$, D$
  EXPECT_EQ(script.vars.numericCount(), 3u);  // A, N, M
}

// A false IF goes on at the first line end after IF, bytes only.
TEST(Reader, AnIfGoesOnAfterThenOrAtTheLineEnd) {
  Script script("If 1 = 2 Then Set A$ = \"a\nb\" | Beep\nEnd\n");
  Failure failed;
  Record r;
  ASSERT_TRUE(Reader(script.buffer, script.labels, script.vars, failed).statement(1, r));
  EXPECT_EQ(r.kind, RecordKind::IfEqual);
  EXPECT_EQ(r.next, script.at("Set"));
  EXPECT_EQ(r.other, script.at("\nb"));
}

// BUTTON keeps what it read before a failure: those buttons are made.
TEST(Reader, AButtonListKeepsItsEntriesBeforeAFailure) {
  Script script("Button(0,0,10,10,\"a\",L, 0,0,10,10,\"b\",L, 0,0,10,10,\"c\",Nowhere)\nL: End\n");
  Failure failed;
  Record r;
  ASSERT_TRUE(Reader(script.buffer, script.labels, script.vars, failed).statement(1, r));
  EXPECT_EQ(r.kind, RecordKind::Button);
  EXPECT_EQ(r.entries.size(), 2u);
  EXPECT_EQ(r.after.text, Msg::LabelNotFound);
  EXPECT_EQ(r.after.at, script.at("Nowhere"));
}

TEST(OperandKinds, EveryOperationHasItsDescriptor) {
  static_assert(std::size(kOperandKinds) == kOpCount, "a descriptor for each Op");
  for (size_t i = 0; i < kOpCount; ++i) {
    const OperandKind& k = kOperandKinds[i];
    SCOPED_TRACE(k.name);
    EXPECT_EQ(static_cast<size_t>(k.op), i);
    EXPECT_NE(std::string(k.name), "");
    EXPECT_EQ(k.read == nullptr, k.op == Op::Call) << "every operation but the end is read";
    // What reads a value appends an operand, takes slots, runs to a value and is described.
    EXPECT_EQ(k.value != nullptr, k.argSlots > 0);
    EXPECT_EQ(k.value != nullptr, k.reference != nullptr);
    EXPECT_LE(k.argSlots, 3);
    const Msg* m = k.messages;
    while (*m != Msg::None) ++m;
    EXPECT_LT(m - k.messages, static_cast<ptrdiff_t>(std::size(k.messages)));
  }
}

TEST(RecordKinds, EveryKindHasItsNameAndCode) {
  std::set<std::string> names;
  for (size_t i = 0; i < kRecordKindCount; ++i) names.insert(recordKindName(static_cast<RecordKind>(i)));
  EXPECT_EQ(names.size(), kRecordKindCount);
  // The statement loop's table of code is made from the same list and has
  // a static_assert on its size; a kind without its code does not compile.
  EXPECT_STREQ(recordKindName(RecordKind::Stale), "Stale");
  EXPECT_STREQ(recordKindName(ifNumberKind(Relation::LessEqual)), "IfLessEqual");
}

}  // namespace
