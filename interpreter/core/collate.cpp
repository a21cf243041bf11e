/*
 * Compares and changes the case of zero-terminated Windows-1252 texts without using the locale. A
 * table built at compile time gives each byte three weights, and compare goes through the texts
 * once per weight, so a later weight counts only when the earlier ones tie throughout. lstrcmp and
 * lstrcmpi differ only in whether the case pass runs. The case functions use ranges and exceptions
 * of their own, not the table.
 */
#include "interpreter/core/collate.h"

#include <cstddef>
#include <cstdint>

namespace interp {
namespace {

// Weights of one byte: the primary letter or symbol, the accent, the case.
struct Weight {
  uint16_t primary;
  // 0 for a plain letter, so it sorts before its accented forms when the primaries tie.
  uint8_t accent;
  uint8_t upper;
};

// Letters of Windows-1252 beyond ASCII: byte, base letter, accent rank, upper case?
struct Accented {
  uint8_t byte;
  char base;
  uint8_t accent;
  bool upper;
};
// Both cases of a letter must carry the same accent rank, or lstrcmpi would tell them apart.
constexpr Accented kAccented[] = {
    {0x8A, 'S', 5, true},  {0x9A, 'S', 5, false}, {0x8C, 'O', 8, true},  {0x9C, 'O', 8, false},
    {0x8E, 'Z', 5, true},  {0x9E, 'Z', 5, false}, {0x9F, 'Y', 4, true},  {0xFF, 'Y', 4, false},
    {0x83, 'F', 1, false}, {0xC0, 'A', 1, true},  {0xC1, 'A', 2, true},  {0xC2, 'A', 3, true},
    {0xC3, 'A', 4, true},  {0xC4, 'A', 5, true},  {0xC5, 'A', 6, true},  {0xC6, 'A', 7, true},
    {0xC7, 'C', 1, true},  {0xC8, 'E', 1, true},  {0xC9, 'E', 2, true},  {0xCA, 'E', 3, true},
    {0xCB, 'E', 4, true},  {0xCC, 'I', 1, true},  {0xCD, 'I', 2, true},  {0xCE, 'I', 3, true},
    {0xCF, 'I', 4, true},  {0xD0, 'D', 1, true},  {0xD1, 'N', 1, true},  {0xD2, 'O', 1, true},
    {0xD3, 'O', 2, true},  {0xD4, 'O', 3, true},  {0xD5, 'O', 4, true},  {0xD6, 'O', 5, true},
    {0xD8, 'O', 6, true},  {0xD9, 'U', 1, true},  {0xDA, 'U', 2, true},  {0xDB, 'U', 3, true},
    {0xDC, 'U', 4, true},  {0xDD, 'Y', 1, true},  {0xDF, 'S', 6, false}, {0xE0, 'A', 1, false},
    {0xE1, 'A', 2, false}, {0xE2, 'A', 3, false}, {0xE3, 'A', 4, false}, {0xE4, 'A', 5, false},
    {0xE5, 'A', 6, false}, {0xE6, 'A', 7, false}, {0xE7, 'C', 1, false}, {0xE8, 'E', 1, false},
    {0xE9, 'E', 2, false}, {0xEA, 'E', 3, false}, {0xEB, 'E', 4, false}, {0xEC, 'I', 1, false},
    {0xED, 'I', 2, false}, {0xEE, 'I', 3, false}, {0xEF, 'I', 4, false}, {0xF0, 'D', 1, false},
    {0xF1, 'N', 1, false}, {0xF2, 'O', 1, false}, {0xF3, 'O', 2, false}, {0xF4, 'O', 3, false},
    {0xF5, 'O', 4, false}, {0xF6, 'O', 5, false}, {0xF8, 'O', 6, false}, {0xF9, 'U', 1, false},
    {0xFA, 'U', 2, false}, {0xFB, 'U', 3, false}, {0xFC, 'U', 4, false}, {0xFD, 'Y', 1, false},
};

// Primary order: controls, blanks and symbols (in code order), digits, letters,
// then the letters that sort after Z (thorn).
constexpr uint16_t kSymbolBase = 0x100;
constexpr uint16_t kDigitBase = 0x400;
// Above the digits, which end at 0x409, and these in turn lie above the symbols, which end at
// 0x1FF.
constexpr uint16_t kLetterBase = 0x500;

// Filled from the general to the particular: later assignments overwrite earlier ones, so the
// order of the steps matters. No two bytes end up with all three weights alike, hence lstrcmp
// gives 0 only for identical texts.
struct WeightTable {
  Weight w[256];
  constexpr WeightTable() : w() {
    for (int c = 0; c < 256; ++c) w[c] = {static_cast<uint16_t>(kSymbolBase + c), 0, 0};
    for (int c = 0; c < 32; ++c) w[c] = {static_cast<uint16_t>(c), 0, 0};
    for (int c = '0'; c <= '9'; ++c) w[c] = {static_cast<uint16_t>(kDigitBase + c - '0'), 0, 0};
    w[0xB9] = {kDigitBase + 1, 1, 0};  // superscript digits after their digit
    w[0xB2] = {kDigitBase + 2, 1, 0};
    w[0xB3] = {kDigitBase + 3, 1, 0};
    for (int c = 'A'; c <= 'Z'; ++c) {
      // Letters lie two apart, A at 0x500, B at 0x502 and Z at 0x532; both cases share the primary
      // and differ in upper.
      w[c] = {static_cast<uint16_t>(kLetterBase + (c - 'A') * 2), 0, 1};
      w[c + 32] = {static_cast<uint16_t>(kLetterBase + (c - 'A') * 2), 0, 0};
    }
    for (const Accented& a : kAccented)
      w[a.byte] = {static_cast<uint16_t>(kLetterBase + (a.base - 'A') * 2), a.accent, static_cast<uint8_t>(a.upper)};
    w[0xDE] = {kLetterBase + 26 * 2, 0, 1};  // thorn after Z
    w[0xFE] = {kLetterBase + 26 * 2, 0, 0};
  }
};
constexpr WeightTable kWeights;

// Only the sign of the result has meaning; its size is a difference of weights. Both texts must
// end in a zero byte.
int compare(const char* a, const char* b, bool withCase) {
  // Unsigned, since bytes from 0x80 up would otherwise be negative table indexes where char is
  // signed.
  const auto* x = reinterpret_cast<const unsigned char*>(a);
  const auto* y = reinterpret_cast<const unsigned char*>(b);
  // Level 1: letters and symbols; a prefix sorts first.
  size_t i = 0;
  for (;; ++i) {
    // Reached at the end of either text. If both end here, i is their common length, which bounds
    // the later passes.
    if (!x[i] || !y[i]) {
      if (x[i] != y[i]) return x[i] ? 1 : -1;
      break;
    }
    int d = kWeights.w[x[i]].primary - kWeights.w[y[i]].primary;
    if (d) return d;
  }
  // Same length and letters: accents, then case.
  for (size_t k = 0; k < i; ++k) {
    // Runs only after all primaries tie: "role" sorts before "rôle" (0 against 3), yet "rôle"
    // sorts before "roles", because the prefix rule has already decided.
    int d = kWeights.w[x[k]].accent - kWeights.w[y[k]].accent;
    if (d) return d;
  }
  if (withCase)
    for (size_t k = 0; k < i; ++k) {
      // Lower case has 0 and upper case 1, so "a" sorts before "A".
      int d = kWeights.w[x[k]].upper - kWeights.w[y[k]].upper;
      if (d) return d;
    }
  return 0;
}

}  // namespace

int lstrcmp(const char* a, const char* b) { return compare(a, b, true); }
int lstrcmpi(const char* a, const char* b) { return compare(a, b, false); }

unsigned char ansiUpper(unsigned char c) {
  if (c >= 'a' && c <= 'z') return static_cast<unsigned char>(c - 32);
  // 0xF7 is the division sign; subtracting 32 would make it the multiplication sign. 0xFF is left
  // to the switch, as 32 less would give 0xDF, the sharp s.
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
  // Stops at 0xDE because 0xDF, the sharp s, is already a small letter; 0xD7 is the multiplication
  // sign.
  if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return static_cast<unsigned char>(c + 32);
  switch (c) {
    case 0x8A: return 0x9A;
    case 0x8C: return 0x9C;
    case 0x8E: return 0x9E;
    case 0x9F: return 0xFF;
    default: return c;
  }
}

// Changes the buffer in place, byte for byte, up to the first zero, so the length stays the same
// and the text must be writable.
void AnsiUpper(char* text) {
  for (; *text; ++text) *text = static_cast<char>(ansiUpper(static_cast<unsigned char>(*text)));
}

void AnsiLower(char* text) {
  for (; *text; ++text) *text = static_cast<char>(ansiLower(static_cast<unsigned char>(*text)));
}

}  // namespace interp
