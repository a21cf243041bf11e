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

// unzip -n: never overwrite; members matching any of `patterns` (wildcards,
// matched without regard to case) into `folder`. Host paths.
ArchiverCommand ExtractCommand(std::string_view archive, std::string_view folder,
                               const std::vector<std::string>& patterns);

// zip -u: adds or updates `files` (host paths; stored by their names only).
ArchiverCommand UpdateCommand(std::string_view archive, const std::vector<std::string>& files);

// zip without -j: adds or replaces `members`, paths relative to the folder
// zip runs in, under those paths (a member's folders kept).
ArchiverCommand AddMembersCommand(std::string_view archive, const std::vector<std::string>& members);

// zip -d: deletes the one member named `member`.
ArchiverCommand DeleteCommand(std::string_view archive, std::string_view member);

// A name as an unzip pattern that matches only itself.
std::string LiteralPattern(std::string_view name);

// An archive member's name as an unzip pattern: literal, except that each
// byte past ASCII matches any one byte, since unzip may show a name stored
// in an old code page in another.
std::string MemberPattern(std::string_view name);

}  // namespace icon::zip
