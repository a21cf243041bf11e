/*
 * Reads a command's arguments from the script text into an ArgBlock, led by a table of operations
 * instead of code for each command. runSyntaxProgram steps through the table and hands numbers,
 * strings and points to the small readers above it, which share the interpreter's scanner and
 * variables. Each reader takes the position by reference and returns false on failure, which ends
 * the whole reading. Points are turned into pixels on the way when METRIC is on.
 */
#include "base/collate.h"
#include "interpreter/core/interpreter.h"
#include "interpreter/core/syntax.h"

namespace interp {
namespace {

// METRIC coordinates: millimetres of the physical display to pixels, with a
// 32-bit product; at or beyond the display's size, exactly its pixel count.
uint16_t toPixels(uint16_t v, uint16_t mm, uint16_t pixels) {
  // With 320 mm and 1024 pixels, 160 gives 512 and 320 gives 1024. This test also keeps a size of
  // 0 mm away from the division below.
  if (v >= mm) return pixels;
  return static_cast<uint16_t>(static_cast<uint32_t>(v) * pixels / mm);
}

}  // namespace

bool readNumericOperand(Interpreter& in, Pos& p, uint16_t& value) {
  return in.vars.numericOperand(in.scanner, p, value);
}

bool readStringOperand(Interpreter& in, Pos& p, const char*& text, uint16_t& length) {
  Scanner& s = in.scanner;
  // The first character decides: a quote starts a literal, whose text points straight into the
  // script buffer; anything else must name a string variable.
  if (s.at(p) == '"') {
    Pos start;
    if (!s.stringLiteral(p, start, length)) return false;
    text = reinterpret_cast<const char*>(s.buffer() + start);
    return true;
  }
  uint16_t index;
  if (!in.vars.stringVariable(s, p, index)) return false;
  text = in.vars.text(index);
  length = in.vars.length(index);
  return true;
}

// The caller has skipped the blanks before x. Conversion waits until both numbers are read.
bool readPoint(Interpreter& in, Pos& p, uint16_t& x, uint16_t& y) {
  Scanner& s = in.scanner;
  if (!readNumericOperand(in, p, x) || !s.skipBlanks(p) || !s.expect(p, ',') || !s.skipBlanks(p) ||
      !readNumericOperand(in, p, y))
    return false;
  toDevicePoint(in, x, y);
  return true;
}

void toDevicePoint(const Interpreter& in, uint16_t& x, uint16_t& y) {
  if (in.metric) {
    x = toPixels(x, in.caps.horzSize, in.caps.horzRes);
    y = toPixels(y, in.caps.vertSize, in.caps.vertRes);
  }
}

// Only the sign of the comparison counts, so 7 and 1 both mean greater.
bool compareTexts(Relation rel, const char* a, const char* b) { return relationHolds(rel, base::lstrcmp(a, b)); }

// Operands fill the slots in order while punctuation takes none: ( 5 , "a" ) gives a count of 2.
// On failure args.count stays 0, even if some slots were filled.
bool runSyntaxProgram(Interpreter& in, const SyntaxProgram& program, Pos& p, ArgBlock& args) {
  Scanner& s = in.scanner;
  args.count = 0;
  int count = 0;  // every program fits the block: the command table checks it when compiled
  // No bound is tested; the Call that SyntaxProgram adds at the end stops the loop.
  for (const SyntaxOp* op = program.ops;; ++op) {
    if (!s.skipBlanks(p)) return false;
    Arg& a = args.arg[count];
    switch (op->op) {
      case Op::Open:
        if (!s.expect(p, '(')) return false;
        continue;
      case Op::Close:
        if (!s.expect(p, ')')) return false;
        continue;
      case Op::Comma:
        if (!s.expect(p, ',')) return false;
        continue;
      case Op::Num:
        a = Arg{};
        if (!in.vars.numericOperand(s, p, a.value)) return false;
        break;
      case Op::Point:
        a = Arg{};
        if (!readPoint(in, p, a.value, a.y)) return false;
        break;
      case Op::Color: {
        a = Arg{};
        uint16_t rgb[3];
        for (int i = 0; i < 3; ++i) {
          if (i > 0 && (!s.skipBlanks(p) || !s.expect(p, ',') || !s.skipBlanks(p))) return false;
          // Kept so that the error points at the component that is too large, not past it.
          Pos at = p;
          if (!readNumericOperand(in, p, rgb[i])) return false;
          if (rgb[i] > 255) return s.fail(Msg::ColorTooLarge, at);
        }
        // Red is the lowest byte: 255, 128, 0 gives 0x0080FF.
        a.color = rgb[0] | (rgb[1] << 8) | (static_cast<uint32_t>(rgb[2]) << 16);
        break;
      }
      case Op::Str:
        a = Arg{};
        if (!readStringOperand(in, p, a.text, a.length)) return false;
        break;
      case Op::NumVar:
        a = Arg{};
        if (!in.vars.numericVariable(s, p, a.value)) return false;
        // The handler can write its result through this pointer; a.value holds the variable's
        // index.
        a.number = &in.vars.value(a.value);
        break;
      case Op::Label:
        a = Arg{};
        if (!in.labels.find(s, p, a.value)) return false;
        break;
      case Op::NumRel:
      case Op::StrRel: {
        a = Arg{};
        Relation rel;
        if (!s.relation(p, rel)) return false;
        a.value = static_cast<uint16_t>(rel);
        break;
      }
      case Op::Keyword:
        a = Arg{};
        if (!s.keyword(p, op->keywords, a.value)) return false;
        break;
      // Fills a slot like an operand that was read, so later ones move up by one.
      case Op::Preset:
        a = Arg{};
        a.value = op->preset;
        break;
      case Op::Call:
        args.count = count;
        return true;
      case Op::StrVar:
        a = Arg{};
        if (!in.vars.stringVariable(s, p, a.value)) return false;
        a.text = in.vars.text(a.value);
        a.length = in.vars.length(a.value);
        a.strings = &in.vars;
        break;
    }
    // Reached by break only; the punctuation cases continue past it.
    ++count;
  }
}

}  // namespace interp
