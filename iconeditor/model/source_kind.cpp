/*
 * Gives a kind's default extension and file pattern from two tables indexed by its dialog code,
 * after a range check that turns away code 17 of the scratch library.
 */
#include "iconeditor/model/source_kind.h"

#include <array>

namespace icon {

namespace {
// Entries must stand in the order of kDialogKinds, as in kPatterns.
constexpr std::array<std::string_view, kDialogKinds.size()> kExtensions = {"ICO", "RVL", "EXE", "ICA", "IL",
                                                                           "NIL", "ICL", "DLL", "RVZ", "ZIP"};
constexpr std::array<std::string_view, kDialogKinds.size()> kPatterns = {
    "*.ICO", "*.RVL", "*.EXE", "*.ICA", "*.IL", "*.NIL", "*.ICL", "*.DLL", "*.RVZ", "*.ZIP"};
}  // namespace

std::string_view KindExtension(SourceKind kind) {
  return DialogKindOfCode(KindCode(kind)) ? kExtensions[KindCode(kind)] : std::string_view();
}

std::string_view KindPattern(SourceKind kind) {
  return DialogKindOfCode(KindCode(kind)) ? kPatterns[KindCode(kind)] : std::string_view();
}

}  // namespace icon
