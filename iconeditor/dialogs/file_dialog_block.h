#pragma once
// What the Open and Save As dialogs are given and hand back.
#include <string>

#include "iconeditor/model/source_kind.h"

namespace icon {

enum FileDialogFlags : int {
  DialogMultipleIco = 4,  // saving several ICO files: the name must be "*.xxx"
  DialogIcoOnly = 8,      // the Edit window's dialogs: only ICO can be chosen
};

struct FileDialogBlock {
  std::string path;       // directory (model path), ending in "/"
  std::string name;       // file name or pattern
  std::string extension;  // set by Save As: the chosen name's extension
  std::string caption;
  int type = KindIco;     // file type, a source kind 0..9
  int flags = 0;
};

}  // namespace icon
