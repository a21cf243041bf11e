#pragma once
// The scanner: small operations on the script buffer, each taking a position
// and either moving it past what it consumed or failing with an error text
// and position. A scanner is made for one reading and keeps that reading's
// failure, which the reading hands back as its result. Nothing is tokenised
// or copied; the one change to the buffer is the closing quote of a literal
// becoming a zero byte.
#include <cstddef>
#include <cstdint>

#include "interpreter/core/failure.h"
#include "interpreter/core/keyword_list.h"
#include "interpreter/core/messages.h"
#include "interpreter/core/numbers.h"
#include "interpreter/core/script_buffer.h"

namespace interp {

// Character classes (only ASCII letters have case).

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

// A name as the lookups compare it, packed into one word: its first kChars
// characters, case-folded, and in the top byte its length (255 for any
// longer). Names of at most kChars characters are the same exactly when
// their words are; longer ones also compare the rest of their characters.
// So most table entries are passed over on one comparison, and the script's
// name is read once however many entries are tried.
struct NameKey {
  static constexpr uint32_t kChars = 7;
  // Clearing bit 5 of each character folds a..z onto A..Z and keeps digits
  // and "_" apart from letters and from 0; done once for the whole word.
  static constexpr uint64_t kFold = 0x00DFDFDFDFDFDFDF;
  uint64_t packed = 0;
  uint32_t length = 0;  // the name ends at its position + length

  constexpr bool isShort() const { return length <= kChars; }
  constexpr void add(uint8_t c) { packed = (packed << 8) | c; }  // name characters are never 0
  constexpr NameKey closed(uint32_t n) {
    length = n;
    packed = (packed & kFold) | static_cast<uint64_t>(n < 255 ? n : 255) << 56;
    return *this;
  }
};

// The key of a table's name, written in capitals.
constexpr NameKey keyOf(const char* capitals) {
  NameKey k;
  uint32_t n = 0;
  for (; capitals[n]; ++n)
    if (n < NameKey::kChars) k.add(static_cast<uint8_t>(capitals[n]));
  return k.closed(n);
}

// A keyword list entry as the scanner searches it: the keyword and its key.
// Lists are written as before, {"NAME", value} and an empty name at the end.
struct KeywordEntry {
  Keyword keyword;
  uint64_t key;  // NameKey::packed; 0 only for the empty name that ends the list
  constexpr KeywordEntry(const char* name, uint16_t value) : keyword{name, value}, key(keyOf(name).packed) {}
};

// Relations, numeric and string alike.
enum class Relation : uint8_t { Equal, Greater, GreaterEqual, Less, LessEqual, NotEqual };

class Scanner {
 public:
  // What the slow paths return for a failure (no buffer is this long).
  static constexpr Pos kFailed = ~Pos{0};

  // A reading of `script` whose failure goes to `failed`.
  Scanner(ScriptBuffer& script, Failure& failed) : buf_(script.bytes()), script_(&script), failed_(&failed) {}

  uint8_t at(Pos p) const { return buf_[p]; }
  uint8_t* buffer() const { return buf_; }
  ScriptBuffer& script() const { return *script_; }

  bool fail(Msg text, Pos pos, Expected expected = Expected::Nothing, const KeywordEntry* keywords = nullptr) {
    *failed_ = {text, pos, expected, keywords};
    return false;
  }
  const Failure& failure() const { return *failed_; }

  // Blanks and nested comments; fails at an unclosed comment's brace.
  bool skipBlanks(Pos& p) {
    const uint8_t* c = buf_ + p;  // a local pointer: the loop is three instructions a blank
    // A loop, not arithmetic on the class: the branch is predicted, so the
    // next token's position does not wait on this byte's table lookup.
    while (isBlank(*c)) ++c;
    if (*c != '{') {  // comments are the rare case
      p = static_cast<Pos>(c - buf_);
      return true;
    }
    const Pos q = skipBlanksAndComments(static_cast<Pos>(c - buf_));
    if (q == kFailed) return false;
    p = q;
    return true;
  }
  bool skipComment(Pos& p);  // p at "{"
  // No blanks skipped first.
  bool expect(Pos& p, uint8_t c) {
    if (buf_[p] != c) return fail(Msg::SyntaxError, p, expectedOf(c));
    ++p;
    return true;
  }
  bool number(Pos& p, uint16_t& value) {
    const uint8_t *first = buf_ + p, *c = first;
    uint32_t sum = 0;  // read in the one pass that finds the digits' end
    for (; isDigit(*c); ++c) sum = sum * 10 + static_cast<uint32_t>(*c - '0');
    if (c == first) return fail(Msg::SyntaxError, p, Expected::Number);
    if (!isNumber(static_cast<size_t>(c - first), sum)) return fail(Msg::NumberTooLarge, p);
    value = static_cast<uint16_t>(sum);
    p += static_cast<Pos>(c - first);
    return true;
  }
  // A literal's text stays in place, zero-terminated.
  bool stringLiteral(Pos& p, Pos& start, uint16_t& length);
  bool relation(Pos& p, Relation& rel) {
    switch (buf_[p]) {
      case '=': rel = Relation::Equal; p += 1; return true;
      case '>':  // never the last byte, so the next one can be read
        if (buf_[p + 1] == '=') { rel = Relation::GreaterEqual; p += 2; }
        else { rel = Relation::Greater; p += 1; }
        return true;
      case '<':
        if (buf_[p + 1] == '=') { rel = Relation::LessEqual; p += 2; }
        else if (buf_[p + 1] == '>') { rel = Relation::NotEqual; p += 2; }
        else { rel = Relation::Less; p += 1; }
        return true;
      default: return fail(Msg::SyntaxError, p, Expected::Relation);
    }
  }

  // The key of the name at p: the run of name characters there, which may
  // be empty.
  NameKey nameKey(Pos p) const {
    const uint8_t* b = buf_ + p;
    NameKey k;
    uint32_t n = 0;
    for (; isNameChar(b[n]); ++n)
      if (n < NameKey::kChars) k.add(b[n]);
    return k.closed(n);
  }
  Pos skipName(Pos p) const {
    const uint8_t* b = buf_;
    while (isNameChar(b[p])) ++p;
    return p;
  }

  // Whether the name at p (of key `key`) is the one an entry names; the
  // entry's name is a script position or a table's capitals.
  template <typename Name>
  bool isNamed(uint64_t entryKey, Name entryName, NameKey key, Pos p) const {
    return entryKey == key.packed && (key.isShort() || sameTail(entryName, p));
  }
  // The first of `count` entries (each with a key and a name) that names the
  // name at p, searched in order; nullptr when none does.
  template <typename Entry>
  Entry* findName(Entry* entries, size_t count, NameKey key, Pos p) const {
    for (Entry *e = entries, *end = entries + count; e != end; ++e)
      if (isNamed(e->key, e->name, key, p)) return e;
    return nullptr;
  }

  // Keyword lists, tried in order: the entry for the name at p, or nullptr.
  const KeywordEntry* findKeyword(const KeywordEntry* list, NameKey key, Pos p) const {
    for (const KeywordEntry* k = list; k->key; ++k)
      if (isNamed(k->key, k->keyword.name, key, p)) return k;
    return nullptr;
  }
  // The same from p, moving past the name on success, without recording a
  // failure: for trying alternatives.
  bool matchKeyword(Pos& p, const KeywordEntry* list, uint16_t& value) const {
    const NameKey key = nameKey(p);
    const KeywordEntry* k = findKeyword(list, key, p);
    if (!k) return false;
    value = k->keyword.value;
    p += key.length;
    return true;
  }
  bool keyword(Pos& p, const KeywordEntry* list, uint16_t& value) {
    return matchKeyword(p, list, value) || fail(Msg::SyntaxError, p, Expected::Keyword, list);
  }

  // Where a label definition may stand: a name start right after a line end.
  bool mayStartLabel(Pos p) const { return p > 0 && isLineEnd(buf_[p - 1]) && isNameStart(buf_[p]); }
  // A label definition at p: such a start, the name, a colon. On yes, p
  // moves past the colon.
  bool labelDefinition(Pos& p) const {
    if (!mayStartLabel(p)) return false;
    Pos q = skipName(p);
    if (buf_[q] != ':') return false;
    p = q + 1;
    return true;
  }

 private:
  // Slow paths take and return positions by value, so that the callers'
  // positions can live in registers.
  Pos skipBlanksAndComments(Pos p);  // at a "{": the position after them, or kFailed
  // Two names of one key, longer than its characters: whether the rest of
  // them agrees (folded), up to the end of both. Inline, so that the
  // lookups' loops call nothing.
  bool sameTail(Pos a, Pos b) const {
    const uint8_t *x = buf_ + a, *y = buf_ + b;
    for (uint32_t i = NameKey::kChars;; ++i) {
      const uint8_t fx = kNameFold.v[x[i]];
      if (fx != kNameFold.v[y[i]]) return false;
      if (fx == 0) return true;
    }
  }
  bool sameTail(const char* capitals, Pos b) const {
    const uint8_t* y = buf_ + b;
    for (uint32_t i = NameKey::kChars;; ++i) {
      const uint8_t c = static_cast<uint8_t>(capitals[i]);
      if (c != kNameFold.v[y[i]]) return false;
      if (c == 0) return true;
    }
  }

  static constexpr Expected expectedOf(uint8_t c) {
    return c == '(' ? Expected::Open : c == ')' ? Expected::Close : c == ',' ? Expected::Comma : Expected::Equals;
  }

  uint8_t* buf_;
  ScriptBuffer* script_;
  Failure* failed_;
};

}  // namespace interp
