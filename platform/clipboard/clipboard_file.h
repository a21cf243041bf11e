#pragma once
// The clipboard without a display: a file shared by the kit's programs,
// used by the headless side and by the command-line programs when there is
// no X server. No X here.
#include <optional>
#include <string>

namespace platform::clipboard {

// The clipboard file: $TAVIX_CLIPBOARD, else $XDG_RUNTIME_DIR/tavix/clipboard
// ("" when there is no private folder for it).
std::string clipboardFilePath();

// While one lives, no other program of the kit reads or writes the clipboard
// (an flock on the clipboard file's folder): reading, changing and writing the
// text is one step. Holders nest within a process.
class ClipboardLock {
 public:
  ClipboardLock();
  ~ClipboardLock();
  ClipboardLock(const ClipboardLock&) = delete;
  ClipboardLock& operator=(const ClipboardLock&) = delete;
};

std::optional<std::string> readFile();
bool writeFile(const std::string& text);

}  // namespace platform::clipboard
