#pragma once
// Records: what reading one statement gives, and what the statement loop
// runs. A record says what the statement is, where each of its values comes
// from (a literal, or a variable the reading found or made), and where the
// script goes on after it. Values are taken when the record runs, so a
// record stays good however often it runs, as long as the text it was read
// from is unchanged (the statement cache owns that check) and the string
// variables it names are in their table (a record puts one back when it
// runs, as reading its name would).
#include <cstddef>
#include <cstdint>
#include <vector>

#include "interpreter/core/failure.h"
#include "interpreter/core/syntax.h"
#include "interpreter/core/variables.h"

namespace interp {

struct Command;
struct Record;

// A number: a numeric variable's value, or a literal's.
struct NumberSource {
  const uint16_t* at = nullptr;  // the variable's value; the literal's once the record is in its place
  uint16_t literal = 0;
  Pos pos = 0;  // where it stands (the colour's error points there)
  uint16_t value() const { return *at; }     // once pinned
  uint16_t current() const { return at ? *at : literal; }  // while reading
  void pin() {
    if (!at) at = &literal;
  }
};

// A text: a literal's, in place in the script, or a string variable's.
struct TextSource {
  const char* literal = nullptr;  // nullptr: the variable's
  uint16_t length = 0;
  StringVariable* variable = nullptr;
  Pos pos = 0;  // where it stands
};

// What one operation of a syntax program read.
struct Operand {
  Op op = Op::Call;
  Pos at = 0;             // where it stands
  uint16_t constant = 0;  // Keyword's value, Preset's, a relation, a label's index
  Pos label = 0;          // Label: the label's position, where the jump goes
  NumberSource number[3];            // Num: [0]; Point: x, y; Color: r, g, b
  TextSource text;                   // Str
  uint16_t* numeric = nullptr;       // NumVar
  StringVariable* string = nullptr;  // StrVar
};
using Operands = std::vector<Operand>;

// One entry of an event list: a SETMOUSE region (Point, Point, Label,
// NumVar, NumVar), a BUTTON (Point, Point, Str, Label), a SETKEYBOARD pair
// (Str or Num, then Label) or a SETMENU item (Str, then Label unless its
// target is IGNORE).
struct ListEntry {
  Pos at = 0;  // where it begins
  Operands operands;
  bool ignore = false, separator = false, endPopup = false, listEnded = false;  // menu items
  void pin();  // as Record::pin
};

// The kinds of record, each with its code in the statement loop, which is
// made from this list (a kind without its code does not compile).
#define TAVIX_RECORD_KINDS(X)                                                   \
  X(Stale)       /* not read yet, or read from a text that has changed */      \
  X(Label)       /* a label definition: on after its colon */                  \
  X(EndOfText)                                                                  \
  X(End)                                                                        \
  X(SetCopy)     /* SET n = a */                                                \
  X(SetAdd)      /* SET n = a + b, and so on */                                 \
  X(SetSubtract)                                                                \
  X(SetMultiply)                                                                \
  X(SetDivide)                                                                  \
  X(SetText)     /* SET s$ = a, or a + b */                                     \
  X(IfEqual)     /* IF a rel b, numbers: one kind for each relation */        \
  X(IfGreater)                                                                  \
  X(IfGreaterEqual)                                                             \
  X(IfLess)                                                                     \
  X(IfLessEqual)                                                                \
  X(IfNotEqual)                                                                 \
  X(IfText)                                                                     \
  X(Goto)                                                                       \
  X(Gosub)                                                                      \
  X(Return)                                                                     \
  X(FreeVar)                                                                    \
  X(FreeVarAll)                                                                 \
  X(Command)     /* a command of the library, with its handler */              \
  X(WaitInput)                                                                  \
  X(SetMouse)                                                                   \
  X(SetKeyboard)                                                                \
  X(Button)                                                                     \
  X(SetMenu)

enum class RecordKind : uint8_t {
#define TAVIX_RECORD_KIND(kind) kind,
  TAVIX_RECORD_KINDS(TAVIX_RECORD_KIND)
#undef TAVIX_RECORD_KIND
};
#define TAVIX_RECORD_KIND(kind) +1
inline constexpr size_t kRecordKindCount = 0 TAVIX_RECORD_KINDS(TAVIX_RECORD_KIND);
#undef TAVIX_RECORD_KIND
const char* recordKindName(RecordKind kind);

// The numeric IF of a relation (the kinds follow the relations' order).
constexpr RecordKind ifNumberKind(Relation rel) {
  return static_cast<RecordKind>(static_cast<uint8_t>(RecordKind::IfEqual) + static_cast<uint8_t>(rel));
}
static_assert(ifNumberKind(Relation::NotEqual) == RecordKind::IfNotEqual);

// Where a record goes on to, noted the first time the loop follows it: the
// record at that position, and the first one after it that is not a label
// or a GOTO (those only move the position on), with how many statements
// going there counts (1 and those passed).
struct Link {
  Record* first = nullptr;
  Record* far = nullptr;
  uint32_t weight = 0;
};

struct Record {
  // What the loop reads as a record runs comes first: a SET or IF reads
  // these two cache lines and nothing else.
  RecordKind kind = RecordKind::Stale;
  Relation relation = Relation::Equal;  // IF on texts
  bool concatenates = false;            // SET s$ = a + b
  uint16_t* number = nullptr;           // SET's numeric target
  NumberSource a, b;                    // SET's and IF's operands
  Pos next = 0;                         // where the script goes on after it: a jump's target
  Link atNext;
  // IF: the line end a false condition goes to; GOSUB: where RETURN comes
  // back; SET: where its errors point; an event list: where the list begins.
  Pos other = 0;
  Link atOther;

  Pos at = 0;     // where the statement loop meets it
  Pos start = 0;  // its first byte: a handler's, GOSUB's and RETURN's errors point there
  Pos end = 0;    // past its text and the blanks after it
  StringVariable* text = nullptr;  // SET's string target
  TextSource textA, textB;
  const Command* command = nullptr;
  Operands operands;               // a command's, FREEVAR's, a timed WAITINPUT's
  std::vector<ListEntry> entries;  // an event list's
  Failure after;                   // BUTTON: what ended its reading after the entries it read

  // Points each literal at its value, once the record is in its place.
  void pin();
};

}  // namespace interp
