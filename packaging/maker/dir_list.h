#pragma once
// The directory and file lists of TVX_make's step dialogs, with the rules of
// DlgDirList and DlgDirSelect over the DOS view of the file system:
// directories as "[name]", the parent as "[..]", drives as "[-c-]".
// Texts are Windows-1252.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace packaging::maker {

// DlgDirList's path spec: makes the drive and directory it names current
// and gives back its file pattern ("*.*" when it names none). A spec without
// wildcards that names a directory is that directory with "*.*". None, and
// nothing changes, when the directory does not exist.
std::optional<std::string> enterPathSpec(std::string_view spec);

// The directory list of the current directory: "[..]" below a drive's root,
// every subdirectory but hidden ones, every drive; sorted as a sorted list box.
std::vector<std::string> directoryListEntries();
// The plain files of the current directory that match the pattern, sorted;
// a pattern ending in ".EXE" also lists the executables without an
// extension that its name part fits (Linux programs).
std::vector<std::string> fileListEntries(std::string_view pattern);
// The current drive and directory ("C:\home\me").
std::string currentDirectoryText();

// DlgDirSelect: "name\" for "[name]", "..\" for "[..]", "c:" for "[-c-]",
// and a file name as it stands.
std::string selectedName(std::string_view entry);

}  // namespace packaging::maker
