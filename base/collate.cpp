#include "base/collate.h"

#include <cstdint>

namespace base {
namespace {

// One collation element: the letter or symbol, its accent, its case.
struct Element {
  uint16_t primary;
  uint8_t accent;
  uint8_t upper;
};

// What one byte sorts as: one element, or two for the ligatures that sort as
// the two letters they join (AE, OE, SS).
struct ByteWeights {
  Element e[2];
  uint8_t count;
};

// Primary order: controls, then blanks and symbols in code order, digits,
// letters A to Z, and thorn after Z.
constexpr uint16_t kSymbolBase = 0x100;
constexpr uint16_t kDigitBase = 0x400;
constexpr uint16_t kLetterBase = 0x500;
constexpr uint16_t kThorn = kLetterBase + 26;

constexpr uint16_t letter(char base) { return static_cast<uint16_t>(kLetterBase + (base - 'A')); }

// Accents sort after the plain letter; a ligature after every accent of its letters.
constexpr uint8_t kLigature = 12;

// Letters of Windows-1252 beyond ASCII: byte, base letter, accent rank, upper case.
struct Accented {
  uint8_t byte;
  char base;
  uint8_t accent;
  bool upper;
};
constexpr Accented kAccented[] = {
    {0x83, 'F', 1, false}, {0x8A, 'S', 5, true},  {0x9A, 'S', 5, false}, {0x8E, 'Z', 5, true},
    {0x9E, 'Z', 5, false}, {0x9F, 'Y', 4, true},  {0xFF, 'Y', 4, false}, {0xAA, 'A', 10, false},
    {0xBA, 'O', 10, false}, {0xC0, 'A', 1, true}, {0xC1, 'A', 2, true},  {0xC2, 'A', 3, true},
    {0xC3, 'A', 4, true},  {0xC4, 'A', 5, true},  {0xC5, 'A', 6, true},  {0xC7, 'C', 1, true},
    {0xC8, 'E', 1, true},  {0xC9, 'E', 2, true},  {0xCA, 'E', 3, true},  {0xCB, 'E', 4, true},
    {0xCC, 'I', 1, true},  {0xCD, 'I', 2, true},  {0xCE, 'I', 3, true},  {0xCF, 'I', 4, true},
    {0xD0, 'D', 1, true},  {0xD1, 'N', 1, true},  {0xD2, 'O', 1, true},  {0xD3, 'O', 2, true},
    {0xD4, 'O', 3, true},  {0xD5, 'O', 4, true},  {0xD6, 'O', 5, true},  {0xD8, 'O', 6, true},
    {0xD9, 'U', 1, true},  {0xDA, 'U', 2, true},  {0xDB, 'U', 3, true},  {0xDC, 'U', 4, true},
    {0xDD, 'Y', 1, true},  {0xE0, 'A', 1, false}, {0xE1, 'A', 2, false}, {0xE2, 'A', 3, false},
    {0xE3, 'A', 4, false}, {0xE4, 'A', 5, false}, {0xE5, 'A', 6, false}, {0xE7, 'C', 1, false},
    {0xE8, 'E', 1, false}, {0xE9, 'E', 2, false}, {0xEA, 'E', 3, false}, {0xEB, 'E', 4, false},
    {0xEC, 'I', 1, false}, {0xED, 'I', 2, false}, {0xEE, 'I', 3, false}, {0xEF, 'I', 4, false},
    {0xF0, 'D', 1, false}, {0xF1, 'N', 1, false}, {0xF2, 'O', 1, false}, {0xF3, 'O', 2, false},
    {0xF4, 'O', 3, false}, {0xF5, 'O', 4, false}, {0xF6, 'O', 5, false}, {0xF8, 'O', 6, false},
    {0xF9, 'U', 1, false}, {0xFA, 'U', 2, false}, {0xFB, 'U', 3, false}, {0xFC, 'U', 4, false},
    {0xFD, 'Y', 1, false},
};

struct Ligature {
  uint8_t byte;
  char first, second;
  bool upper;
};
constexpr Ligature kLigatures[] = {
    {0xC6, 'A', 'E', true}, {0xE6, 'A', 'E', false}, {0x8C, 'O', 'E', true},
    {0x9C, 'O', 'E', false}, {0xDF, 'S', 'S', false},
};

constexpr ByteWeights one(uint16_t primary, uint8_t accent = 0, bool upper = false) {
  return {{{primary, accent, static_cast<uint8_t>(upper)}, {0, 0, 0}}, 1};
}

struct WeightTable {
  ByteWeights w[256];
  constexpr WeightTable() : w() {
    for (int c = 0; c < 256; ++c) w[c] = one(static_cast<uint16_t>(c < 32 ? c : kSymbolBase + c));
    for (int c = '0'; c <= '9'; ++c) w[c] = one(static_cast<uint16_t>(kDigitBase + c - '0'));
    w[0xB9] = one(kDigitBase + 1, 1);  // superscript digits after their digit
    w[0xB2] = one(kDigitBase + 2, 1);
    w[0xB3] = one(kDigitBase + 3, 1);
    for (char c = 'A'; c <= 'Z'; ++c) {
      w[static_cast<int>(c)] = one(letter(c), 0, true);
      w[c + 32] = one(letter(c));
    }
    for (const Accented& a : kAccented) w[a.byte] = one(letter(a.base), a.accent, a.upper);
    for (const Ligature& l : kLigatures) {
      const uint8_t upper = static_cast<uint8_t>(l.upper);
      w[l.byte] = {{{letter(l.first), kLigature, upper}, {letter(l.second), kLigature, upper}}, 2};
    }
    w[0xDE] = one(kThorn, 0, true);
    w[0xFE] = one(kThorn);
  }
};
constexpr WeightTable kWeights;

// Walks a text element by element.
class Elements {
 public:
  explicit Elements(const char* text) : at_(reinterpret_cast<const unsigned char*>(text)) {}
  bool next(Element& out) {
    if (!*at_) return false;
    const ByteWeights& w = kWeights.w[*at_];
    out = w.e[part_];
    if (++part_ == w.count) {
      part_ = 0;
      ++at_;
    }
    return true;
  }

 private:
  const unsigned char* at_;
  uint8_t part_ = 0;
};

enum class Level { Primary, Accent, Case };

int weightAt(const Element& e, Level level) {
  switch (level) {
    case Level::Primary: return e.primary;
    case Level::Accent: return e.accent;
    case Level::Case: return e.upper;
  }
  return 0;
}

// One level over both texts; a text whose elements run out first sorts first.
int compareLevel(const char* a, const char* b, Level level) {
  Elements x(a), y(b);
  Element ex{}, ey{};
  for (;;) {
    const bool moreX = x.next(ex), moreY = y.next(ey);
    if (!moreX || !moreY) return moreX ? 1 : moreY ? -1 : 0;
    if (int d = weightAt(ex, level) - weightAt(ey, level)) return d;
  }
}

// Letters first over the whole text, then accents, then (for lstrcmp) case.
int compare(const char* a, const char* b, bool withCase) {
  if (int d = compareLevel(a, b, Level::Primary)) return d;
  if (int d = compareLevel(a, b, Level::Accent)) return d;
  return withCase ? compareLevel(a, b, Level::Case) : 0;
}

}  // namespace

int lstrcmp(const char* a, const char* b) { return compare(a, b, true); }
int lstrcmpi(const char* a, const char* b) { return compare(a, b, false); }

unsigned char ansiUpper(unsigned char c) {
  if (c >= 'a' && c <= 'z') return static_cast<unsigned char>(c - 32);
  if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return static_cast<unsigned char>(c - 32);
  switch (c) {
    case 0x9A: return 0x8A;
    case 0x9C: return 0x8C;
    case 0x9E: return 0x8E;
    case 0xFF: return 0x9F;
    default: return c;
  }
}

unsigned char ansiLower(unsigned char c) {
  if (c >= 'A' && c <= 'Z') return static_cast<unsigned char>(c + 32);
  if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return static_cast<unsigned char>(c + 32);
  switch (c) {
    case 0x8A: return 0x9A;
    case 0x8C: return 0x9C;
    case 0x8E: return 0x9E;
    case 0x9F: return 0xFF;
    default: return c;
  }
}

void ansiUpperInPlace(char* text) {
  for (; *text; ++text) *text = static_cast<char>(ansiUpper(static_cast<unsigned char>(*text)));
}

void ansiLowerInPlace(char* text) {
  for (; *text; ++text) *text = static_cast<char>(ansiLower(static_cast<unsigned char>(*text)));
}

}  // namespace base
