#pragma once
// What an open file is, as the readers, the writers and the Preview windows
// see it. The codes are those of the file dialogs' type buttons.
#include <string_view>

namespace icon {

enum SourceKind : int {
  KindIco = 0,         // a single ICO file (a directory of them in a Preview window)
  KindLibrary = 1,     // RVL icon library
  KindExecutable = 2,  // NE executable or library with icon resources
  KindIca = 3,         // ICA icon library
  KindIl = 4,          // dialog choices read as an executable
  KindNil = 5,
  KindIcl = 6,
  KindDll = 7,
  KindRvz = 8,       // RVL library inside a ZIP archive
  KindZip = 9,       // ZIP archive of ICO files
  KindScratch = 17,  // RVL library in the temporary directory
};

// Library-like: low four bits 1, or RVZ (so 1, 8 and 17).
constexpr bool isLibraryLike(int kind) { return (kind & 0x0F) == 1 || kind == KindRvz; }
// ICO-like: low four bits 0, or ZIP (so 0 and 9).
constexpr bool isIcoLike(int kind) { return (kind & 0x0F) == 0 || kind == KindZip; }
// The dialog choices that are read as a Windows executable.
constexpr bool isExecutableLike(int kind) { return kind == KindExecutable || (kind >= KindIl && kind <= KindDll); }

// Default extension ("ICO") and pattern ("*.ICO") of the file-type codes 0..9;
// empty for any other code.
std::string_view kindExtension(int kind);
std::string_view kindPattern(int kind);

}  // namespace icon
