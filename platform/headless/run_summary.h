#pragma once
// What a headless run without a transcript tells its user at the end, on
// standard error: the boxes and dialogs it showed with their answers, how
// many of the other things a user would have seen, why it ended, and how to
// have the whole transcript and a picture. Drawn from the transcript's own
// lines, so it says what the transcript would have said.
#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace platform::headless {

class RunSummary {
 public:
  // A transcript line (one the run would have written).
  void add(std::string_view line);
  // Nothing was shown: the run ended before its window.
  bool empty() const { return !windowShown_; }
  // The summary, each line begun with the program's name or indented; its
  // last line names the document when one is given.
  std::string text(std::string_view program, std::string_view document = {}) const;

 private:
  bool windowShown_ = false;
  std::vector<std::string> shown_;  // boxes and dialogs, the first few
  size_t moreShown_ = 0;
  std::map<size_t, size_t> counted_;  // other kinds of line: how many of each (by its row)
  std::string endReason_;
};

}  // namespace platform::headless
