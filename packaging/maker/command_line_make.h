#pragma once
// TVX_make without a window, for builds that make runtime images:
//   TVX_make [--template T] [--anyway] --script S --output O
// The same checks and message texts as the dialogs, reported on standard
// error. Without --template the template is the tavix beside TVX_make. No
// argument at all starts the window; any other command line is refused.
#include <optional>
#include <string>
#include <vector>

#include "packaging/maker/script_findings.h"

namespace packaging::maker {

struct MakeRequest {
  // As given: host bytes (UTF-8), in host or DOS form, used byte for byte.
  std::string templateName, scriptName, outputName;
  // The host path of the tavix beside the running TVX_make: the template
  // when none is named.
  std::string besideTemplate;
  // The kit's static check of the script: its findings are reported, and a
  // script with an error is not made unless makeAnyway.
  ScriptCheck checkScript;
  bool makeAnyway = false;
};

enum class CommandLineForm { Window, Make, Incomplete };

// Incomplete: `problem`, when given, says what is wrong with the command line.
CommandLineForm readCommandLine(int argc, char** argv, MakeRequest& request, std::string* problem = nullptr);

// The tavix in the folder of the running program (/proc/self/exe), which is
// where the kit installs it; empty when that cannot be told.
std::string tavixBesideThisProgram();

// 0 when the image was made, 1 after a message on standard error.
int makeFromCommandLine(const MakeRequest& request);

}  // namespace packaging::maker
