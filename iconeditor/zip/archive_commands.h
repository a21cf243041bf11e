#pragma once
// The three archiver jobs as argument lists for Info-ZIP's `unzip` and
// `zip`. Every name is one argument of its own and is taken literally:
// no shell, no option letter hidden in a name, no wildcard in a member name.
// Members are unpacked without their folders (as the DOS archivers did), so
// none can land outside the extraction folder.
#include <string>
#include <string_view>
#include <vector>

namespace icon::zip {

inline constexpr std::string_view kUnzipProgram = "unzip";
inline constexpr std::string_view kZipProgram = "zip";

struct ArchiverCommand {
  std::string program;
  std::vector<std::string> arguments;
};

// unzip -n: never overwrite; members matching `pattern` (a wildcard, matched
// without regard to case) into `folder`. Host paths.
ArchiverCommand ExtractCommand(std::string_view archive, std::string_view folder, std::string_view pattern);

// zip -u: adds or updates `files` (host paths; stored by their names only).
ArchiverCommand UpdateCommand(std::string_view archive, const std::vector<std::string>& files);

// zip -d: deletes the one member named `member`.
ArchiverCommand DeleteCommand(std::string_view archive, std::string_view member);

// A name as an unzip pattern that matches only itself.
std::string LiteralPattern(std::string_view name);

}  // namespace icon::zip
