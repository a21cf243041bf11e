/*
 * Fills a preview slot from the ICO files that match its pattern, and writes a slot's icons out as
 * separate ICO files. Reading lists the matches through the host file system or the DOS view,
 * depending on the directory's first character, then opens, checks and decodes the files one by
 * one and sorts the slot at the end. Writing takes the entries in order, asks before replacing,
 * loads images not yet in memory and hands them to WriteIconImage. The workspace's flag and
 * failure text are overwritten by later reads, so they are used at once.
 */
#include "iconeditor/model/ico_directory.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <string>
#include <vector>

#include "dosfs/dosfs.h"
#include "iconeditor/model/confirm_replace.h"
#include "iconeditor/model/file_kind.h"
#include "iconeditor/model/host_path.h"
#include "iconeditor/model/icon_io.h"
#include "iconeditor/model/icon_loading.h"
#include "iconeditor/model/messages.h"

namespace icon {

namespace {

struct FoundFile {
  std::string name;  // model text, every byte of the host name kept
  std::string hostPath;
};

// The plain files of a host directory whose names match the pattern (dot
// files left out), by name. Names keep whatever bytes they hold, so a folder
// or file with characters Windows-1252 lacks is still found.
std::vector<FoundFile> findInHostDirectory(const std::string& directory, std::string_view pattern) {
  std::vector<FoundFile> found;
  std::string host = HostName(directory);
  if (host.empty() || host.back() != '/') host += '/';
  DIR* d = ::opendir(host.c_str());
  if (!d) return found;
  while (const dirent* e = ::readdir(d)) {
    if (e->d_name[0] == '.') continue;
    std::string name = ModelName(e->d_name);
    // The pattern is matched against model text, the same form the entry's name takes, while the
    // path keeps the raw host bytes.
    if (!dosfs::matchWildcard(pattern, name)) continue;
    struct stat st {};
    std::string path = host + e->d_name;
    // stat follows symbolic links, so a link to a regular file is listed and a dangling one is
    // passed over.
    if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
    found.push_back({std::move(name), std::move(path)});
  }
  ::closedir(d);
  std::sort(found.begin(), found.end(), [](const FoundFile& a, const FoundFile& b) {
    const std::string x = LowerAscii(a.name), y = LowerAscii(b.name);
    // Host names may differ in case alone: A.ICO and a.ico compare equal in lower case, and the
    // path then gives them a fixed order.
    return x != y ? x < y : a.hostPath < b.hostPath;
  });
  return found;
}

std::vector<FoundFile> findIcoFiles(const PreviewSlot& s) {
  if (s.displayDirectory.starts_with('/')) return findInHostDirectory(s.displayDirectory, s.displayFile);
  std::vector<FoundFile> found;
  for (auto& e : dosfs::fs().find(s.displayDirectory + s.displayFile, dosfs::ATTR_READONLY)) {
    found.push_back({ModelName(e.hostPath.substr(e.hostPath.rfind('/') + 1)), e.hostPath});
  }
  return found;
}

}  // namespace

bool ReadIcoDirectory(IconWorkspace& ws, SlotTable& table, int slot) {
  PreviewSlot& s = table[slot];
  s.iconsLeftOut = {};
  const std::vector<FoundFile> found = findIcoFiles(s);
  ClearSlotIcons(s);
  s.top = 0;
  if (found.empty()) {
    ws.ui.message(text::kNoMatchingFiles, text::kCaptionPreview, BoxIcon::Information);
    return true;
  }

  ws.ui.showStatus(text::kReading);
  for (size_t i = 0; i < found.size(); ++i) {
    if (s.count() == kMaxSlotIcons) {
      ws.ui.message(text::kMoreThan400Icons, text::kCaptionWarning, BoxIcon::Information);
      // Skipped files do not use up the cap. With 405 readable files the loop stops at i = 400 and
      // counts 5 as left out.
      s.iconsLeftOut.beyondCap += static_cast<int>(found.size() - i);
      break;
    }
    int error = 0;
    auto file = IconFile::open(found[i].hostPath, IconFile::Mode::Read, &error);
    if (!file) {
      std::string shown = s.displayDirectory + found[i].name;
      ws.ui.message(text::FillIn(text::kErrorOpening, {std::to_string(error), shown}), "", BoxIcon::Stop);
      // A file that cannot be opened ends the whole read, whereas one with unsuitable contents is
      // only counted and skipped.
      return false;
    }
    auto image = std::make_unique<IconImage>();
    if (CheckFileKind(ws.ui, *file, false) != FileKind::Ico) {
      ++s.iconsLeftOut.unreadable;
      continue;
    }
    if (!ReadIconImage(ws, *file, *image, false, SourceKind::Ico)) {
      ++(ws.readFailure == text::kNot32x32ColorIcon ? s.iconsLeftOut.otherFormat : s.iconsLeftOut.unreadable);
      continue;
    }
    IconEntry entry;
    entry.name = LowerAscii(found[i].name);
    entry.hostPath = found[i].hostPath;
    entry.image = std::move(image);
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
  bool oneNamed = s.count() == 1 && name.find_first_of("*?~") == std::string_view::npos && !name.empty();
  for (int i = 0; i < s.count(); ++i) {
    if (s.entries[i].deleted()) continue;
    std::string file = FileNameOf(oneNamed ? name : std::string_view(s.entries[i].name));
    if (!HasExtension(file)) file += ".ico";
    std::string path = std::string(directory) + file;
    // A refusal skips this icon only. Asking first also saves loading an image that will not be
    // written.
    if (!ConfirmReplace(ws.ui, path, true)) continue;
    if (!EnsureIconLoaded(ws, table, slot, i)) return false;
    if (!WriteIconImage(ws, *s.entries[i].image, directory, file, SourceKind::Ico, "", nullptr)) return false;
  }
  // The kind changes only after the loop because EnsureIconLoaded uses it to find an image: set
  // earlier, icons still inside a library would be sought in files of their own.
  s.kind = SourceKind::Ico;
  return true;
}

}  // namespace icon
