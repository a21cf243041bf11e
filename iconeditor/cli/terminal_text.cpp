#include "iconeditor/cli/terminal_text.h"

namespace icon::cli {

namespace {

void appendHex(std::string& out, unsigned char byte) {
  static constexpr char kDigits[] = "0123456789abcdef";
  out += "\\x";
  out += kDigits[byte >> 4];
  out += kDigits[byte & 0x0F];
}

// The length of the UTF-8 sequence starting at bytes[i]; 0 when there is
// none. C1 controls (U+0080..U+009F, C2 80..C2 9F) count as none: a
// terminal may take them for the start of a sequence.
size_t printableSequence(std::string_view bytes, size_t i) {
  const auto c = static_cast<unsigned char>(bytes[i]);
  size_t len = c >= 0xC2 && c <= 0xDF ? 2 : c >= 0xE0 && c <= 0xEF ? 3 : c >= 0xF0 && c <= 0xF4 ? 4 : 0;
  if (len == 0 || i + len > bytes.size()) return 0;
  for (size_t k = 1; k < len; ++k) {
    if ((static_cast<unsigned char>(bytes[i + k]) & 0xC0) != 0x80) return 0;
  }
  const auto c1 = static_cast<unsigned char>(bytes[i + 1]);
  if (c == 0xC2 && c1 < 0xA0) return 0;                    // C1 controls
  if ((c == 0xE0 && c1 < 0xA0) || (c == 0xF0 && c1 < 0x90)) return 0;  // overlong
  if ((c == 0xED && c1 >= 0xA0) || (c == 0xF4 && c1 >= 0x90)) return 0;  // surrogates, past U+10FFFF
  return len;
}

}  // namespace

std::string EscapedForTerminal(std::string_view bytes) {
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

}  // namespace icon::cli
