#include "interpreter/core/script_source.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <memory>

#include "base/cp1252.h"
#include "base/regular_file.h"
#include "dosfs/dosfs.h"
#include "packaging/appended_script.h"
#include "packaging/elf_extent.h"
#include "platform/platform.h"

namespace interp {
namespace {

struct FileCloser {
  void operator()(FILE* f) const { std::fclose(f); }
};
using File = std::unique_ptr<FILE, FileCloser>;

// Reads length bytes from offset; a file that shrank meanwhile cannot be
// read, one that grew is read only as far as length.
ScriptText readPart(FILE* f, uint64_t offset, uint64_t length, uint64_t maxLength) {
  ScriptText s;
  if (length > maxLength) {
    s.status = ScriptText::Status::TooLarge;
    return s;
  }
  s.text.resize(static_cast<size_t>(length));
  if (std::fseek(f, static_cast<long>(offset), SEEK_SET) != 0 ||
      std::fread(s.text.data(), 1, s.text.size(), f) != length) {
    s.text.clear();
    return s;
  }
  s.status = ScriptText::Status::Read;
  return s;
}

}  // namespace

ScriptText readAppendedScript(const std::string& ownExecutable, uint64_t maxLength) {
  // The search starts where the template's own content ends, past every
  // text of the interpreter's that could pass for a marker.
  const uint64_t searchStart = packaging::elfContentEnd(ownExecutable).value_or(0);
  uint64_t offset = 0, length = 0;
  File f;
  if (!packaging::locateAppendedScript(ownExecutable, searchStart, offset, length) ||
      !(f = File(std::fopen(ownExecutable.c_str(), "rb"))))
    return {};
  return readPart(f.get(), offset, length, maxLength);
}

ScriptText readScriptFile(platform::Platform& platform, const std::string& named, uint64_t maxLength) {
  // A missing file opens the file dialog with its name, until a file opens
  // or the user cancels.
  std::string name = named;
  int failure = ENOENT;
  File f;
  for (;;) {
    // The name as given (a command line, the dialog) is a host path, used
    // byte for byte, or a DOS one. Only a regular file is a script: a
    // folder, a FIFO or a device is refused at once, and can never block
    // the start.
    auto host = dosfs::fs().givenToHost(name);
    const int fd = host && !host->empty() ? base::openRegularFile(*host) : -1;
    if (fd >= 0) f = File(fdopen(fd, "rb"));
    if (f) break;
    failure = !host || host->empty() ? ENOENT : fd < 0 ? errno : EIO;
    if (fd >= 0) close(fd);
    platform::OpenFileRequest request;
    request.title = "Select a  Tavix script file to run";
    request.filters = {{"Script Files(*.TVX;*.TXT)", "*.tvx;*.txt"}, {"All Files(*.*)", "*.*"}};
    request.initialFile = base::utf8ToCp1252(name);
    request.ownedByMainWindow = false;
    auto chosen = platform.openFile(request);
    if (!chosen) {
      ScriptText s;
      s.status = ScriptText::Status::Cancelled;
      s.name = base::utf8ToCp1252(named);
      s.openFailure = failure;
      return s;
    }
    name = *chosen;
  }
  std::fseek(f.get(), 0, SEEK_END);
  const long size = std::ftell(f.get());
  ScriptText s = readPart(f.get(), 0, size < 0 ? 0 : static_cast<uint64_t>(size), maxLength);
  s.name = base::utf8ToCp1252(name);
  return s;
}

}  // namespace interp
