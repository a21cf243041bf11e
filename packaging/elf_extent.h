#pragma once
// Where an ELF file's own content ends: the furthest byte that its headers,
// sections and segments reach. For our linked interpreter that is its file
// size; in a runtime image it is where the template ends and the script
// marker begins, so the interpreter finds its marker search start there.
#include <cstdint>
#include <optional>
#include <string>

namespace packaging {

// None when the file is not a well-formed little-endian ELF file or a table
// it names lies beyond the file's end.
std::optional<uint64_t> elfContentEnd(const std::string& path);

}  // namespace packaging
