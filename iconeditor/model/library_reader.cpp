/*
 * Fills a Preview slot from a library file in one pass: the signature is checked, then records are
 * read one after another until the file ends, a record fails or the slot is full. ReadIconImage
 * takes each record from its start, so the position must stand there before every call. The slot
 * is cleared only after the file has opened and its signature has matched, so a failure before
 * that keeps the old entries.
 */
#include <string>

#include "iconeditor/model/host_path.h"
#include "iconeditor/model/icon_io.h"
#include "iconeditor/model/library.h"
#include "iconeditor/model/library_record.h"
#include "iconeditor/model/messages.h"

namespace icon {

namespace {

// The record name at the position: at most 8 characters, cut at the last "."
// among them, up to the first zero. None at the end of the file.
std::optional<std::string> readRecordName(IconFile& file) {
  char raw[kRecordNameSize + 1] = {};
  if (!file.readExact(raw, kRecordNameSize)) return std::nullopt;
  for (int i = kRecordNameSize - 1; i >= 0; --i) {
    if (raw[i] == '.') {
      raw[i] = 0;
      break;
    }
  }
  // Back to the record's start: ReadIconImage skips the name field itself, so without this step
  // the flag and bits would be read 8 bytes late.
  file.skip(-kRecordNameSize);
  return std::string(raw);
}

bool checkSignature(Ui& ui, IconFile& file, SourceKind kind) {
  char sig[2] = {};
  bool ica = kind == SourceKind::Ica;
  bool ok = file.readExact(sig, 2) && IsSignature(sig, ica ? kIcaSignature : kRvlSignature);
  if (!ok) {
    ui.message(ica ? text::kNotValidIca : text::kNotValidRvl, "", BoxIcon::Stop);
    return false;
  }
  if (ica) file.seek(kIcaFirstRecord);
  return true;
}

}  // namespace

bool ReadLibrary(IconWorkspace& ws, SlotTable& table, int slot, SourceKind kind) {
  PreviewSlot& s = table[slot];
  auto file = IconFile::open(HostPath(s.displayDirectory + s.displayFile), IconFile::Mode::Read);
  if (!file) return false;
  if (!checkSignature(ws.ui, *file, kind)) return false;

  ClearSlotIcons(s);
  s.iconsLeftOut = {};
  ws.ui.showStatus(text::kReading);
  bool ica = kind == SourceKind::Ica;
  while (s.count() < kMaxSlotIcons) {
    IconEntry entry;
    entry.offset = static_cast<uint32_t>(file->tell());
    if (ica) {
      entry.name = std::to_string(s.count() + 1);
    } else {
      auto name = readRecordName(*file);
      if (!name) break;
      entry.name = *name;
    }
    auto image = std::make_unique<IconImage>();
    if (!ReadIconImage(ws, *file, *image, false, kind)) {
      // A record cut short by the end of the file was not taken.
      if (entry.offset < file->size()) ++s.iconsLeftOut.unreadable;
      break;
    }
    entry.image = std::move(image);
    s.entries.push_back(std::move(entry));
    ReserveResources(table, slot);
  }
  if (s.count() == kMaxSlotIcons && file->size() > file->tell()) {
    uint64_t recordSize = ica ? kIcaRecordSize : kRvlRecordSize;
    // Rounded up, so a partial record at the end counts as one: 1300 bytes left of an RVL give
    // (1300 + 648) / 649 = 3.
    s.iconsLeftOut.beyondCap += static_cast<int>((file->size() - file->tell() + recordSize - 1) / recordSize);
  }

  // ICA entries stay in file order: sorted as bytes, "10" would come before "2".
  if (!ica) {
    ws.ui.showStatus(text::kSorting);
    SortSlot(s);
  }
  s.selected = s.count() > 0 ? 0 : -1;
  s.top = 0;
  return true;
}

}  // namespace icon
