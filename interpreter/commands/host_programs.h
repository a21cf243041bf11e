#pragma once
// Programs on the host as RUN finds them: command lines split without a
// shell, executable files, PATH.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/program_search.h"

namespace interp {

// Blanks (spaces, tabs) separate words, and runs of them count as one; a
// double-quoted stretch is part of its word, blanks and all, without the
// quotes. Nothing else is special: no variables, no globbing, no escapes.
std::vector<std::string> splitCommandLine(std::string_view line);

// Executables, and PATH's absolute entries only (base/program_search.h).
using base::findOnPath;
using base::isExecutableFile;

}  // namespace interp
