/*
 * Passes over nested comments and reads string literals in place, closing each with a zero byte.
 */
#include "interpreter/core/scanner.h"

namespace interp {

bool Scanner::skipComment(Pos& p) {
  Pos open = p;
  int depth = 0;
  for (;;) {
    uint8_t c = buf_[p];
    if (c == kEOT) return fail(Msg::UnbalancedComment, open);
    ++p;
    // In `{a{b}c}` depth goes 1, 2, 1, 0, so only the last brace ends the comment.
    if (c == '{') ++depth;
    else if (c == '}' && --depth == 0) return true;
  }
}

Pos Scanner::skipBlanksAndComments(Pos p) {
  for (;;) {
    uint8_t c = buf_[p];
    if (isBlank(c)) ++p;
    else if (c == '{') {
      if (!skipComment(p)) return kFailed;
    } else return p;
  }
}

bool Scanner::stringLiteral(Pos& p, Pos& start, uint16_t& length) {
  if (buf_[p] != '"') return fail(Msg::SyntaxError, p, Expected::Text);
  Pos q = p + 1;
  // A zero byte ends the text too: an earlier reading may have closed this literal, and reading it
  // again must give the same text.
  while (buf_[q] != '"' && buf_[q] != 0) {
    if (buf_[q] == kEOT) return fail(Msg::SyntaxError, p, Expected::LiteralEnd);
    ++q;
  }
  start = p + 1;
  length = static_cast<uint16_t>(q - start);
  if (buf_[q] != 0) script_->closeLiteral(q);
  p = q + 1;
  return true;
}

}  // namespace interp
