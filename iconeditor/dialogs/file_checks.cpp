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

int FileAccess(std::string_view directory, std::string_view name) {
  std::string path = hostPath(std::string(directory) + std::string(name));
  if (path.empty()) return 0;
  struct stat st {};
  if (::stat(path.c_str(), &st) == 0) {
    if (!S_ISREG(st.st_mode)) return AccessExists;
    int flags = AccessExists;
    if (opens(path, O_RDONLY)) flags |= AccessRead;
    if (opens(path, O_RDWR)) flags |= AccessRead | AccessWrite;
    return flags;
  }
  int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (fd < 0) return 0;
  ::close(fd);
  ::unlink(path.c_str());
  return AccessRead | AccessWrite;
}

int CheckFile(Ui& window, std::string_view directory, std::string_view name, int required) {
  using frame::LoadText;
  int flags = FileAccess(directory, name);
  std::string full = std::string(directory) + std::string(name);
  std::string_view caption = LoadText(frame::TextFileCheckCaption, 1);
  if ((required & AccessExists) && !(flags & AccessExists)) {
    window.message(text::fillIn(LoadText(frame::TextFileMissing, 0), {full}), caption, BoxIcon::Warning);
  }
  if ((required & AccessWrite) && !(flags & AccessWrite)) {
    window.message(text::fillIn(LoadText(frame::TextCannotWrite, 0), {full}), caption, BoxIcon::Stop);
  }
  if ((required & AccessAppend) && (flags & AccessExists)) {
    Answer a = window.ask(text::fillIn(frame::TextOf(frame::TextAppendOrOverwrite), {full}), caption,
                          Buttons::YesNoCancel, Answer::Yes);
    if (a == Answer::Yes) flags |= AccessAppend;
    if (a == Answer::Cancel) flags |= AccessCancelled;
  }
  return flags;
}

}  // namespace icon
