#include "base/terminal_text.h"

#include "base/cp1252.h"

namespace base {

namespace {

void appendHex(std::string& out, unsigned char byte) {
  static constexpr char kDigits[] = "0123456789abcdef";
  out += "\\x";
  out += kDigits[byte >> 4];
  out += kDigits[byte & 0x0F];
}

// The length of the UTF-8 sequence starting at bytes[i]; 0 when there is
// none, and for C1 controls (U+0080..U+009F): a terminal may take them for
// the start of a sequence.
size_t printableSequence(std::string_view bytes, size_t i) {
  char32_t cp = 0;
  const size_t len = utf8SequenceLength(bytes, i, cp);
  return cp >= 0x80 && cp < 0xA0 ? 0 : len;
}

}  // namespace

std::string escapedForTerminal(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size());
  for (size_t i = 0; i < bytes.size();) {
    const auto c = static_cast<unsigned char>(bytes[i]);
    if (c >= 0x20 && c < 0x7F) {
      if (c == '\\') out += '\\';
      out += static_cast<char>(c);
      ++i;
    } else if (c == '\t' || c == '\n' || c == '\r') {
      out += '\\';
      out += c == '\t' ? 't' : c == '\n' ? 'n' : 'r';
      ++i;
    } else if (const size_t len = c >= 0x80 ? printableSequence(bytes, i) : 0; len > 0) {
      out.append(bytes.substr(i, len));
      i += len;
    } else {
      appendHex(out, c);
      ++i;
    }
  }
  return out;
}

}  // namespace base
