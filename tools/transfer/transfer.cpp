#include "tools/transfer/transfer.h"

#include <cerrno>
#include <optional>

#include "base/regular_file.h"
#include "platform/clipboard/clipboard.h"
#include "tools/common/command_line.h"
#include "tools/transfer/command.h"
#include "tools/transfer/clipboard_text.h"
#include "tools/transfer/text_file.h"

namespace tools::transfer {
namespace {

void fail(std::FILE* err, const std::string& line) { std::fputs(("transfer: " + line + "\n").c_str(), err); }

std::string cannot(const char* what, const std::string& path, int error) {
  return std::string("cannot ") + what + " " + path + ": " + base::regularFileErrorText(error);
}

}  // namespace

bool fileToClipboard(const std::string& pathArgument, std::FILE* err) {
  const std::optional<std::string> host = hostPathArgument(pathArgument);
  std::string bytes;
  const FileResult read = host ? readTextFile(*host, kMaxTextBytes, bytes) : FileResult{ENOENT};
  if (!read.ok()) {
    fail(err, cannot("read", pathArgument, read.error));
    return false;
  }
  if (!platform::clipboard::leaveText(clipboardTextOfFile(bytes))) {
    fail(err, "cannot put the text of " + pathArgument + " on the clipboard");
    return false;
  }
  return true;
}

bool clipboardToFile(const std::string& pathArgument, const std::string& section, std::FILE* err) {
  const std::optional<std::string> clipboard = platform::clipboard::readText();
  const std::string_view text = clipboard ? upToZero(*clipboard) : std::string_view();
  if (text.empty()) {
    fail(err, "the clipboard holds no text; " + pathArgument + " is left as it was");
    return false;
  }
  if (!section.empty() && !holdsSection(text, section)) {
    fail(err, "the clipboard's text has no [" + section + "] section; " + pathArgument + " is left as it was");
    return false;
  }
  const std::optional<std::string> host = hostPathArgument(pathArgument);
  const FileResult written = host ? replaceFile(*host, std::string(text)) : FileResult{ENOENT};
  if (!written.ok()) {
    fail(err, cannot("write", pathArgument, written.error));
    return false;
  }
  return true;
}

}  // namespace tools::transfer
