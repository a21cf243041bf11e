#pragma once
// What the kit's small command-line programs do with their arguments. A
// program started by a script's RUN gets its command line split at blanks,
// so a path or a window title with blanks arrives in pieces; and every kit
// program takes paths in DOS form (C:\KIT\Z!KIT.INI) as well as host form.
#include <optional>
#include <string>
#include <string_view>

namespace tools {

// argv[first] .. argv[argc - 1] joined by single blanks, as typed.
std::string joinArguments(int first, int argc, char** argv);

// The host path an argument (UTF-8, as argv holds it) stands for: the name
// itself when it exists, else its DOS reading without regard to case (the
// final component may be a file still to be made). None when a directory on
// the way is missing or the drive is not mapped.
std::optional<std::string> hostPathArgument(std::string_view argument);

}  // namespace tools
