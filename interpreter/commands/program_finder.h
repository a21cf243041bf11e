#pragma once
// What RUN starts for a command line. The line is split without a shell;
// its first word names the program, found in this order:
//   1. the kit's own programs, beside the running interpreter, by name alone
//      ("TRANSFER.EXE" and "C:\KIT\TRANSFER.EXE" both find our transfer);
//   2. a name with a directory, through the DOS view of the file system
//      (NAME.EXE finds the executable NAME);
//   3. the program map (program_map.h), by name alone; a name the map knows
//      is looked for nowhere else;
//   4. a bare name on PATH, with or without its ".EXE", as written or in
//      small letters.
// A bare name is never looked for in the current directory, nor through a
// PATH entry that is not absolute.
//
// Programs that are not the kit's get every argument that names an existing
// file or directory as its host path; the kit's programs read DOS paths
// themselves and get the words as written.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/settings.h"

namespace interp {

struct ProgramCall {
  std::string program;            // host path (UTF-8)
  std::vector<std::string> args;  // host bytes, ready for exec
  bool kitProgram = false;
};

struct ProgramSearch {
  std::string kitDir;    // where the kit's programs are
  std::string pathList;  // as $PATH
  base::ProgramMap programs;
  // The running program's directory, $PATH and the program map of the settings.
  static ProgramSearch current(const base::Settings& settings);
};

// None when nothing can be found for the command line (Windows-1252).
std::optional<ProgramCall> findProgram(std::string_view commandLine, const ProgramSearch& search);

// For a command line whose program the map knows but finds nothing for (no
// editor of the kind installed): what the user is told, naming what was
// looked for and how to get one. None for any other command line.
std::optional<std::string> missingProgramNotice(std::string_view commandLine, const ProgramSearch& search);

}  // namespace interp
