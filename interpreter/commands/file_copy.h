#pragma once
// FILECOPY: one file or every match of a wildcard name, onto one name, into
// a directory, or onto names made from each match's name (*.BAK).
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace interp {

struct CopyStep {
  std::string sourceHost;
  std::string destinationHost;
};

// The copies of `source` onto `destination`, worked out before any file is
// touched. None when the command is to give 0 with nothing done: no source
// or no match, a name that does not fit its buffer, a destination DOS would
// refuse (a wildcard it cannot expand, an empty name), or a copy whose
// destination is its own source under another spelling, case or link:
// creating the destination would empty the source before it was read.
std::optional<std::vector<CopyStep>> planCopies(std::string_view source, std::string_view destination);

// One copy: the source's bytes, permission bits and stamp in a new file
// beside the destination, which then takes the destination's place. False
// on any failure, and the destination is as it was: an existing file keeps
// its content, a new name is not made.
bool copyFile(const CopyStep& step);

// Each copy in order, stopping at the first that fails; earlier copies stay.
bool runCopies(const std::vector<CopyStep>& steps);

// FILECOPY: the plan, then its copies; true when every copy succeeded.
bool copyFiles(std::string_view source, std::string_view destination);

}  // namespace interp
