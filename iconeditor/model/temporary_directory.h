#pragma once
// Where the editor keeps its scratch libraries and archive work: $TEMP, else
// $TMPDIR, else /tmp. Model paths, Windows-1252, ending in "/".
#include <string>
#include <string_view>

namespace icon {

std::string TemporaryDirectory();

// The scratch library of a Preview slot, "'Scratch.N'" (N = slot + 1, both
// apostrophes part of the name): a name no user file is likely to have.
std::string ScratchName(int slot);

// The first characters every scratch name starts with.
inline constexpr std::string_view kScratchPrefix = "'Scratch.";

}  // namespace icon
