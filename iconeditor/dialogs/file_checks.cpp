/*
 * Finds out by trying what can be done with a file, and tells the user when that falls short of
 * what is needed. FileAccess does the silent test; CheckFile adds the messages and the append
 * question. The messages do not stop anything: the caller has to look at the returned set.
 */
#include "iconeditor/dialogs/file_checks.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "iconeditor/frame/string_table.h"
#include "iconeditor/model/host_path.h"
#include "iconeditor/model/messages.h"

namespace icon {
namespace {

// Opens without blocking (a FIFO must not hang the check).
bool opens(const std::string& path, int mode) {
  int fd = ::open(path.c_str(), mode | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return false;
  ::close(fd);
  return true;
}

}  // namespace

AccessSet FileAccess(std::string_view directory, std::string_view name) {
  std::string path = HostPath(std::string(directory) + std::string(name));
  if (path.empty()) return {};
  struct stat st {};
  if (::stat(path.c_str(), &st) == 0) {
    AccessSet flags{Access::Exists};
    // Anything but a regular file is not opened at all, since opening a device or FIFO can have
    // effects of its own.
    if (!S_ISREG(st.st_mode)) return flags;
    if (opens(path, O_RDONLY)) flags.add(Access::Read);
    if (opens(path, O_RDWR)) flags.add(Access::Read), flags.add(Access::Write);
    return flags;
  }
  // O_EXCL makes sure that the file removed below is the one made here: if another program creates
  // the name after the stat, the open fails and nothing is deleted.
  int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (fd < 0) return {};
  ::close(fd);
  ::unlink(path.c_str());
  // Exists is left out, which is how a caller tells a file that can be made from one already
  // there.
  return {Access::Read, Access::Write};
}

AccessSet CheckFile(Ui& window, std::string_view directory, std::string_view name, AccessSet required) {
  using frame::LoadText;
  AccessSet flags = FileAccess(directory, name);
  std::string full = std::string(directory) + std::string(name);
  std::string_view caption = LoadText(frame::TextFileCheckCaption, 1);
  if (required.has(Access::Exists) && !flags.has(Access::Exists)) {
    window.message(text::FillIn(LoadText(frame::TextFileMissing, 0), {full}), caption, BoxIcon::Warning);
  }
  if (required.has(Access::Write) && !flags.has(Access::Write)) {
    window.message(text::FillIn(LoadText(frame::TextCannotWrite, 0), {full}), caption, BoxIcon::Stop);
  }
  // No adds neither flag, so an answer with neither Append nor Cancelled means overwrite.
  if (required.has(Access::Append) && flags.has(Access::Exists)) {
    Answer a = window.ask(text::FillIn(frame::TextOf(frame::TextAppendOrOverwrite), {full}), caption,
                          Buttons::YesNoCancel, Answer::Yes);
    if (a == Answer::Yes) flags.add(Access::Append);
    if (a == Answer::Cancel) flags.add(Access::Cancelled);
  }
  return flags;
}

}  // namespace icon
