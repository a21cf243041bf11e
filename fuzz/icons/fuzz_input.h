#pragma once
// The fuzzer's bytes as a file the icon readers can open by name: an
// in-memory file reached through /proc/self/fd, rewritten for each input.
#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <string>

#include "iconeditor/model/icon_workspace.h"
#include "iconeditor/model/slot_table.h"

namespace icon::fuzz {

class QuietUi : public Ui {
 public:
  void message(std::string_view, std::string_view, BoxIcon) override {}
  Answer ask(std::string_view, std::string_view, Buttons, Answer preferred) override { return preferred; }
};

class FuzzInput {
 public:
  FuzzInput() : fd_(memfd_create("icon-fuzz", 0)) {}
  // Model paths: a directory ending in "/" and a file name.
  std::string directory() const { return "/proc/self/fd/"; }
  std::string file() const { return std::to_string(fd_); }
  std::string path() const { return directory() + file(); }

  void set(const uint8_t* data, size_t size) {
    if (ftruncate(fd_, 0) != 0) return;
    size_t done = 0;
    while (done < size) {
      ssize_t n = pwrite(fd_, data + done, size - done, static_cast<off_t>(done));
      if (n <= 0) return;
      done += static_cast<size_t>(n);
    }
  }
  // Slot 0 of `table` shows the input as a container of `kind`.
  void show(SlotTable& table, SourceKind kind) const {
    table[0] = PreviewSlot();
    table[0].kind = kind;
    table[0].displayDirectory = directory();
    table[0].displayFile = file();
  }

 private:
  int fd_;
};

}  // namespace icon::fuzz
