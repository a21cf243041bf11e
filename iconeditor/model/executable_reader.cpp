#include <algorithm>
#include <string>
#include <vector>

#include "iconeditor/model/executable.h"
#include "iconeditor/model/host_path.h"
#include "iconeditor/model/icon_io.h"
#include "base/little_endian.h"
#include "iconeditor/model/messages.h"
#include "iconeditor/model/ne_resources.h"

namespace icon {

namespace le = base::le;

namespace {

constexpr int kGroupHeaderSize = 6;
constexpr int kGroupEntrySize = 14;
constexpr int kResourceNameRead = 32;
constexpr int kNameTableEntryHeader = 7;
constexpr size_t kMaxNameLength = 8;
// Real files hold a handful of images per group and of names per table; the
// budget stops a damaged table that repeats itself from spinning for ever.
constexpr size_t kStepBudget = size_t{1} << 20;

// What the reader knows of each entry beside it in the slot.
struct GroupImage {
  uint16_t iconId = 0;
  bool found = false;  // an icon resource of that ID was met
  bool read = false;   // and its image was read
};

class ExecutableReader {
 public:
  ExecutableReader(IconWorkspace& ws, SlotTable& table, int slot, IconFile& file, const NeResourceTable& resources)
      : ws_(ws), table_(table), slot_(slot), entries_(table[slot].entries), file_(file), resources_(resources) {}

  bool readGroups();
  void readImages();
  bool readNameTables();
  // Drops the entries whose image is missing or unreadable: they would show
  // another part of the file as an icon.
  void dropEntriesWithoutImage();
  const IconsLeftOut& leftOut() const { return leftOut_; }

 private:
  bool spend() { return ++steps_ <= kStepBudget; }
  std::optional<std::string> groupName(uint16_t id);
  std::optional<std::optional<uint16_t>> matchingIconId(const NeResource& group);

  IconWorkspace& ws_;
  SlotTable& table_;
  int slot_;
  std::vector<IconEntry>& entries_;
  IconFile& file_;
  const NeResourceTable& resources_;
  std::vector<GroupImage> images_;  // one for each entry
  size_t steps_ = 0;
  IconsLeftOut leftOut_;
};

std::string shortName(std::string_view text) {
  return LowerAscii(text.substr(0, std::min(text.find('\0'), kMaxNameLength)));
}

// The name of a group: its number, or its name in the resource table.
std::optional<std::string> ExecutableReader::groupName(uint16_t id) {
  if (id & kNeIntegerId) return std::to_string(id & ~kNeIntegerId);
  char raw[kResourceNameRead];
  file_.seek(resources_.tableOffset + id);
  if (!file_.readExact(raw, sizeof raw)) return std::nullopt;
  size_t length = std::min<size_t>(static_cast<uint8_t>(raw[0]), sizeof raw - 1);
  return shortName(std::string_view(raw + 1, length));
}

// The icon ID of the group's first 32 x 32 sixteen-colour image: none inside
// when the group has no such image, none outside when the group is damaged.
std::optional<std::optional<uint16_t>> ExecutableReader::matchingIconId(const NeResource& group) {
  uint8_t raw[kGroupEntrySize];
  file_.seek(group.fileOffset);
  if (!file_.readExact(raw, kGroupHeaderSize)) return std::nullopt;
  unsigned count = le::get16(raw + 4);
  for (unsigned i = 0; i < count; ++i) {
    if (!spend() || !file_.readExact(raw, kGroupEntrySize)) return std::nullopt;
    if (raw[0] == 32 && raw[1] == 32 && raw[2] == 16) return std::optional<uint16_t>(le::get16(raw + 12));
  }
  return std::optional<uint16_t>();
}

bool ExecutableReader::readGroups() {
  ws_.ui.showStatus(text::kGettingIndex);
  bool full = false;
  for (const auto& group : resources_.ofType(kNeTypeIconGroup)) {
    auto iconId = matchingIconId(group);
    if (!iconId) return false;
    if (!*iconId) {
      ++leftOut_.otherFormat;
      continue;
    }
    if (full || static_cast<int>(entries_.size()) == kMaxExecutableIcons) {
      if (!full) {
        ws_.ui.message(text::FillIn(text::kMoreThanIconsInFile, {std::to_string(kMaxExecutableIcons)}),
                       text::kCaptionOpenExe, BoxIcon::Information);
      }
      full = true;
      ++leftOut_.beyondCap;
      continue;
    }
    auto name = groupName(group.id);
    if (!name) return false;
    IconEntry entry;
    entry.name = *name;
    entries_.push_back(std::move(entry));
    images_.push_back({**iconId, false, false});
  }
  return true;
}

void ExecutableReader::readImages() {
  ws_.ui.showStatus(text::kGettingImages);
  for (const auto& icon : resources_.ofType(kNeTypeIcon)) {
    if (!(icon.id & kNeIntegerId) || icon.fileOffset > UINT32_MAX) continue;
    uint16_t id = icon.id & ~kNeIntegerId;
    // Each entry takes the first image of its ID: a table naming one image
    // many times reads it once for each entry, not once for each mention.
    for (size_t i = 0; i < entries_.size(); ++i) {
      GroupImage& g = images_[i];
      if (g.found || g.iconId != id) continue;
      g.found = true;
      auto image = std::make_unique<IconImage>();
      file_.seek(icon.fileOffset);
      if (!ReadIconImage(ws_, file_, *image, false, SourceKind::Executable)) continue;
      g.read = true;
      entries_[i].offset = static_cast<uint32_t>(icon.fileOffset);
      entries_[i].image = std::move(image);
      ReserveResources(table_, slot_);
    }
  }
}

bool ExecutableReader::readNameTables() {
  ws_.ui.showStatus(text::kGettingNames);
  for (const auto& names : resources_.ofType(kNeTypeNameTable)) {
    file_.seek(names.fileOffset);
    for (;;) {
      uint8_t head[kNameTableEntryHeader];
      if (!spend() || !file_.readExact(head, 2)) return false;
      uint16_t length = le::get16(head);
      if (length == 0) break;
      if (length < kNameTableEntryHeader || !file_.readExact(head + 2, kNameTableEntryHeader - 2)) return false;
      std::string text(length - kNameTableEntryHeader, '\0');
      if (!file_.readExact(text.data(), text.size())) return false;
      if ((le::get16(head + 2) & ~kNeIntegerId) != kNeTypeIconGroup) continue;
      std::string number = std::to_string(le::get16(head + 4) & ~kNeIntegerId);
      for (auto& e : entries_) {
        if (e.name == number) {
          e.name = shortName(text);
          break;
        }
      }
    }
  }
  return true;
}

void ExecutableReader::dropEntriesWithoutImage() {
  std::vector<IconEntry> kept;
  for (size_t i = 0; i < entries_.size(); ++i) {
    if (images_[i].read) {
      kept.push_back(std::move(entries_[i]));
    } else {
      ++leftOut_.unreadable;
    }
  }
  entries_ = std::move(kept);
}

}  // namespace

bool ReadExecutable(IconWorkspace& ws, SlotTable& table, int slot) {
  PreviewSlot& s = table[slot];
  s.iconsLeftOut = {};
  auto notValid = [&] {
    ClearSlotIcons(s);
    s.displayDirectory.clear();
    s.top = 0;
    ws.ui.message(text::kNotValidWindowsFile, "", BoxIcon::Warning);
    return false;
  };
  auto file = IconFile::open(HostPath(s.displayDirectory + s.displayFile), IconFile::Mode::Read);
  if (!file) return notValid();
  auto resources = ReadNeResourceTable(*file);
  if (!resources) return notValid();

  ClearSlotIcons(s);
  ExecutableReader reader(ws, table, slot, *file, *resources);
  if (!reader.readGroups()) return notValid();
  reader.readImages();
  if (!reader.readNameTables()) return notValid();

  reader.dropEntriesWithoutImage();
  s.iconsLeftOut = reader.leftOut();
  s.top = 0;
  if (s.entries.empty()) {
    ws.ui.message(text::kNoValidIcons, "", BoxIcon::Warning);
    return false;
  }
  s.selected = 0;
  return true;
}

}  // namespace icon
