// Each kind of operation, how it is read and how it is run, then the table.
#include "interpreter/core/operand_kinds.h"

#include "base/collate.h"
#include "interpreter/core/reader.h"

namespace interp {
namespace {

// METRIC coordinates: millimetres of the physical display to pixels, with a
// 32-bit product; at or beyond the display's size, exactly its pixel count.
uint16_t toPixels(uint16_t v, uint16_t mm, uint16_t pixels) {
  if (v >= mm) return pixels;
  return static_cast<uint16_t>(static_cast<uint32_t>(v) * pixels / mm);
}

}  // namespace

namespace kinds {

// --- punctuation: the byte itself, no blanks skipped first ---

bool readOpen(Reader& r, const SyntaxOp&, Pos& p, Operand&) { return r.scanner().expect(p, '('); }
bool readClose(Reader& r, const SyntaxOp&, Pos& p, Operand&) { return r.scanner().expect(p, ')'); }
bool readComma(Reader& r, const SyntaxOp&, Pos& p, Operand&) { return r.scanner().expect(p, ','); }

// --- NUM: a number literal, or else a numeric variable's value ---

bool readNum(Reader& r, const SyntaxOp&, Pos& p, Operand& o) { return r.number(p, o.number[0]); }
Evaluated valueNum(const Operand& o, Arg& a, Evaluation&) {
  a.number = o.number[0].value();
  return Evaluated::Done;
}

// --- POINT: x, y ---

bool readPoint(Reader& r, const SyntaxOp&, Pos& p, Operand& o) {
  Scanner& s = r.scanner();
  return r.number(p, o.number[0]) && s.skipBlanks(p) && s.expect(p, ',') && s.skipBlanks(p) &&
         r.number(p, o.number[1]);
}
Evaluated valuePoint(const Operand& o, Arg& a, Evaluation& e) {
  a.point = toDevicePoint(o.number[0].value(), o.number[1].value(), e.metric, e.caps);
  return Evaluated::Done;
}

// --- COLOR: r, g, b, each at most 255 as read, and again as run ---

bool readColor(Reader& r, const SyntaxOp&, Pos& p, Operand& o) {
  Scanner& s = r.scanner();
  for (int i = 0; i < 3; ++i) {
    if (i > 0 && !(s.skipBlanks(p) && s.expect(p, ',') && s.skipBlanks(p))) return false;
    if (!r.number(p, o.number[i])) return false;
    if (o.number[i].current() > 255) return s.fail(Msg::ColorTooLarge, o.number[i].pos);
  }
  return true;
}
Evaluated valueColor(const Operand& o, Arg& a, Evaluation& e) {
  uint32_t rgb[3];
  for (int i = 0; i < 3; ++i) {
    rgb[i] = o.number[i].value();
    if (rgb[i] > 255) {
      e.failure = {Msg::ColorTooLarge, o.number[i].pos};
      return Evaluated::Failed;
    }
  }
  a.color = rgb[0] | (rgb[1] << 8) | (rgb[2] << 16);
  return Evaluated::Done;
}

// --- STR: a string literal, or else a string variable's text ---

bool readStr(Reader& r, const SyntaxOp&, Pos& p, Operand& o) { return r.text(p, o.text); }
Evaluated valueStr(const Operand& o, Arg& a, Evaluation& e) {
  if (o.text.literal) {
    a.text = {o.text.literal, o.text.length};
    return Evaluated::Done;
  }
  StringVariable& v = *o.text.variable;
  if (!e.vars.revive(v)) return Evaluated::ReadText;
  a.text = {v.text(), v.length()};
  return Evaluated::Done;
}

// --- NUMVAR: a numeric variable, made if new ---

bool readNumVar(Reader& r, const SyntaxOp&, Pos& p, Operand& o) { return r.numericVariable(p, o.numeric); }
Evaluated valueNumVar(const Operand& o, Arg& a, Evaluation&) {
  a.numeric = o.numeric;
  return Evaluated::Done;
}

// --- STRVAR: a string variable, made empty if new ---

bool readStrVar(Reader& r, const SyntaxOp&, Pos& p, Operand& o) { return r.stringVariable(p, o.string); }
Evaluated valueStrVar(const Operand& o, Arg& a, Evaluation& e) {
  if (!e.vars.revive(*o.string)) return Evaluated::ReadText;
  a.string = StringVar(e.vars, *o.string);
  return Evaluated::Done;
}

// --- LABEL: a label defined somewhere in the script ---

bool readLabel(Reader& r, const SyntaxOp&, Pos& p, Operand& o) { return r.label(p, o); }

// --- NUMREL, STRREL: a relation ---

bool readRelation(Reader& r, const SyntaxOp&, Pos& p, Operand& o) {
  Relation rel;
  if (!r.scanner().relation(p, rel)) return false;
  o.constant = static_cast<uint16_t>(rel);
  return true;
}

// --- KEYWORD: one of the operation's list ---

bool readKeyword(Reader& r, const SyntaxOp& op, Pos& p, Operand& o) {
  return r.scanner().keyword(p, op.keywords, o.constant);
}

// --- PRESET: the operation's constant; nothing is read ---

bool readPreset(Reader&, const SyntaxOp& op, Pos&, Operand& o) {
  o.constant = op.preset;
  return true;
}

// Keywords, presets, relations and labels run as the constant read.
Evaluated valueConstant(const Operand& o, Arg& a, Evaluation&) {
  a.number = o.constant;
  return Evaluated::Done;
}

}  // namespace kinds

Evaluated evaluate(const Operands& operands, ArgBlock& block, Evaluation& e) {
  int n = 0;
  for (const Operand& o : operands) {
    const Evaluated v = operandKind(o.op).value(o, block.arg[n++], e);
    if (v != Evaluated::Done) return v;
  }
  block.count = n;
  return Evaluated::Done;
}

Point toDevicePoint(uint16_t x, uint16_t y, bool metric, const platform::ScreenCaps& caps) {
  if (!metric) return {x, y};
  return {toPixels(x, caps.horzSize, caps.horzRes), toPixels(y, caps.vertSize, caps.vertRes)};
}

bool compareTexts(Relation rel, const char* a, const char* b) { return relationHolds(rel, base::lstrcmp(a, b)); }

}  // namespace interp
