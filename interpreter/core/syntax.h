#pragma once
// Syntax programs: byte programs that describe a command's arguments and end
// by naming its handler. The engine interprets one program against the
// script text and fills the argument block; no parsing code is written per
// command.
#include <cstdint>

#include "interpreter/core/messages.h"
#include "interpreter/core/scanner.h"

namespace interp {

class Interpreter;

// The operations, with the codes the programs are written in.
enum Op : uint8_t {
  OPEN = 0,     // "("
  CLOSE = 1,    // ")"
  COMMA = 2,    // ","
  NUM = 3,      // a numeric operand
  POINT = 4,    // x, y; converted to pixels in METRIC mode
  COLOR = 5,    // r, g, b, each at most 255
  STR = 6,      // a string operand
  NUMVAR = 7,   // a numeric variable, created if new
  LABEL = 8,    // a defined label
  NUMREL = 9,   // a relation, compared as numbers
  KEYWORD = 10, // 16-bit keyword-list reference follows
  PRESET = 11,  // 4 constant bytes follow
  CALL = 12,    // 16-bit handler reference follows; ends the program
  STRVAR = 13,  // a string variable, created empty if new
  STRREL = 14,  // a relation, compared as texts
};

// One argument. Which fields hold what depends on the operation that wrote it;
// the engine clears the rest. (No member initialisers: an argument block is
// made for every command run, and only the slots a program fills are set.)
struct Arg {
  uint16_t value;       // NUM, KEYWORD, POINT x, NUMREL/STRREL (Relation), LABEL, NUMVAR, STRVAR (index)
  uint16_t y;           // POINT y
  uint32_t color;       // COLOR: 0x00bbggrr
  const char* text;     // STR, and STRVAR's current text: zero-terminated
  uint16_t length;      // STR, STRVAR: without the zero
  const uint8_t* preset;  // PRESET: the 4 constant bytes
};

struct ArgBlock {
  static constexpr int kMax = 16;
  Arg arg[kMax];
  int count = 0;

  uint16_t num(int i) const { return arg[i].value; }
  const Arg& operator[](int i) const { return arg[i]; }
};

// The result of a handler: Msg::None for success, else its one text.
using Handler = Msg (*)(Interpreter&, ArgBlock&);

// Runs a program from p; on success yields the handler reference (the two
// bytes after CALL) and leaves p after the arguments and the blanks that
// follow them. Failures set the interpreter's error record.
bool runSyntaxProgram(Interpreter& in, const uint8_t* program, Pos& p, ArgBlock& args, uint16_t& handler);

// Operand readers shared with the statements and the event lists.
bool readNumericOperand(Interpreter& in, Pos& p, uint16_t& value);
bool readStringOperand(Interpreter& in, Pos& p, const char*& text, uint16_t& length);
bool readPoint(Interpreter& in, Pos& p, uint16_t& x, uint16_t& y);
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
