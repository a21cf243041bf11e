#pragma once
// TVX_make without a window, for builds that make runtime images:
//   TVX_make [--template T] --script S --output O
// The same checks and message texts as the dialogs, reported on standard
// error. Without --template the template is the tavix beside TVX_make. Any
// other command line starts the window and is not used.
#include <optional>
#include <string>

namespace packaging::maker {

struct MakeRequest {
  // As given: host bytes (UTF-8), in host or DOS form, used byte for byte.
  std::string templateName, scriptName, outputName;
  // The host path of the tavix beside the running TVX_make: the template
  // when none is named.
  std::string besideTemplate;
};

enum class CommandLineForm { Window, Make, Incomplete };

CommandLineForm readCommandLine(int argc, char** argv, MakeRequest& request);

// The tavix in the folder of the running program (/proc/self/exe), which is
// where the kit installs it; empty when that cannot be told.
std::string tavixBesideThisProgram();

// 0 when the image was made, 1 after a message on standard error.
int makeFromCommandLine(const MakeRequest& request);

}  // namespace packaging::maker
