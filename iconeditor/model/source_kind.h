#pragma once
// What an open file is, as the readers, the writers and the Preview windows
// see it. The values are the codes of the file dialogs' type buttons (0..9)
// and of the scratch library (17).
#include <array>
#include <optional>
#include <string_view>

namespace icon {

enum class SourceKind : int {
  Ico = 0,         // a single ICO file (a directory of them in a Preview window)
  Library = 1,     // RVL icon library
  Executable = 2,  // NE executable or library with icon resources
  Ica = 3,         // ICA icon library
  Il = 4,          // dialog choices read as an executable
  Nil = 5,
  Icl = 6,
  Dll = 7,
  Rvz = 8,       // RVL library inside a ZIP archive
  Zip = 9,       // ZIP archive of ICO files
  Scratch = 17,  // RVL library in the temporary directory
};

// The kinds the file dialogs offer, in the order of their codes.
inline constexpr std::array<SourceKind, 10> kDialogKinds = {
    SourceKind::Ico, SourceKind::Library, SourceKind::Executable, SourceKind::Ica, SourceKind::Il,
    SourceKind::Nil, SourceKind::Icl,     SourceKind::Dll,        SourceKind::Rvz, SourceKind::Zip};

constexpr int KindCode(SourceKind kind) { return static_cast<int>(kind); }

// The kind of a dialog type code 0..9; none for any other number.
constexpr std::optional<SourceKind> DialogKindOfCode(int code) {
  if (code < 0 || code >= static_cast<int>(kDialogKinds.size())) return std::nullopt;
  return kDialogKinds[code];
}

// Held as a library of records: RVL, the RVL inside an RVZ, the scratch library.
constexpr bool IsLibraryLike(SourceKind kind) {
  return kind == SourceKind::Library || kind == SourceKind::Rvz || kind == SourceKind::Scratch;
}
// Held as ICO files: a directory of them, or a ZIP archive of them.
constexpr bool IsIcoLike(SourceKind kind) { return kind == SourceKind::Ico || kind == SourceKind::Zip; }
// The dialog choices that are read as a Windows executable.
constexpr bool IsExecutableLike(SourceKind kind) {
  return kind == SourceKind::Executable || kind == SourceKind::Il || kind == SourceKind::Nil ||
         kind == SourceKind::Icl || kind == SourceKind::Dll;
}
// A ZIP archive: of ICO files or of one library.
constexpr bool IsArchive(SourceKind kind) { return kind == SourceKind::Zip || kind == SourceKind::Rvz; }

// The type the file dialogs show for a kind: the scratch library is an RVL.
constexpr SourceKind DialogKindOf(SourceKind kind) {
  return kind == SourceKind::Scratch ? SourceKind::Library : kind;
}

// Default extension ("ICO") and pattern ("*.ICO") of the dialog kinds;
// empty for any other kind.
std::string_view KindExtension(SourceKind kind);
std::string_view KindPattern(SourceKind kind);

}  // namespace icon
