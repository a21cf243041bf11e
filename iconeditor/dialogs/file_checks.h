#pragma once
// What the editor may do with a file before it reads or writes it, and the
// messages that go with it. Directory and name are model paths.
#include <string_view>

#include "iconeditor/model/ui.h"

namespace icon {

enum FileAccessFlags : int {
  AccessRead = 0x01,
  AccessWrite = 0x02,     // read and write; on a missing file: it can be made
  AccessExists = 0x10,
  AccessAppend = 0x20,    // in CheckFile's answer: the user chose to append
  AccessCancelled = 0x40, // in CheckFile's answer: the user cancelled
};

// An existing file: 0x10, plus 0x01 when it opens for reading and 0x02 when
// it opens for reading and writing (something other than a regular file:
// 0x10 alone). A missing file: 0x03 when it can be made (it is made to find
// out and removed again), else 0.
int FileAccess(std::string_view directory, std::string_view name);

// FileAccess with its messages (caption "File Check"): `required` 0x10 and
// the file is missing; 0x02 and it cannot be written; 0x20 and it exists,
// which asks whether to append (Yes adds 0x20 to the answer, Cancel 0x40).
int CheckFile(Ui& window, std::string_view directory, std::string_view name, int required);

}  // namespace icon
