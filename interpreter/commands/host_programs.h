#pragma once
// Programs on the host as RUN finds them: command lines split without a
// shell, executable files, PATH.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace interp {

// Blanks (spaces, tabs) separate words, and runs of them count as one; a
// double-quoted stretch is part of its word, blanks and all, without the
// quotes. Nothing else is special: no variables, no globbing, no escapes.
std::vector<std::string> splitCommandLine(std::string_view line);

// A regular file we may execute (a directory with the x bit is none).
bool isExecutableFile(const std::string& hostPath);

// The first directory of a PATH-style list holding an executable of that
// name. Only absolute entries count: an empty one, ".", or any other that
// is relative would mean the current directory or a place below it, where
// anyone may leave a file of a well-known name.
std::optional<std::string> findOnPath(std::string_view name, std::string_view pathList);

}  // namespace interp
