#pragma once
// Finding a program the kit starts by its bare name. Only absolute entries
// of PATH count: an empty one, ".", or any other relative one would mean
// the current directory or a place below it, where anyone may leave a file
// of a well-known name (unzip, zip, ...).
#include <optional>
#include <string>
#include <string_view>

namespace base {

// A regular file we may execute (a directory with the x bit is none).
bool isExecutableFile(const std::string& hostPath);

// The first directory of a PATH-style list holding an executable of that
// name; none for a name with a "/" in it.
std::optional<std::string> findOnPath(std::string_view name, std::string_view pathList);

// findOnPath over $PATH, or the system's default search path when PATH is
// not set.
std::optional<std::string> findProgram(std::string_view name);

}  // namespace base
