#pragma once
// The sixteen-colour icon image block (40-byte header, 16 RGBQUADs, 512
// bytes of colour bits and 128 of mask, rows bottom first) as 32 x 32
// ARGB pixels for a window icon.
#include <cstdint>
#include <vector>

namespace packaging {

// Transparent pixels (mask bit set over black) come out with alpha 0.
std::vector<uint32_t> iconToArgb(const uint8_t* image744);

}  // namespace packaging
