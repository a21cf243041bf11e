#pragma once
// What one Preview window shows: its source, its icon entries (each image
// loaded on demand) and where the user is in it.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "iconeditor/model/icon_image.h"
#include "iconeditor/model/source_kind.h"

namespace icon {

inline constexpr int kMaxSlotIcons = 400;
inline constexpr std::string_view kDeletedName = "~DELETED";

struct IconEntry {
  // What is shown and sorted: the lower-cased file name of an ICO file, the
  // record name of a library, a generated or resource name otherwise.
  std::string name;
  // The ICO file's full host path, which reaches it whatever its name holds
  // (host names have case, and characters Windows-1252 lacks); empty for
  // records inside one file.
  std::string hostPath;
  std::unique_ptr<IconImage> image;  // absent until loaded
  bool multiFormFlag = false;
  uint32_t offset = 0;  // file offset of the record or image block

  bool loaded() const { return image != nullptr; }
  bool deleted() const { return name == kDeletedName; }
};

// Icons a read found but could not take, by why: the command line's exit
// code and messages depend on it.
struct IconsLeftOut {
  int unreadable = 0;   // damaged or cut off
  int otherFormat = 0;  // no 32 x 32 sixteen-colour image in it
  int beyondCap = 0;    // past the 400 a window shows
  int total() const { return unreadable + otherFormat + beyondCap; }
  friend bool operator==(const IconsLeftOut&, const IconsLeftOut&) = default;
};

struct PreviewSlot {
  SourceKind kind = SourceKind::Scratch;
  std::string displayDirectory;  // where the shown icons live, ending in a separator
  std::string displayFile;       // pattern (ICO), library or executable
  std::string sourceDirectory;   // what the user opened or saved
  std::string sourceFile;
  std::vector<IconEntry> entries;  // at most kMaxSlotIcons
  int selected = -1;
  int top = 0;  // first entry shown
  bool contentsChanged = false;
  IconsLeftOut iconsLeftOut;  // by the last read
  // A ZIP window's unpacked files by name (lower case, as entries are
  // named): the archive member each came from, with its folders.
  std::map<std::string, std::string> archiveMembers;

  int count() const { return static_cast<int>(entries.size()); }
};

// Drops every entry and its images; selection -1.
void ClearSlotIcons(PreviewSlot& slot);

// Sorts the entries by name, bytes compared, keeping equal names in order.
void SortSlot(PreviewSlot& slot);

}  // namespace icon
