/*
 * Guards a write over an existing file: both checks look the path up on the host and ask only if
 * something is there, with wording chosen from the file's first six bytes.
 */
#include "iconeditor/model/confirm_replace.h"

#include <sys/stat.h>

#include <cstdint>
#include <optional>
#include <string>

#include "iconeditor/model/host_path.h"
#include "iconeditor/model/icon_file.h"
#include "iconeditor/model/messages.h"

namespace icon {

bool ConfirmReplace(Ui& window, std::string_view path, bool ask) {
  if (path.empty()) return false;
  if (path.find_first_of("*?") != std::string_view::npos) {
    window.message(text::kWildcardsNotAllowed, "", BoxIcon::Information);
    return false;
  }
  struct stat st {};
  std::string host = HostPath(path);
  // Any stat failure, not just a missing file, skips the question and yields true.
  if (ask && !host.empty() && ::stat(host.c_str(), &st) == 0) {
    std::string_view question = HoldsSeveralIcons(path) ? text::kReplaceSeveralForms : text::kReplaceExisting;
    return window.ask(text::FillIn(question, {path}), text::kCaptionWrite, Buttons::OkCancel, Answer::Ok) ==
           Answer::Ok;
  }
  return true;
}

bool AskReplaceFile(Ui& window, std::string_view directory, std::string_view name, std::string_view caption) {
  // Joined as they are, so a non-empty directory must bring its own trailing separator.
  const std::string path = std::string(directory) + std::string(name);
  const std::string host = HostPath(path);
  struct stat st {};
  if (host.empty() || ::stat(host.c_str(), &st) != 0) return true;
  std::string_view question = HoldsSeveralIcons(path) ? text::kFileExistsSeveralForms : text::kFileExistsReplace;
  return window.ask(text::FillIn(question, {directory, name}), caption, Buttons::OkCancel, Answer::Ok) == Answer::Ok;
}

bool HoldsSeveralIcons(std::string_view path) {
  std::optional<IconFile> file = IconFile::open(HostPath(path), IconFile::Mode::Read);
  uint8_t directory[6];
  // An unopenable or shorter file counts as not several, so the plain question is used.
  if (!file || !file->readExact(directory, sizeof directory)) return false;
  // Little-endian words: 00 00 01 00 03 00 reads as 0, 1, 3, an icon directory of three images.
  auto word = [&](int at) { return directory[at] | directory[at + 1] << 8; };
  return word(0) == 0 && word(2) == 1 && word(4) > 1;
}

}  // namespace icon
