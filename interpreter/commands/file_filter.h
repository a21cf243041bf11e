#pragma once
// FILEGET's filter argument: descriptions and patterns written one after the
// other, all separated by commas ("Bitmaps(*.bmp),*.bmp,All files,*.*").
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace interp {

// The pairs the dialog offers, description first. None when the filter is
// not empty and its elements do not come in pairs. The dialog's list ended
// at the first empty description, so the pairs do too; an empty filter
// offers none.
std::optional<std::vector<std::pair<std::string, std::string>>> filterPairs(std::string_view filter);

}  // namespace interp
