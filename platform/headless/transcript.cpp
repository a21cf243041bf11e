/*
 * Writes the record of a run line by line, quotes the texts in it, and keeps its size within a
 * bound. line() tests the bound and closingLine() does not; both end in write(), which counts the
 * bytes, feeds the summary and then the file. Being full and having failed are both lasting: the
 * first stops line(), the second stops output to the file.
 */
#include "platform/headless/transcript.h"

#include <cerrno>
#include <cstring>

#include "base/cp1252.h"
#include "base/program_name.h"

namespace platform::headless {

std::string quote(std::string_view cp1252) { return quoteHost(base::cp1252ToUtf8(cp1252)); }

std::string quoteHost(std::string_view utf8) {
  static const char* hex = "0123456789ABCDEF";
  std::string out = "\"";
  for (size_t i = 0; i < utf8.size(); ++i) {
    const auto c = static_cast<unsigned char>(utf8[i]);
    // A C1 control (U+0080..U+009F, what Windows-1252 leaves undefined): a
    // terminal may obey it as it would ESC.
    if (c == 0xC2 && i + 1 < utf8.size() && (static_cast<unsigned char>(utf8[i + 1]) & 0xE0) == 0x80) {
      const auto code = static_cast<unsigned char>(utf8[++i]);
      out += "\\x";
      out += hex[code >> 4];
      out += hex[code & 15];
      continue;
    }
    switch (c) {
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      default:
        // ESC, 0x1B, becomes \x1B. Bytes from 0x80 up are copied, which keeps multi-byte
        // characters whole.
        if (c < 0x20 || c == 0x7F) {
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

Transcript::Transcript(const std::string& path, uint64_t limitBytes, bool summarize) : path_(path), limit_(limitBytes) {
  // Standard output is borrowed, so own_ stays false and the destructor flushes it without closing
  // it.
  if (path == "-") out_ = stdout;
  else if (!path.empty()) {
    out_ = std::fopen(path.c_str(), "w");
    own_ = out_ != nullptr;
    if (!out_) fail();
  }
  if (!out_) limit_ = 0;  // nothing is written that could grow
  if (path.empty() && summarize) summary_.emplace();
}

void Transcript::fail() {
  if (!failed_)
    std::fprintf(stderr, "%s: cannot write the transcript %s: %s\n", base::programName(), path_.c_str(),
                 std::strerror(errno));
  failed_ = true;
}

Transcript::~Transcript() {
  if (own_) std::fclose(out_);
  else if (out_) std::fflush(out_);
}

void Transcript::line(const std::string& text) {
  if (full_) return;
  // The 1 is for the newline. With a limit of 100 and 90 written, a text of 9 bytes still fits and
  // one of 10 does not.
  if (limit_ != 0 && written_ + text.size() + 1 > limit_) {
    full_ = true;
    std::fprintf(stderr, "%s: the transcript has reached its bound of %llu bytes (TAVIX_TRANSCRIPT_LIMIT); the run ends\n",
                 base::programName(), static_cast<unsigned long long>(limit_));
    // This has to go round the bound, or the transcript could not say why it stops.
    return closingLine("transcript limit: " + std::to_string(limit_) + " bytes reached; ending the run");
  }
  write(text);
}

void Transcript::closingLine(const std::string& text) { write(text); }

void Transcript::write(const std::string& text) {
  written_ += text.size() + 1;
  // Comes before the test for a file, because a summary exists only when there is none.
  if (summary_) summary_->add(text);
  if (!out_ || failed_) return;
  // Flushing after each line brings a write error to light at that line and leaves earlier lines
  // in the file if the run dies.
  if (std::fputs(text.c_str(), out_) < 0 || std::fputc('\n', out_) == EOF || std::fflush(out_) != 0) fail();
}

}  // namespace platform::headless
