#pragma once
// A directory of one-image ICO files, read by a wildcard pattern and written
// one file per icon.
#include <string_view>

#include "iconeditor/model/icon_workspace.h"
#include "iconeditor/model/slot_table.h"

namespace icon {

// Reads the ICO files matching display directory + display file (the
// pattern), at most 400, sorted by name. Files that are not ICO files or hold
// no 32 x 32 sixteen-colour image are skipped.
bool ReadIcoDirectory(IconWorkspace& workspace, SlotTable& table, int slot);

// Writes every entry except deleted ones as an ICO file into `directory`:
// named `name` when the slot holds one icon and `name` has no wildcard or
// "~", else after the entry; ".ico" is added to a name without an extension.
// An existing file is replaced only when the user agrees.
bool WriteIcoFiles(IconWorkspace& workspace, SlotTable& table, int slot, std::string_view directory,
                   std::string_view name);

}  // namespace icon
