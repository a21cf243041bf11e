#pragma once
// File names as the file commands take them from scripts. Each command
// copies its names into fixed buffers; a name that does not fit is refused
// (the command gives 0), never cut short or written past the end.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace interp {

// Bytes with the terminating zero. DOS had 64 and 128; host names are long
// and C: is the host's root, so ours are four times that.
inline constexpr size_t kCopyNameBuffer = 256;    // FILECOPY/FILERENAME/FILEMOVE: source, destination, each copy's target
inline constexpr size_t kDeleteNameBuffer = 512;  // FILEDELETE

bool endsWithSeparator(std::string_view name);
bool fitsBuffer(std::string_view name, size_t bufferSize);

// The name a wildcard command works on: a directory (a name ending with a
// separator) means every file in it, so it gets "*.*". None when the
// result does not fit the buffer.
std::optional<std::string> wildcardCommandName(std::string_view written, size_t bufferSize);

// DOS opens, creates, makes and removes no name with a wildcard in it (nor
// the empty name); the host would, so we refuse them ourselves.
bool dosRefusesName(std::string_view name);

}  // namespace interp
