#include "tools/transfer/text_file.h"

#include <cerrno>

#include "base/regular_file.h"
#include "base/replacement_file.h"
#include "dosfs/host_dir.h"

namespace tools::transfer {

FileResult readTextFile(const std::string& hostPath, size_t maxBytes, std::string& bytes) {
  std::optional<std::string> read = base::readRegularFile(hostPath, maxBytes);
  if (!read) return {errno};
  bytes = std::move(*read);
  return {};
}

FileResult replaceFile(const std::string& hostPath, const std::string& bytes) {
  // A read-only file is refused, as the other tools refuse it, root or not.
  const std::optional<dosfs::HostInfo> existing = dosfs::statHost(base::replacementTarget(hostPath));
  if (existing && existing->regular && existing->readOnly) return {EACCES};
  return {base::replaceFileContents(hostPath, bytes)};
}

}  // namespace tools::transfer
