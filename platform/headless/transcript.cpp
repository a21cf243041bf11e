/*
 * Escapes text for the transcript and writes finished lines to a named file, to standard output or
 * nowhere. The constructor settles which of these holds; line() then returns early when there is
 * no stream or once fail() has run. Each line is flushed at once, so a write error shows at the
 * line that met it.
 */
#include "platform/headless/transcript.h"

#include <cerrno>
#include <cstring>

#include "base/cp1252.h"

namespace platform::headless {

std::string quote(std::string_view cp1252) {
  std::string utf8 = base::cp1252ToUtf8(cp1252);
  std::string out = "\"";
  // The unsigned type keeps UTF-8 bytes from 0x80 up out of the control test below; as negative
  // chars they would be escaped.
  for (unsigned char c : utf8) {
    switch (c) {
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      default:
        if (c < 0x20 || c == 0x7F) {
          static const char* hex = "0123456789ABCDEF";
          out += "\\x";
          out += hex[c >> 4];
          out += hex[c & 15];
        } else {
          out += static_cast<char>(c);
        }
    }
  }
  out += '"';
  return out;
}

Transcript::Transcript(const std::string& path) : path_(path) {
  if (path == "-") out_ = stdout;
  else if (!path.empty()) {
    out_ = std::fopen(path.c_str(), "w");
    // Stays false for standard output, which the destructor flushes but must not close.
    own_ = out_ != nullptr;
    if (!out_) fail();
  }
}

void Transcript::fail() {
  if (!failed_) std::fprintf(stderr, "tavix: cannot write the transcript %s: %s\n", path_.c_str(), std::strerror(errno));
  failed_ = true;
}

Transcript::~Transcript() {
  if (own_) std::fclose(out_);
  else if (out_) std::fflush(out_);
}

void Transcript::line(const std::string& text) {
  if (!out_ || failed_) return;
  if (std::fputs(text.c_str(), out_) < 0 || std::fputc('\n', out_) == EOF || std::fflush(out_) != 0) fail();
}

}  // namespace platform::headless
