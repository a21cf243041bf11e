/*
 * Cuts a file's bytes at the first zero byte, then copies them one by one while rewriting line
 * ends.
 */
#include "tools/transfer/clipboard_text.h"

namespace tools::transfer {

std::string clipboardTextOfFile(std::string_view fileBytes) {
  const std::string_view text = upToZero(fileBytes);
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\r') {
      out += text[i];
    } else {
      out += '\n';
      // Skips the LF of a pair, so "A\r\nB" gives one line feed, not two.
      if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
    }
  }
  return out;
}

// Without a zero byte find gives npos, and substr returns the whole text.
std::string_view upToZero(std::string_view text) { return text.substr(0, text.find('\0')); }

}  // namespace tools::transfer
