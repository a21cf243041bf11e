#include "iconeditor/model/source_kind.h"

#include <array>

namespace icon {

namespace {
constexpr std::array<std::string_view, 10> kExtensions = {"ICO", "RVL", "EXE", "ICA", "IL",
                                                          "NIL", "ICL", "DLL", "RVZ", "ZIP"};
constexpr std::array<std::string_view, 10> kPatterns = {"*.ICO", "*.RVL", "*.EXE", "*.ICA", "*.IL",
                                                        "*.NIL", "*.ICL", "*.DLL", "*.RVZ", "*.ZIP"};
}  // namespace

std::string_view kindExtension(int kind) {
  return kind >= 0 && kind < static_cast<int>(kExtensions.size()) ? kExtensions[kind] : std::string_view();
}

std::string_view kindPattern(int kind) {
  return kind >= 0 && kind < static_cast<int>(kPatterns.size()) ? kPatterns[kind] : std::string_view();
}

}  // namespace icon
