#pragma once
// The icons of an NE executable or DLL: one entry for each icon group that
// holds a 32 x 32 sixteen-colour image, named by the group's number or name
// (or by the Windows 3.0 name table), at most 400.
#include "iconeditor/model/icon_workspace.h"
#include "iconeditor/model/slot_table.h"

namespace icon {

inline constexpr int kMaxExecutableIcons = 400;

// Reads the icons of the slot's display file. The entries keep the
// executable's order; each entry's offset is its image block in the file.
bool ReadExecutable(IconWorkspace& workspace, SlotTable& table, int slot);

}  // namespace icon
