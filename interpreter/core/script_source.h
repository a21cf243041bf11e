#pragma once
// Where a run's script comes from: the script appended to a runtime image,
// or the file the command line names (the file dialog asking while it does
// not open). Both read the whole script, or say why they did not.
#include <cstdint>
#include <string>

namespace platform {
class Platform;
}

namespace interp {

struct ScriptText {
  enum class Status { Read, TooLarge, CannotRead, Cancelled };
  Status status = Status::CannotRead;
  std::string text;
  std::string name;     // the file read (the one named, or the dialog's choice) as shown: Windows-1252
  int openFailure = 0;  // Cancelled: why the named file did not open (errno)
};

// A script longer than maxLength is TooLarge and not read.
ScriptText readAppendedScript(const std::string& ownExecutable, uint64_t maxLength);
// name: the host text the program was given (UTF-8, a host or a DOS path).
ScriptText readScriptFile(platform::Platform& platform, const std::string& name, uint64_t maxLength);

}  // namespace interp
