#pragma once
// What the Open and Save As dialogs are given and hand back.
#include <string>

#include "iconeditor/model/source_kind.h"

namespace icon {

struct FileDialogBlock {
  std::string path;       // directory (model path), ending in "/"
  std::string name;       // file name or pattern
  std::string extension;  // set by Save As: the chosen name's extension
  std::string caption;
  SourceKind type = SourceKind::Ico;  // file type, one of the dialog kinds
  bool icoOnly = false;      // the Edit window's dialogs: only ICO can be chosen
  bool multipleIco = false;  // saving several ICO files: the name must be "*.xxx"
};

}  // namespace icon
