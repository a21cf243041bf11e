#pragma once
// The headless transcript: one line for everything a user would see or that
// leaves the program. Texts are written as UTF-8 in double quotes with C
// escapes, so a transcript is stable, greppable and diffable.
//
// A transcript is bounded in bytes: a script that loops through message
// boxes would otherwise fill the disk. Past the bound it takes only the
// lines that end the run.
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

#include "platform/headless/run_summary.h"

namespace platform::headless {

// "text" with \n \r \t \" \\ and \xHH for other control characters (C0, DEL
// and C1, the bytes Windows-1252 leaves undefined); the input is Windows-1252.
std::string quote(std::string_view cp1252);
// The same for a host path, whose bytes are shown as they are (UTF-8).
std::string quoteHost(std::string_view hostPath);

class Transcript {
 public:
  // path "-" is standard output; empty writes nothing, and the lines go to
  // a summary instead when one is to be said. limitBytes 0: no bound.
  explicit Transcript(const std::string& path, uint64_t limitBytes = 0, bool summarize = true);
  ~Transcript();
  Transcript(const Transcript&) = delete;
  Transcript& operator=(const Transcript&) = delete;

  // A line, unless the bound has been reached: the line that would pass it
  // is replaced by one that says so, and the run is then to end.
  void line(const std::string& text);
  // A line of the run's end (its end reason, the window going): written
  // past the bound too.
  void closingLine(const std::string& text);
  // The bound was reached (said once on standard error).
  bool full() const { return full_; }
  // A line could not be written (said once on standard error); none are
  // written after it.
  bool failed() const { return failed_; }
  // What was said, when there is no path to write it to.
  const RunSummary* summary() const { return summary_ ? &*summary_ : nullptr; }

 private:
  void write(const std::string& text);
  void fail();

  std::string path_;
  FILE* out_ = nullptr;
  bool own_ = false;
  bool failed_ = false;
  uint64_t limit_ = 0;
  uint64_t written_ = 0;
  bool full_ = false;
  std::optional<RunSummary> summary_;
};

}  // namespace platform::headless
