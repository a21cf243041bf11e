#pragma once
// One run of dimension: read the BMP named by the argument and leave its bit
// count, height and width on the clipboard; any failure is written to err
// and leaves the clipboard as it was.
#include <cstdio>
#include <string_view>

namespace dimension {

// True when the numbers are on the clipboard.
bool reportDimensions(std::string_view pathArgument, std::FILE* err);

}  // namespace dimension
