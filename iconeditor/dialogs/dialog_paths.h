#pragma once
// The file dialogs' paths and lists, without the widgets: what the edit
// line's text means, and the directory and file lists of a folder. Model
// paths (Windows-1252, host form), directories ending in "/".
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace icon {

// The edit text as a directory part (up to and with its last "/") and a
// file part (name or pattern).
struct EditParts {
  std::string directory;
  std::string file;
};
EditParts SplitEditText(std::string_view text);

// The folder a typed directory part names from `current`: absolute, "." and
// ".." worked out, ending in "/".
std::string ResolveDirectory(std::string_view current, std::string_view typed);

bool HasWildcard(std::string_view name);

// `name` with "." and the extension added when it has none.
std::string WithDefaultExtension(std::string_view name, std::string_view extension);

// The text after the name's last "."; "" without one.
std::string ExtensionOf(std::string_view name);

// The subfolders as the directory list shows them: "[..]" first (but not at
// the root), then "[name]" for each, hidden ones left out, sorted without
// regard to case. None when the folder cannot be read.
std::optional<std::vector<std::string>> ListDirectories(std::string_view directory);

// The regular files that match the pattern (without regard to case), sorted.
std::vector<std::string> ListFiles(std::string_view directory, std::string_view pattern);

// The directory part a directory-list entry stands for: "[..]" is "../",
// "[name]" is "name/".
std::string DirectoryOfEntry(std::string_view entry);

// The name of an existing file in the folder: `name` itself, else the one
// that differs from it only in case; none when there is neither.
std::optional<std::string> ExistingName(std::string_view directory, std::string_view name);

bool DirectoryExists(std::string_view directory);

}  // namespace icon
