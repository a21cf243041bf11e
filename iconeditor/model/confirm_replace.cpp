/*
 * Decides whether a write to a path may go ahead, asking the user where a file would be replaced.
 */
#include "iconeditor/model/confirm_replace.h"

#include <sys/stat.h>

#include <string>

#include "iconeditor/model/host_path.h"
#include "iconeditor/model/messages.h"

namespace icon {

bool ConfirmReplace(Ui& window, std::string_view path, bool ask) {
  if (path.empty()) return false;
  // Wildcards are refused even when "ask" is false.
  if (path.find_first_of("*?") != std::string_view::npos) {
    window.message(text::kWildcardsNotAllowed, "", BoxIcon::Information);
    return false;
  }
  struct stat st {};
  std::string host = HostPath(path);
  // A path with no host form, or one that stat cannot reach, counts as nothing to replace.
  if (ask && !host.empty() && ::stat(host.c_str(), &st) == 0) {
    return window.ask(text::FillIn(text::kReplaceExisting, {path}), text::kCaptionWrite, Buttons::OkCancel,
                      Answer::Ok) == Answer::Ok;
  }
  return true;
}

}  // namespace icon
