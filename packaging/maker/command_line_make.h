#pragma once
// TVX_make without a window, for builds that make runtime images:
//   TVX_make --template T --script S --output O
// The same checks and message texts as the dialogs, reported on standard
// error. Any other command line starts the window and is not used.
#include <optional>
#include <string>

namespace packaging::maker {

struct MakeRequest {
  std::string templateName, scriptName, outputName;  // Windows-1252, DOS or host form
};

enum class CommandLineForm { Window, Make, Incomplete };

CommandLineForm readCommandLine(int argc, char** argv, MakeRequest& request);

// 0 when the image was made, 1 after a message on standard error.
int makeFromCommandLine(const MakeRequest& request);

}  // namespace packaging::maker
