#pragma once
// The fuzzer's bytes as a file the icon readers can open by name: an
// in-memory file reached through /proc/self/fd, rewritten for each input.
#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <string>

#include "iconeditor/model/icon_loading.h"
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

// One input read as a container of `kind` by `read(workspace, table)` into
// slot 0, then every icon in it, with a small image cap so loading on demand
// and eviction run too.
template <class Reader>
void readEveryIcon(const uint8_t* data, size_t size, SourceKind kind, Reader read) {
  static FuzzInput input;
  static QuietUi ui;
  input.set(data, size);
  IconWorkspace ws(ui);
  SlotTable table;
  table.loadedImageCap = 3;
  input.show(table, kind);
  if (read(ws, table)) {
    for (int i = 0; i < table[0].count(); ++i) EnsureIconLoaded(ws, table, 0, i);
  }
}

}  // namespace icon::fuzz
