#pragma once
// The layouts of the editor's dialogs, in dialog units, and their control
// numbers.
#include "iconeditor/model/source_kind.h"
#include "platform/control_template.h"

namespace icon {

enum DialogControl : int {
  ControlOk = 1,
  ControlCancel = 2,
  ControlFileName = 100,
  ControlFiles = 101,
  ControlPath = 102,
  ControlDirectories = 103,
  ControlCreateDir = 104,
  ControlRenameTo = 660,
  ControlRenameFrom = 661,
  ControlCurrentDirectory = 701,
  ControlNewDirectory = 702,
};

// The "File Type" button of a file type.
constexpr int TypeControl(SourceKind type) { return 1000 + KindCode(type); }

extern const platform::DialogTemplate kOpenTemplate;    // "MULTIODLG"
extern const platform::DialogTemplate kSaveAsTemplate;  // "MULTISDLG"
extern const platform::DialogTemplate kCreateDirTemplate;  // "CDIRDLG"
extern const platform::DialogTemplate kRenameTemplate;  // "RENAMEDLG"

}  // namespace icon
