#pragma once
// The headless transcript: one line for everything a user would see or that
// leaves the program. Texts are written as UTF-8 in double quotes with C
// escapes, so a transcript is stable, greppable and diffable.
#include <cstdio>
#include <string>
#include <string_view>

namespace platform::headless {

// "text" with \n \r \t \" \\ and \xHH for other control bytes; the input is
// Windows-1252.
std::string quote(std::string_view cp1252);

class Transcript {
 public:
  // path "-" is standard output; empty writes nothing.
  explicit Transcript(const std::string& path);
  ~Transcript();
  Transcript(const Transcript&) = delete;
  Transcript& operator=(const Transcript&) = delete;

  void line(const std::string& text);
  // A line could not be written (said once on standard error); none are
  // written after it.
  bool failed() const { return failed_; }

 private:
  void fail();

  std::string path_;
  FILE* out_ = nullptr;
  bool own_ = false;
  bool failed_ = false;
};

}  // namespace platform::headless
