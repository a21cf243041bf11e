/*
 * Fills a preview slot from the ICO files that match a pattern, and writes a slot's icons out
 * again as one ICO file each. Reading loads the images straight away through the shared workspace,
 * counts the files it leaves out, and sorts once at the end. Writing goes entry by entry and loads
 * an image only when its turn comes. A failure stops either loop where it stands: entries already
 * read stay in the slot, and files already written stay on disk.
 */
#include "iconeditor/model/ico_directory.h"

#include <string>

#include "dosfs/dosfs.h"
#include "iconeditor/model/confirm_replace.h"
#include "iconeditor/model/file_kind.h"
#include "iconeditor/model/host_path.h"
#include "iconeditor/model/icon_io.h"
#include "iconeditor/model/icon_loading.h"
#include "iconeditor/model/messages.h"

namespace icon {

bool ReadIcoDirectory(IconWorkspace& ws, SlotTable& table, int slot) {
  PreviewSlot& s = table[slot];
  s.iconsLeftOut = 0;
  std::string pattern = s.displayDirectory + s.displayFile;
  auto found = dosfs::fs().find(pattern, dosfs::ATTR_READONLY);
  ClearSlotIcons(s);
  s.top = 0;
  if (found.empty()) {
    ws.ui.message(text::kNoMatchingFiles, text::kCaptionPreview, BoxIcon::Information);
    return true;
  }

  ws.ui.showStatus(text::kReading);
  for (size_t i = 0; i < found.size(); ++i) {
    // Skipped files take no place in the slot: with 405 matches and 2 skipped, the slot is full at
    // i = 402, and the 3 files left bring iconsLeftOut to 5.
    if (s.count() == kMaxSlotIcons) {
      ws.ui.message(text::kMoreThan400Icons, text::kCaptionWarning, BoxIcon::Information);
      s.iconsLeftOut += static_cast<int>(found.size() - i);
      break;
    }
    int error = 0;
    auto file = IconFile::open(found[i].hostPath, IconFile::Mode::Read, &error);
    if (!file) {
      std::string shown = s.displayDirectory + found[i].name;
      ws.ui.message(text::FillIn(text::kErrorOpening, {std::to_string(error), shown}), "", BoxIcon::Stop);
      return false;
    }
    auto image = std::make_unique<IconImage>();
    if (CheckFileKind(ws.ui, *file, false) != FileKind::Ico ||
        !ReadIconImage(ws, *file, *image, false, SourceKind::Ico)) {
      ++s.iconsLeftOut;
      continue;
    }
    IconEntry entry;
    entry.name = LowerAscii(found[i].name);
    entry.hostPath = found[i].hostPath;
    entry.image = std::move(image);
    // Copied now, because reading the next file can change the workspace's flag.
    entry.multiFormFlag = ws.multiFormFlag;
    s.entries.push_back(std::move(entry));
    ReserveResources(table, slot);
  }

  ws.ui.showStatus(text::kSorting);
  SortSlot(s);
  s.selected = s.count() > 0 ? 0 : -1;
  return true;
}

bool WriteIcoFiles(IconWorkspace& ws, SlotTable& table, int slot, std::string_view directory, std::string_view name) {
  PreviewSlot& s = table[slot];
  // With several icons one shared name would send them all to the same file. The count includes
  // deleted entries, so one live icon beside a deleted one is still named after its entry.
  bool oneNamed = s.count() == 1 && name.find_first_of("*?~") == std::string_view::npos && !name.empty();
  for (int i = 0; i < s.count(); ++i) {
    if (s.entries[i].deleted()) continue;
    std::string file = FileNameOf(oneNamed ? name : std::string_view(s.entries[i].name));
    if (!HasExtension(file)) file += ".ico";
    std::string path = std::string(directory) + file;
    // A refusal skips this icon only, and comes before its image is loaded.
    if (!ConfirmReplace(ws.ui, path, true)) continue;
    if (!EnsureIconLoaded(ws, table, slot, i)) return false;
    if (!WriteIconImage(ws, *s.entries[i].image, directory, file, SourceKind::Ico, "", nullptr)) return false;
  }
  // Set last, since EnsureIconLoaded uses the slot's kind to decide where an image is read from.
  s.kind = SourceKind::Ico;
  return true;
}

}  // namespace icon
