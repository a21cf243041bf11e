#pragma once
// Loading a Preview entry's image on demand.
#include "iconeditor/model/icon_workspace.h"
#include "iconeditor/model/slot_table.h"
#include "iconeditor/model/source_kind.h"

namespace icon {

// Kinds whose icons are records or image blocks inside one file (the slot's
// display file) rather than ICO files of their own.
bool IconsLiveInDisplayFile(SourceKind kind);

// The host path of the file an entry's image is read from.
std::string EntryHostPath(const PreviewSlot& slot, const IconEntry& entry);

// Makes sure the entry's image is loaded: runs the resource check, opens the
// entry's file, reads the image (not interactive) and copies the multi-form
// flag into the entry.
bool EnsureIconLoaded(IconWorkspace& workspace, SlotTable& table, int slot, int index);

}  // namespace icon
