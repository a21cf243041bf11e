#include "interpreter/core/scanner.h"

#include "interpreter/core/numbers.h"

namespace interp {

bool Scanner::skipComment(Pos& p) {
  Pos open = p;
  int depth = 0;
  for (;;) {
    uint8_t c = buf_[p];
    if (c == kEOT) return fail(Msg::UnbalancedComment, open);
    ++p;
    if (c == '{') ++depth;
    else if (c == '}' && --depth == 0) return true;
  }
}

bool Scanner::skipBlanksSlow(Pos& p) {  // at a "{"
  for (;;) {
    uint8_t c = buf_[p];
    if (isBlank(c)) ++p;
    else if (c == '{') {
      if (!skipComment(p)) return false;
    } else return true;
  }
}

bool Scanner::expect(Pos& p, uint8_t c) {
  if (buf_[p] != c) return fail(Msg::SyntaxError, p);
  ++p;
  return true;
}

bool Scanner::number(Pos& p, uint16_t& value) {
  if (!isDigit(buf_[p])) return fail(Msg::SyntaxError, p);
  Pos end = p;
  while (isDigit(buf_[end])) ++end;
  if (!digitsToNumber(buf_ + p, end - p, value)) return fail(Msg::NumberTooLarge, p);
  p = end;
  return true;
}

bool Scanner::stringLiteral(Pos& p, Pos& start, uint16_t& length) {
  if (buf_[p] != '"') return fail(Msg::SyntaxError, p);
  Pos q = p + 1;
  while (buf_[q] != '"' && buf_[q] != 0) {
    if (buf_[q] == kEOT) return fail(Msg::SyntaxError, p);
    ++q;
  }
  start = p + 1;
  length = static_cast<uint16_t>(q - start);
  buf_[q] = 0;
  p = q + 1;
  return true;
}

bool Scanner::relation(Pos& p, Relation& rel) {
  uint8_t c = buf_[p];
  uint8_t next = c == kEOT ? 0 : buf_[p + 1];
  switch (c) {
    case '=': rel = Relation::Equal; p += 1; return true;
    case '>':
      if (next == '=') { rel = Relation::GreaterEqual; p += 2; }
      else { rel = Relation::Greater; p += 1; }
      return true;
    case '<':
      if (next == '=') { rel = Relation::LessEqual; p += 2; }
      else if (next == '>') { rel = Relation::NotEqual; p += 2; }
      else { rel = Relation::Less; p += 1; }
      return true;
    default: return fail(Msg::SyntaxError, p);
  }
}

bool Scanner::labelDefinitionSlow(Pos& p) const {
  Pos q = skipName(p);
  if (buf_[q] != ':') return false;
  p = q + 1;
  return true;
}

bool Scanner::stringVariableName(Pos& p) const {
  Pos q = skipName(p);
  if (buf_[q] != '$') return false;
  p = q + 1;
  return true;
}

bool Scanner::sameStringName(Pos a, Pos b) const {
  for (;;) {
    uint8_t x = buf_[a], y = buf_[b];
    bool nx = isNameChar(x) || x == '$', ny = isNameChar(y) || y == '$';
    if (!nx || !ny) return nx == ny;
    if (foldCase(x) != foldCase(y)) return false;
    if (x == '$') return true;  // both names end with their "$"
    ++a;
    ++b;
  }
}

}  // namespace interp
