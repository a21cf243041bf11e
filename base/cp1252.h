#pragma once
// Text inside the kit is Windows-1252 bytes, as scripts and files hold it;
// the desktop speaks UTF-8. These two functions are the only crossing.
#include <cstddef>
#include <string>
#include <string_view>

namespace base {

// Every byte has a mapping; the five bytes Windows-1252 leaves undefined
// (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to the C1 control of the same value.
std::string cp1252ToUtf8(std::string_view text);

// Characters outside Windows-1252 (and malformed UTF-8) become `missing`.
std::string utf8ToCp1252(std::string_view text, char missing = '?');

// The length of the well-formed UTF-8 sequence at text[at] and its code
// point; 0 when there is none. Overlong forms (C0 AF for "/"), surrogates
// and code points past U+10FFFF are none: a name must never turn into
// another, a path separator least of all.
size_t utf8SequenceLength(std::string_view text, size_t at, char32_t& codePoint);

// The Unicode code point of one Windows-1252 byte.
char32_t cp1252ToUnicode(unsigned char byte);

// The Windows-1252 byte of a code point, or -1 when it has none.
int unicodeToCp1252(char32_t cp);

// Equal without regard to case, over the letters of Windows-1252 (A-Z, the
// accented capitals, S, Z and Y with their marks, OE): how window captions
// are matched.
bool equalIgnoringCase(std::string_view a, std::string_view b);

}  // namespace base
