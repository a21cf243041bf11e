#pragma once
// Whole-file reading and replacing for transfer. A file is replaced by
// writing a new one beside it and renaming that into place, so a failed or
// interrupted write never leaves a good file empty or half written.
#include <cstddef>
#include <string>

namespace tools::transfer {

struct FileResult {
  int error = 0;  // errno, 0 on success
  bool ok() const { return error == 0; }
};

// The bytes of a regular file of at most maxBytes. Anything else fails:
// EISDIR for a directory, EINVAL for a fifo, device or socket, EFBIG when
// the file is larger.
FileResult readTextFile(const std::string& hostPath, size_t maxBytes, std::string& bytes);

// Makes the file hold exactly these bytes. An existing file keeps its
// permission bits (never setuid or setgid); a symbolic link keeps pointing at
// the file it names. A read-only file is refused with EACCES.
FileResult replaceFile(const std::string& hostPath, const std::string& bytes);

}  // namespace tools::transfer
