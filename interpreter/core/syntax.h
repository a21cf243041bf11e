#pragma once
// Syntax programs: the operations that describe a command's arguments, in
// order. The engine interprets one program against the script text and
// fills the argument block; no parsing code is written per command.
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "interpreter/core/command_context.h"
#include "interpreter/core/messages.h"
#include "interpreter/core/scanner.h"

namespace interp {

class Interpreter;

// The operations.
enum class Op : uint8_t {
  Open,     // "("
  Close,    // ")"
  Comma,    // ","
  Num,      // a numeric operand
  Point,    // x, y; converted to pixels in METRIC mode
  Color,    // r, g, b, each at most 255
  Str,      // a string operand
  NumVar,   // a numeric variable, created if new
  Label,    // a defined label
  NumRel,   // a relation, compared as numbers
  Keyword,  // one keyword of the operation's list
  Preset,   // the operation's constant, read from no script
  Call,     // ends the program
  StrVar,   // a string variable, created empty if new
  StrRel,   // a relation, compared as texts
};

// One operation with its operand: Keyword's list, Preset's constant. The two
// with an operand are written only through keywordOf and presetOf.
struct SyntaxOp {
  Op op = Op::Call;
  uint16_t preset = 0;
  const KeywordEntry* keywords = nullptr;
  constexpr SyntaxOp() = default;
  constexpr SyntaxOp(Op o) : op(o) {  // implicit: programs are written as lists of operations
    if (o == Op::Keyword || o == Op::Preset) throw "an operation with an operand, written without it";
  }
  constexpr SyntaxOp(Op o, uint16_t p, const KeywordEntry* list) : op(o), preset(p), keywords(list) {}
};
template <size_t N>
constexpr SyntaxOp keywordOf(const KeywordEntry (&list)[N]) {
  return {Op::Keyword, 0, list};
}
constexpr SyntaxOp presetOf(Primitive p) { return {Op::Preset, static_cast<uint16_t>(p), nullptr}; }

// A program as written, with the Call that ends it added.
struct SyntaxProgram {
  static constexpr int kMaxOps = 15;
  SyntaxOp ops[kMaxOps + 1];
  constexpr SyntaxProgram(std::initializer_list<SyntaxOp> written) {
    int n = 0;
    for (const SyntaxOp& o : written) ops[n++] = o;  // too many stops the compiler here
    ops[n] = Op::Call;
  }
};

// One argument. Which fields hold what depends on the operation that wrote it;
// the engine clears the rest. (No member initialisers: an argument block is
// made for every command run, and only the slots a program fills are set.)
// Handlers never read these: they get typed values (command_binding.h).
struct Arg {
  uint16_t value;       // NUM, KEYWORD, PRESET, POINT x, NUMREL/STRREL (Relation), LABEL, NUMVAR, STRVAR (index)
  uint16_t y;           // POINT y
  uint32_t color;       // COLOR: 0x00bbggrr
  const char* text;     // STR, and STRVAR's current text: zero-terminated
  uint16_t length;      // STR, STRVAR: without the zero
  uint16_t* number;     // NUMVAR: the variable's value
  Variables* strings;   // STRVAR: the table its index is in
};

struct ArgBlock {
  static constexpr int kMax = 16;
  Arg arg[kMax];
  int count = 0;

  uint16_t num(int i) const { return arg[i].value; }
  const Arg& operator[](int i) const { return arg[i]; }
};

// A library command's handler as the table calls it: its typed values are
// taken from the block (command_binding.h makes one for each handler).
using Invoke = Msg (*)(CommandContext&, const ArgBlock&);

// The commands the core runs itself, not a handler of the library.
enum class CoreCommand : uint8_t { None, Goto, Gosub, Return, FreeVar, FreeVarAll };

// Runs a program from p; on success leaves p after the arguments and the
// blanks that follow them. Failures set the interpreter's error record.
bool runSyntaxProgram(Interpreter& in, const SyntaxProgram& program, Pos& p, ArgBlock& args);

// Operand readers shared with the statements and the event lists.
bool readNumericOperand(Interpreter& in, Pos& p, uint16_t& value);
bool readStringOperand(Interpreter& in, Pos& p, const char*& text, uint16_t& length);
bool readPoint(Interpreter& in, Pos& p, uint16_t& x, uint16_t& y);
// A point as read to a point as drawn: millimetres to pixels in METRIC mode.
void toDevicePoint(const Interpreter& in, uint16_t& x, uint16_t& y);
// Whether a relation holds between two values that compare as `order`
// (negative, zero, positive): one bit per outcome, looked up, not branched on.
inline bool relationHolds(Relation rel, int order) {
  // Bits: less, equal, greater; by relation in enum order.
  static constexpr uint8_t kHolds[] = {0b010, 0b100, 0b110, 0b001, 0b011, 0b101};
  return (kHolds[static_cast<uint8_t>(rel)] >> ((order > 0) - (order < 0) + 1)) & 1u;
}
inline bool compareNumbers(Relation rel, uint16_t a, uint16_t b) { return relationHolds(rel, a - b); }
bool compareTexts(Relation rel, const char* a, const char* b);

}  // namespace interp
