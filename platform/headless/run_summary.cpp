/*
 * Boils the lines of a transcript down to a short report for the end of a run. add() sorts each
 * line by how it begins: some are kept as text, some only counted, and the rest dropped. text()
 * then lays out what was collected and changes nothing. The sorting depends on the exact wording
 * of the transcript's lines, so a change of wording there has to be made in the tables here too.
 */
#include "platform/headless/run_summary.h"

#include <iterator>

namespace platform::headless {
namespace {

constexpr size_t kShownLines = 8;   // boxes and dialogs shown in full
constexpr size_t kLineWidth = 160;  // longer ones are cut

// Lines that show something the user answers or should know of, given as
// they stand in the transcript.
constexpr std::string_view kShownKinds[] = {"messagebox ", "textbox ", "listbox ", "fileget ", "about ",
                                           "run ",        "exitwindows", "time limit:", "transcript limit:",
                                           "input used up"};

// Lines that are only counted, by what they are.
struct Counted {
  std::string_view prefix;
  std::string_view one, many;
};
// A row's index is its key in counted_, so the order of the rows is also the order in which the
// report names them.
constexpr Counted kCountedKinds[] = {
    {"button created ", "button", "buttons"},
    {"menubar", "menu bar", "menu bars"},
    {"clipboard put ", "clipboard text", "clipboard texts"},
    {"beep", "beep", "beeps"},
    {"snapshot ", "snapshot", "snapshots"},
    {"desktop ", "change to another program's window", "changes to other programs' windows"},
};

// substr() stops at the end of the line, so a line shorter than the prefix simply compares
// unequal.
bool startsWith(std::string_view line, std::string_view prefix) { return line.substr(0, prefix.size()) == prefix; }

}  // namespace

void RunSummary::add(std::string_view line) {
  if (startsWith(line, "window created ")) windowShown_ = true;
  if (startsWith(line, "end reason=")) {
    // 11 is the length of "end reason=". A later end line would replace an earlier one.
    endReason_ = line.substr(11);
    return;
  }
  for (std::string_view kind : kShownKinds) {
    if (!startsWith(line, kind)) continue;
    if (shown_.size() < kShownLines) {
      // The width is in bytes: a line of 200 keeps its first 160 and gains three dots.
      std::string cut(line.substr(0, kLineWidth));
      if (line.size() > kLineWidth) cut += "...";
      shown_.push_back(std::move(cut));
    } else {
      ++moreShown_;
    }
    return;
  }
  // No prefix in the table begins another, so a line adds to one row at most.
  for (size_t i = 0; i < std::size(kCountedKinds); ++i)
    if (startsWith(line, kCountedKinds[i].prefix)) ++counted_[i];
}

std::string RunSummary::text(std::string_view program, std::string_view document) const {
  const std::string name(program);
  std::string out = name + ": ran without a display; what a user would have seen:\n";
  if (shown_.empty()) out += "  no box or dialog\n";
  for (const std::string& line : shown_) out += "  " + line + "\n";
  if (moreShown_ > 0) out += "  ... and " + std::to_string(moreShown_) + " more boxes and dialogs\n";
  if (!counted_.empty()) {
    std::string also;
    // The map is walked by row index, so one button and three beeps read "1 button, 3 beeps"
    // whichever came first in the run.
    for (const auto& [kind, count] : counted_) {
      const Counted& c = kCountedKinds[kind];
      also += (also.empty() ? "" : ", ") + std::to_string(count) + " " + std::string(count == 1 ? c.one : c.many);
    }
    out += "  also: " + also + "\n";
  }
  // A run that never wrote its end line is reported with "?" as the reason.
  out += "  end reason=" + (endReason_.empty() ? std::string("\"?\"") : endReason_) + "\n";
  out += name +
         ": every line with TAVIX_TRANSCRIPT=FILE (- for standard output), the window's picture with "
         "TAVIX_SNAPSHOT=FILE.png, answers from TAVIX_INPUT=FILE";
  if (!document.empty()) out += " (" + std::string(document) + ")";
  out += "\n";
  return out;
}

}  // namespace platform::headless
