#pragma once
// Reading files that may be anything: only a regular file is read, opened so
// that a FIFO or a device can never block the open, and never more than a
// bound, checked before anything is allocated.
#include <cstddef>
#include <optional>
#include <string>

namespace base {

// A descriptor open for reading on a regular file, or -1 with errno set
// (EISDIR for a directory, EINVAL for a FIFO, socket or device).
int openRegularFile(const std::string& path);

// The system's text for a failure of the two functions here, except that
// EINVAL, which they give for a FIFO, socket or device, says so: "Invalid
// argument" would send the user looking at the command line.
const char* regularFileErrorText(int error);

// What a character device that reads as end of file at once (/dev/null)
// is: refused like every device, or an empty file, where users name
// /dev/null to say "nothing".
enum class NullDevice { Refused, Empty };

// The whole file, at most maxBytes of it; none with errno set, EFBIG when it
// is larger.
std::optional<std::string> readRegularFile(const std::string& path, size_t maxBytes,
                                           NullDevice nullDevice = NullDevice::Refused);

}  // namespace base
