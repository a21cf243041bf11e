#include "iconeditor/model/icon_loading.h"

#include "iconeditor/model/host_path.h"
#include "iconeditor/model/icon_io.h"

namespace icon {

bool IconsLiveInDisplayFile(SourceKind kind) {
  // ICA and the executable choices are here too: their entries are read
  // back from the file between reading a source and saving it as a library.
  return IsLibraryLike(kind) || IsExecutableLike(kind) || kind == SourceKind::Ica;
}

std::string EntryHostPath(const PreviewSlot& slot, const IconEntry& entry) {
  if (IconsLiveInDisplayFile(slot.kind)) return HostPath(slot.displayDirectory + slot.displayFile);
  return entry.hostPath.empty() ? HostPath(slot.displayDirectory + entry.name) : entry.hostPath;
}

bool EnsureIconLoaded(IconWorkspace& ws, SlotTable& table, int slot, int index) {
  PreviewSlot& s = table[slot];
  if (index < 0 || index >= s.count()) return false;
  if (s.entries[index].loaded()) return true;
  ReserveResources(table, slot);

  IconEntry& entry = s.entries[index];
  auto file = IconFile::open(EntryHostPath(s, entry), IconFile::Mode::Read);
  if (!file) return false;
  if (IconsLiveInDisplayFile(s.kind)) file->seek(entry.offset);
  auto image = std::make_unique<IconImage>();
  if (!ReadIconImage(ws, *file, *image, false, s.kind)) return false;
  entry.image = std::move(image);
  entry.multiFormFlag = ws.multiFormFlag;
  return true;
}

}  // namespace icon
