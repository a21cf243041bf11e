#include "dimension/report.h"

#include <cerrno>
#include <cstring>
#include <string>

#include "dimension/header_file.h"
#include "dimension/messages.h"
#include "platform/clipboard/clipboard.h"
#include "tools/common/command_line.h"

namespace dimension {
namespace {

// The standard error report: the message, ": ", the system's text for the
// error. A file that merely ends early has no system error to name, and
// "Success" after a failure would only mislead, so then the message stands
// alone.
void errorReport(std::FILE* err, const char* message, int error) {
  std::string line = message;
  if (error != 0) line += std::string(": ") + std::strerror(error) + "\n";
  std::fputs(line.c_str(), err);
}

void reportFailure(std::FILE* err, const ReadFailure& failure) {
  switch (failure.step) {
    case ReadStep::Open:
      errorReport(err, msg::kOpenFailed, failure.error);
      break;
    case ReadStep::Seek:
      std::fputs(msg::kSeekFailed, err);
      break;
    case ReadStep::Read:
      errorReport(err, msg::kReadFailed, failure.error);
      break;
  }
}

}  // namespace

bool reportDimensions(std::string_view pathArgument, std::FILE* err) {
  // No argument opens nothing, as an empty name does.
  const std::optional<std::string> host = tools::hostPathArgument(pathArgument);
  std::variant<HeaderBytes, ReadFailure> header = host ? readHeader(*host) : ReadFailure{ReadStep::Open, ENOENT};
  if (const ReadFailure* failure = std::get_if<ReadFailure>(&header)) {
    reportFailure(err, *failure);
    return false;
  }
  if (!platform::clipboard::leaveText(reportText(dimensionsOf(std::get<HeaderBytes>(header))))) {
    std::fputs(msg::kClipboardFailed, err);
    return false;
  }
  return true;
}

}  // namespace dimension
