#pragma once
// The one table of operand kinds: for each operation a syntax program can
// hold, everything about it in one descriptor. The reader reads operations
// with it, records run them with it, the command table counts slots with it
// and the command reference writes its argument tables and errors from it.
// A new kind is a new Op with its descriptor here (operand_kinds.cpp); the
// table's size is checked against the list of Ops, and nothing switches on
// Op with a default that would take a kind it does not know.
#include <cstddef>
#include <cstdint>

#include "interpreter/core/arguments.h"
#include "interpreter/core/failure.h"
#include "interpreter/core/record.h"
#include "interpreter/core/syntax.h"
#include "platform/platform.h"

namespace interp {

class Reader;

// What running an operand needs: the variables (a string variable out of
// its table is put back), the coordinate mode and the screen.
struct Evaluation {
  Variables& vars;
  bool metric;
  const platform::ScreenCaps& caps;
  Failure failure;  // when it gives Failed
};
enum class Evaluated : uint8_t {
  Done,
  Failed,    // with its failure: the text reading gives the same one
  ReadText,  // a string variable could not come back as reading its name would: read the text instead
};

struct OperandKind {
  Op op;
  const char* name;
  // The 16-bit slots it takes in the argument block (a command's program
  // fills at most kMaxSlots).
  uint8_t argSlots;
  // Whether the script writes it (all but a preset and the program's end).
  bool written;
  // Of an argument of this kind, on the reference page; nullptr for the
  // punctuation and the program's end, which read no value. A keyword's
  // list of names and values follows its text.
  const char* reference;
  // The messages reading it can give, ended by Msg::None (besides
  // "Unbalanced comment markers" from the blanks before every operation).
  Msg messages[5];
  // How it is read: p past it, the operand filled. nullptr for Call, which
  // ends the program.
  bool (*read)(Reader& reader, const SyntaxOp& op, Pos& p, Operand& operand);
  // How it is run: the value its handler is given. nullptr for the kinds
  // that read no value (and append no operand).
  Evaluated (*value)(const Operand& operand, Arg& arg, Evaluation& e);
};
inline constexpr int kMaxSlots = 16;

// How each kind is read and run (operand_kinds.cpp).
namespace kinds {
bool readOpen(Reader& r, const SyntaxOp& op, Pos& p, Operand& o);
bool readClose(Reader& r, const SyntaxOp& op, Pos& p, Operand& o);
bool readComma(Reader& r, const SyntaxOp& op, Pos& p, Operand& o);
bool readNum(Reader& r, const SyntaxOp& op, Pos& p, Operand& o);
bool readPoint(Reader& r, const SyntaxOp& op, Pos& p, Operand& o);
bool readColor(Reader& r, const SyntaxOp& op, Pos& p, Operand& o);
bool readStr(Reader& r, const SyntaxOp& op, Pos& p, Operand& o);
bool readNumVar(Reader& r, const SyntaxOp& op, Pos& p, Operand& o);
bool readLabel(Reader& r, const SyntaxOp& op, Pos& p, Operand& o);
bool readRelation(Reader& r, const SyntaxOp& op, Pos& p, Operand& o);
bool readKeyword(Reader& r, const SyntaxOp& op, Pos& p, Operand& o);
bool readPreset(Reader& r, const SyntaxOp& op, Pos& p, Operand& o);
bool readStrVar(Reader& r, const SyntaxOp& op, Pos& p, Operand& o);
Evaluated valueNum(const Operand& o, Arg& a, Evaluation& e);
Evaluated valuePoint(const Operand& o, Arg& a, Evaluation& e);
Evaluated valueColor(const Operand& o, Arg& a, Evaluation& e);
Evaluated valueStr(const Operand& o, Arg& a, Evaluation& e);
Evaluated valueNumVar(const Operand& o, Arg& a, Evaluation& e);
Evaluated valueStrVar(const Operand& o, Arg& a, Evaluation& e);
Evaluated valueConstant(const Operand& o, Arg& a, Evaluation& e);  // keywords, presets, relations, labels
}  // namespace kinds

// In the order of Op.
inline constexpr OperandKind kOperandKinds[kOpCount] = {
    {Op::Open, "(", 0, true, nullptr, {Msg::SyntaxError}, kinds::readOpen, nullptr},
    {Op::Close, ")", 0, true, nullptr, {Msg::SyntaxError}, kinds::readClose, nullptr},
    {Op::Comma, ",", 0, true, nullptr, {Msg::SyntaxError}, kinds::readComma, nullptr},
    {Op::Num, "number", 1, true, "number, 0 to 65535: digits or a numeric variable",
     {Msg::SyntaxError, Msg::NumberTooLarge, Msg::TooManyNumericVariables}, kinds::readNum, kinds::valueNum},
    {Op::Point, "point", 2, true, "point x, y: pixels, or millimetres in METRIC mode",
     {Msg::SyntaxError, Msg::NumberTooLarge, Msg::TooManyNumericVariables}, kinds::readPoint, kinds::valuePoint},
    {Op::Color, "colour", 2, true, "colour r, g, b, each 0 to 255",
     {Msg::SyntaxError, Msg::NumberTooLarge, Msg::TooManyNumericVariables, Msg::ColorTooLarge}, kinds::readColor,
     kinds::valueColor},
    {Op::Str, "text", 3, true, "text: a literal in double quotes or a string variable",
     {Msg::SyntaxError, Msg::TooManyStringVariables}, kinds::readStr, kinds::valueStr},
    {Op::NumVar, "numeric variable", 1, true, "numeric variable, receives a result",
     {Msg::SyntaxError, Msg::TooManyNumericVariables}, kinds::readNumVar, kinds::valueNumVar},
    {Op::Label, "label", 1, true, "label, defined somewhere in the script", {Msg::LabelNotFound}, kinds::readLabel,
     kinds::valueConstant},
    {Op::NumRel, "relation", 1, true, "relation =, <>, <, <=, >, >= between numbers", {Msg::SyntaxError},
     kinds::readRelation, kinds::valueConstant},
    {Op::Keyword, "keyword", 1, true, "keyword:", {Msg::SyntaxError}, kinds::readKeyword, kinds::valueConstant},
    {Op::Preset, "preset", 1, false, "the command's own constant", {Msg::None}, kinds::readPreset,
     kinds::valueConstant},
    {Op::Call, "end", 0, false, nullptr, {Msg::None}, nullptr, nullptr},
    {Op::StrVar, "string variable", 3, true, "string variable", {Msg::SyntaxError, Msg::TooManyStringVariables},
     kinds::readStrVar, kinds::valueStrVar},
    {Op::StrRel, "relation", 1, true, "relation =, <>, <, <=, >, >= between texts", {Msg::SyntaxError},
     kinds::readRelation, kinds::valueConstant},
};

static_assert([] {
  for (size_t i = 0; i < kOpCount; ++i)
    if (static_cast<size_t>(kOperandKinds[i].op) != i) return false;
  return true;
}(), "one descriptor for each operation, in the order of Op");

inline constexpr const OperandKind& operandKind(Op op) { return kOperandKinds[static_cast<size_t>(op)]; }

// The values of a command's operands, in order, into the block.
Evaluated evaluate(const Operands& operands, ArgBlock& block, Evaluation& e);
// One operand's value.
inline Evaluated value(const Operand& o, Arg& a, Evaluation& e) { return operandKind(o.op).value(o, a, e); }

// A point as read to a point as drawn: millimetres to pixels in METRIC mode.
Point toDevicePoint(uint16_t x, uint16_t y, bool metric, const platform::ScreenCaps& caps);

}  // namespace interp
