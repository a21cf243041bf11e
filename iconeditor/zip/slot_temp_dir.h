#pragma once
// The folder each Preview slot unpacks archives into: the temporary
// directory + "rvtemp" + (slot + 1). It is the user's own (mode 0700): one
// found there belonging to someone else, or a link, is never used, so an
// archive can only ever land where the slot expects it.
#include <string>
#include <string_view>
#include <vector>

namespace icon::zip {

// Model path of the slot's folder, ending in "/"; `temporaryDirectory` ends
// in "/" too.
std::string SlotTempDir(std::string_view temporaryDirectory, int slot);

// Makes the folder, or empties the one there (every file in it deleted).
// False when it cannot be made or is not the user's own folder.
bool PrepareSlotTempDir(const std::string& modelPath);

// Deletes the folder and everything in it; nothing when it does not exist.
void RemoveSlotTempDir(const std::string& modelPath);

// What an archiver left in the folder that is not a plain file (links above
// all, which could lead a later write out of it) is removed.
void KeepOnlyPlainFiles(const std::string& modelPath);

// The host paths of the plain files in the folder whose names end in
// `extension` (".ico"; compared without regard to case), sorted.
std::vector<std::string> PlainFilesEndingIn(const std::string& modelPath, std::string_view extension);

// The host path of the plain file in the folder named `name` without regard
// to case, renamed to `name` exactly when its case differs; "" when none.
std::string ClaimFileNamed(const std::string& modelPath, std::string_view name);

}  // namespace icon::zip
