#pragma once
// Reading the headers of the file named on dimension's command line.
#include <string>
#include <variant>

#include "dimension/bmp_header.h"

namespace dimension {

enum class ReadStep { Open, Seek, Read };

struct ReadFailure {
  ReadStep step;
  int error;  // errno; 0 when the file just ended early
};

// The first kHeaderBytes of the file. Never blocks on a pipe, terminal or
// device that has nothing to give: those fail at the seek or the read.
std::variant<HeaderBytes, ReadFailure> readHeader(const std::string& hostPath);

}  // namespace dimension
