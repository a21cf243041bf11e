/*
 * Converts between Windows-1252 bytes and UTF-8 one character at a time, with a Unicode code point
 * as the middle step. Outgoing bytes are mapped to code points and then encoded; incoming
 * sequences are validated and decoded before a byte is looked up for them. One table serves both
 * directions, so changing an entry changes both.
 */
#include "base/cp1252.h"

#include <algorithm>

namespace base {
namespace {

// 0x80..0x9F; the rest of the code page is Latin-1.
constexpr char16_t kHighControls[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// The branch sets the sequence length, the lead byte takes the top bits and each later byte six
// more: 0x20AC gives E2 82 AC.
void appendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

// In the accented block a capital lies 32 below its small letter; 0xD7 is the multiplication sign
// there and must stay as it is.
unsigned char smallLetter(unsigned char c) {
  if (c >= 'A' && c <= 'Z') return static_cast<unsigned char>(c + 32);
  if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return static_cast<unsigned char>(c + 32);
  switch (c) {
    case 0x8A: return 0x9A;  // S caron
    case 0x8C: return 0x9C;  // OE
    case 0x8E: return 0x9E;  // Z caron
    case 0x9F: return 0xFF;  // Y diaeresis
    default: return c;
  }
}

}  // namespace

bool equalIgnoringCase(std::string_view a, std::string_view b) {
  // The sizes go first because std::equal gets only the start of b and would read past a shorter
  // one.
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return smallLetter(static_cast<unsigned char>(x)) == smallLetter(static_cast<unsigned char>(y));
         });
}

char32_t cp1252ToUnicode(unsigned char byte) {
  if (byte >= 0x80 && byte < 0xA0) return kHighControls[byte - 0x80];
  return byte;
}

int unicodeToCp1252(char32_t cp) {
  if (cp < 0x80 || (cp >= 0xA0 && cp < 0x100)) return static_cast<int>(cp);
  // Code points 0x80 to 0x9F also come here: 0x81 is in the table and keeps its value, 0x80 is not
  // and gives -1.
  for (int i = 0; i < 32; ++i)
    if (kHighControls[i] == cp) return 0x80 + i;
  return -1;
}

std::string cp1252ToUtf8(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (unsigned char c : text) appendUtf8(out, cp1252ToUnicode(c));
  return out;
}

std::string utf8ToCp1252(std::string_view text, char missing) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size();) {
    char32_t cp;
    const size_t len = utf8SequenceLength(text, i, cp);
    if (len == 0) {  // each byte of a malformed sequence is one missing character
      out += missing;
      ++i;
      continue;
    }
    const int b = unicodeToCp1252(cp);
    out += b < 0 ? missing : static_cast<char>(b);
    i += len;
  }
  return out;
}

// Needs at < text.size(). On a return of 0, cp may be unset or half decoded, so callers test the
// length first.
size_t utf8SequenceLength(std::string_view text, size_t at, char32_t& cp) {
  const auto c = static_cast<unsigned char>(text[at]);
  size_t len;
  char32_t min;
  if (c < 0x80) return cp = c, 1;
  if (c >= 0xC2 && c <= 0xDF) len = 2, cp = c & 0x1F, min = 0x80;
  else if (c >= 0xE0 && c <= 0xEF) len = 3, cp = c & 0x0F, min = 0x800;
  else if (c >= 0xF0 && c <= 0xF4) len = 4, cp = c & 0x07, min = 0x10000;
  else return 0;
  if (at + len > text.size()) return 0;
  for (size_t k = 1; k < len; ++k) {
    const auto cc = static_cast<unsigned char>(text[at + k]);
    if ((cc & 0xC0) != 0x80) return 0;
    cp = (cp << 6) | (cc & 0x3F);
  }
  // The minimum catches overlong forms the lead byte lets through: E0 80 AF decodes to 0x2F, below
  // 0x800.
  if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
  return len;
}

}  // namespace base
