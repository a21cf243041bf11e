#pragma once
// Syntax programs: the operations that describe a command's arguments, in
// order. The reader interprets one program against the script text into the
// operands of a record; no reading code is written per command. What each
// operation is (what it reads, what it appends, the messages it can give,
// what it hands a handler) is its descriptor in operand_kinds.h.
#include <cstddef>
#include <cstdint>
#include <initializer_list>

#include "interpreter/core/command_context.h"
#include "interpreter/core/scanner.h"

namespace interp {

// The operations, in the order of their codes.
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
inline constexpr size_t kOpCount = static_cast<size_t>(Op::StrRel) + 1;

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
