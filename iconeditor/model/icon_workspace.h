#pragma once
// The state the icon readers and writers share. The original program kept it
// process-wide: one header block rebuilt before every read and write, one
// pixel block and one multi-form flag. Here the caller owns it (the editor
// holds one for all its windows), and its header keeps the original's one
// quirk: the entry fields the reset never assigns hold the last directory
// entry read from an ICO file, and the ICO writer writes them so.
#include <string_view>

#include "iconeditor/model/icon_header.h"
#include "iconeditor/model/ui.h"

namespace icon {

struct IconWorkspace {
  explicit IconWorkspace(Ui& ui) : ui(ui) {}

  Ui& ui;  // where messages and questions go (the original's owner window)
  IconHeader header;
  IconBits bits;
  bool multiFormFlag = false;  // the last ICO file read held more than one image
  // Why the last read failed: the text an interactive read would have shown.
  std::string_view readFailure;
};

}  // namespace icon
