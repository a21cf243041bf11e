#pragma once
// Reading a few bytes at a file offset, telling an error from the end of
// the file: the checks refuse a short file and report a failed read.
#include <cstdint>
#include <optional>
#include <vector>

namespace packaging {

// None on a read error; fewer than length bytes where the file ends first.
std::optional<std::vector<uint8_t>> readAt(int fd, uint64_t offset, size_t length);

// True when bytes begin with the first length characters of the identity text.
bool beginsWithIdentity(const std::vector<uint8_t>& bytes, size_t length);

}  // namespace packaging
