#pragma once
// The scanner: small operations on the script buffer, each taking a position
// and either returning the position after what it consumed or failing with
// an error text and position. Nothing is tokenised or copied; the one change
// to the buffer is the closing quote of a literal becoming a zero byte.
#include <cstdint>

#include "interpreter/core/keyword_list.h"
#include "interpreter/core/messages.h"

namespace interp {

using Pos = uint32_t;

// Character classes (only ASCII letters have case).
enum : uint8_t { kCR = 13, kLF = 10, kEOT = 26 };

struct CharClass {
  enum : uint8_t { Blank = 1, LineEnd = 2, Digit = 4, Name = 8, NameStart = 16 };
};

// blank: space, tab, "|", CR, LF; line end: CR, LF, 26; name: letters,
// digits, "_"; name start: a name character that is not a digit.
struct CharClassTable {
  uint8_t v[256];
  constexpr CharClassTable() : v() {
    for (int c = 0; c < 256; ++c) {
      uint8_t k = 0;
      bool digit = c >= '0' && c <= '9';
      bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
      if (c == ' ' || c == '\t' || c == '|' || c == 13 || c == 10) k |= CharClass::Blank;
      if (c == 13 || c == 10 || c == 26) k |= CharClass::LineEnd;
      if (digit) k |= CharClass::Digit;
      if (digit || letter || c == '_') k |= CharClass::Name;
      if (letter || c == '_') k |= CharClass::NameStart;
      v[c] = k;
    }
  }
};
inline constexpr CharClassTable kCharClass;

inline bool isBlank(uint8_t c) { return kCharClass.v[c] & CharClass::Blank; }
inline bool isLineEnd(uint8_t c) { return kCharClass.v[c] & CharClass::LineEnd; }
inline bool isDigit(uint8_t c) { return kCharClass.v[c] & CharClass::Digit; }
inline bool isNameChar(uint8_t c) { return kCharClass.v[c] & CharClass::Name; }
inline bool isNameStart(uint8_t c) { return kCharClass.v[c] & CharClass::NameStart; }
constexpr uint8_t foldCase(uint8_t c) { return (c >= 'a' && c <= 'z') ? static_cast<uint8_t>(c - 32) : c; }

// Folded name characters, 0 for every byte that ends a name: one lookup both
// folds and tests, which keeps name comparison cheap.
struct NameFoldTable {
  uint8_t v[256];
  constexpr NameFoldTable() : v() {
    for (int c = 0; c < 256; ++c) v[c] = (kCharClass.v[c] & CharClass::Name) ? foldCase(static_cast<uint8_t>(c)) : 0;
  }
};
inline constexpr NameFoldTable kNameFold;

// The error record: one text and one script position.
struct ErrorRecord {
  Msg text = Msg::None;
  Pos pos = 0;
};

// Relations, numeric and string alike.
enum class Relation : uint8_t { Equal, Greater, GreaterEqual, Less, LessEqual, NotEqual };

class Scanner {
 public:
  // The buffer holds a carriage return, the script, and the end-of-text mark.
  Scanner(uint8_t* buffer, uint32_t size, ErrorRecord& error) : buf_(buffer), size_(size), err_(&error) {}
  void attach(uint8_t* buffer, uint32_t size) {
    buf_ = buffer;
    size_ = size;
  }

  uint8_t at(Pos p) const { return buf_[p]; }
  uint8_t* buffer() const { return buf_; }
  uint32_t size() const { return size_; }

  bool fail(Msg text, Pos pos) {
    err_->text = text;
    err_->pos = pos;
    return false;
  }

  // Blanks and nested comments; fails at an unclosed comment's brace.
  bool skipBlanks(Pos& p) {
    const uint8_t* b = buf_;  // locals, so the loop keeps them in registers
    Pos q = p;
    while (isBlank(b[q])) ++q;
    p = q;
    if (b[q] != '{') return true;  // comments are the rare case
    return skipBlanksSlow(p);
  }
  bool skipComment(Pos& p);  // p at "{"
  bool expect(Pos& p, uint8_t c);  // no blanks skipped first
  bool number(Pos& p, uint16_t& value);
  // A literal's text stays in place, zero-terminated.
  bool stringLiteral(Pos& p, Pos& start, uint16_t& length);
  bool keyword(Pos& p, const Keyword* list, uint16_t& value) {
    return matchKeyword(p, list, value) || fail(Msg::SyntaxError, p);
  }
  // The same without recording a failure: for trying alternatives.
  bool matchKeyword(Pos& p, const Keyword* list, uint16_t& value) const {
    const uint8_t* b = buf_ + p;
    const uint8_t first = kNameFold.v[b[0]];
    if (!first) return false;
    for (const Keyword* k = list; k->name[0]; ++k) {
      if (static_cast<uint8_t>(k->name[0]) != first) continue;  // most entries end here
      const char* n = k->name + 1;
      uint32_t i = 1;
      while (*n && kNameFold.v[b[i]] == static_cast<uint8_t>(*n)) {
        ++n;
        ++i;
      }
      if (*n == 0 && !isNameChar(b[i])) {
        value = k->value;
        p += i;
        return true;
      }
    }
    return false;
  }
  bool relation(Pos& p, Relation& rel);

  // A label definition at p: a name start right after a line end, the name,
  // a colon. On yes, p moves past the colon.
  bool labelDefinition(Pos& p) const {
    if (p == 0 || !isLineEnd(buf_[p - 1]) || !isNameStart(buf_[p])) return false;
    return labelDefinitionSlow(p);
  }
  Pos skipName(Pos p) const {
    const uint8_t* b = buf_;
    while (isNameChar(b[p])) ++p;
    return p;
  }
  // A run of name characters followed by "$": yes, with p after the "$".
  bool stringVariableName(Pos& p) const;
  // Names compared in place, case-folded; each ends at its first non-name
  // character. The string form counts "$" as a name character.
  bool sameName(Pos a, Pos b) const { return nameLength(a, b) != 0; }  // names are never empty here
  // The length of the name at b when it equals the one at a, else 0.
  uint32_t nameLength(Pos a, Pos b) const {
    const uint8_t *x = buf_ + a, *y = buf_ + b;
    for (uint32_t n = 0;; ++n) {
      uint8_t fx = kNameFold.v[x[n]], fy = kNameFold.v[y[n]];
      if (fx != fy) return 0;
      if (fx == 0) return n;  // both names ended together
    }
  }
  bool sameStringName(Pos a, Pos b) const;

 private:
  bool skipBlanksSlow(Pos& p);
  bool labelDefinitionSlow(Pos& p) const;

  uint8_t* buf_;
  uint32_t size_;
  ErrorRecord* err_;
};

}  // namespace interp
