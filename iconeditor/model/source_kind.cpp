#include "iconeditor/model/source_kind.h"

#include <array>

namespace icon {

namespace {
constexpr std::array<std::string_view, kDialogKinds.size()> kExtensions = {"ICO", "RVL", "EXE", "ICA", "IL",
                                                                           "NIL", "ICL", "DLL", "RVZ", "ZIP"};
constexpr std::array<std::string_view, kDialogKinds.size()> kPatterns = {
    "*.ICO", "*.RVL", "*.EXE", "*.ICA", "*.IL", "*.NIL", "*.ICL", "*.DLL", "*.RVZ", "*.ZIP"};
}  // namespace

std::string_view kindExtension(SourceKind kind) {
  return dialogKindOfCode(kindCode(kind)) ? kExtensions[kindCode(kind)] : std::string_view();
}

std::string_view kindPattern(SourceKind kind) {
  return dialogKindOfCode(kindCode(kind)) ? kPatterns[kindCode(kind)] : std::string_view();
}

}  // namespace icon
