#pragma once
// Icon libraries: RVL (the editor's own, read and written) and ICA (read
// only).
//   RVL: "ZZ", then records to the end of the file: 8 bytes of name (zero
//        terminated when shorter), the grey-order flag, 640 bytes of bits.
//   ICA: "IC", 16 bytes not read, then records of 5 bytes not read and
//        640 bytes of bits, coloured by DefaultColorTable.
#include <string_view>

#include "iconeditor/model/icon_workspace.h"
#include "iconeditor/model/library_record.h"
#include "iconeditor/model/slot_table.h"
#include "iconeditor/model/source_kind.h"

namespace icon {

inline constexpr int kRvlRecordSize = kRecordPrefixSize + kIconBitsSize;
inline constexpr int kIcaRecordSize = kIcaRecordPrefix + kIconBitsSize;
inline constexpr int kIcaFirstRecord = 18;

// Reads the slot's display file as an RVL library (kind 1 or 17) or an ICA
// library (kind 3) into the slot: at most 400 icons, RVL entries sorted by
// name, ICA entries named "1", "2", ... in file order.
bool ReadLibrary(IconWorkspace& workspace, SlotTable& table, int slot, SourceKind kind);

// Writes every entry of the slot except deleted ones as an RVL library into
// directory + file, asking whether to append to or overwrite an existing
// one. A library written whole (over the slot's own file, overwritten, or
// new) is put together beside the target and replaces it only when every
// record is in it, so a failure leaves the original as it was; the new file
// keeps the old one's mode bits. On success the slot shows the written
// library.
bool WriteLibrary(IconWorkspace& workspace, SlotTable& table, int slot, std::string_view directory,
                  std::string_view file, bool fresh);

}  // namespace icon
