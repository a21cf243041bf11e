#pragma once
// The icon file the stamping tool takes its image from: an ICO file of one
// 32 x 32 sixteen-colour image, its 744-byte image block right behind the
// 6-byte header and the one 16-byte directory entry.
#include <cstdint>
#include <optional>
#include <vector>

namespace packaging {

inline constexpr uint64_t kIconFileImageOffset = 22;
inline constexpr size_t kIconImageLength = 744;

// The image block, or none when the file is anything else (another size or
// depth, several images, a BMP, too short) or cannot be read.
std::optional<std::vector<uint8_t>> readSixteenColourIcon(int fd);

}  // namespace packaging
