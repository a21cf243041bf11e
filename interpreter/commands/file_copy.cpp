#include "interpreter/commands/file_copy.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

#include "base/cp1252.h"
#include "base/replacement_file.h"
#include "dosfs/dosfs.h"
#include "dosfs/path_text.h"
#include "interpreter/commands/file_host.h"
#include "interpreter/commands/file_names.h"

namespace interp {
namespace {

constexpr size_t kCopyChunk = 64 * 1024;

// A DOS name of a copy's target on the host, when it fits its buffer.
std::optional<std::string> targetHost(std::string_view dosName) {
  if (!fitsBuffer(dosName, kCopyNameBuffer)) return std::nullopt;
  return dosfs::fs().toHost(dosName);
}

std::string hostBaseName(const std::string& hostPath) { return hostPath.substr(hostPath.rfind('/') + 1); }

// A match's name as the DOS side spells it; none when the host name holds
// characters Windows-1252 lacks (find shows those as '?').
std::optional<std::string> dosNameOf(const dosfs::FindEntry& match) {
  if (base::cp1252ToUtf8(match.name) != hostBaseName(match.hostPath)) return std::nullopt;
  return match.name;
}

// Where one match of a wildcard source goes.
std::optional<std::string> targetFor(const dosfs::FindEntry& match, std::string_view destination) {
  std::optional<std::string> own = dosNameOf(match);
  if (endsWithSeparator(destination)) {
    if (own) return targetHost(std::string(destination) + *own);
    // A name DOS cannot spell keeps its host spelling.
    const std::string name = hostBaseName(match.hostPath);
    if (!fitsBuffer(std::string(destination) + name, kCopyNameBuffer)) return std::nullopt;
    std::optional<std::string> dir = dosfs::fs().toHost(destination);
    if (!dir) return std::nullopt;
    return dosfs::childPath(*dir, name);
  }
  if (destination.find('*') != std::string_view::npos) {
    if (!own) return std::nullopt;
    return targetHost(std::string(dosfs::directoryPart(destination)) +
                      dosfs::expandWildcardName(dosfs::namePart(destination), *own));
  }
  return targetHost(destination);
}

// A wildcard source takes '*' in the destination's name part only, and no '?' at all.
bool acceptsWildcardDestination(std::string_view destination) {
  return !destination.empty() && destination.find('?') == std::string_view::npos &&
         !dosfs::hasWildcard(dosfs::directoryPart(destination));
}

std::optional<std::vector<CopyStep>> planSingle(std::string_view source, std::string_view destination) {
  if (dosRefusesName(destination)) return std::nullopt;  // a '*' here is not expanded, and DOS refused the name
  std::optional<std::string> sourceHost = dosfs::fs().toHost(source);
  if (!sourceHost) return std::nullopt;
  std::optional<std::string> target =
      targetHost(endsWithSeparator(destination) ? std::string(destination) + std::string(dosfs::namePart(source))
                                                : std::string(destination));
  if (!target) return std::nullopt;
  return std::vector<CopyStep>{{*sourceHost, *target}};
}

std::optional<std::vector<CopyStep>> planWildcard(std::string_view source, std::string_view destination) {
  if (!acceptsWildcardDestination(destination)) return std::nullopt;
  std::vector<dosfs::FindEntry> matches = dosfs::fs().find(source, 0);
  if (matches.empty()) return std::nullopt;
  std::vector<CopyStep> steps;
  for (const dosfs::FindEntry& match : matches) {
    std::optional<std::string> target = targetFor(match, destination);
    if (!target) return std::nullopt;
    steps.push_back({match.hostPath, *target});
  }
  return steps;
}

bool writeAll(int fd, const char* data, size_t size) {
  while (size > 0) {
    const ssize_t n = write(fd, data, size);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;  // a write of nothing is a failure too
    data += n;
    size -= static_cast<size_t>(n);
  }
  return true;
}

bool copyBytes(int from, int to) {
  std::vector<char> chunk(kCopyChunk);
  for (;;) {
    const ssize_t n = read(from, chunk.data(), chunk.size());
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    if (n == 0) return true;
    if (!writeAll(to, chunk.data(), static_cast<size_t>(n))) return false;
  }
}

}  // namespace

std::optional<std::vector<CopyStep>> planCopies(std::string_view source, std::string_view destination) {
  std::optional<std::string> sourceName = wildcardCommandName(source, kCopyNameBuffer);
  if (!sourceName || !fitsBuffer(destination, kCopyNameBuffer)) return std::nullopt;
  std::optional<std::vector<CopyStep>> steps = dosfs::hasWildcard(*sourceName) ? planWildcard(*sourceName, destination)
                                                                               : planSingle(*sourceName, destination);
  if (!steps) return std::nullopt;
  for (const CopyStep& step : *steps) {
    if (sameFile(step.sourceHost, step.destinationHost)) return std::nullopt;
  }
  return steps;
}

bool copyFile(const CopyStep& step) {
  std::optional<OpenedFile> source = openForReading(step.sourceHost);
  if (!source) return false;
  // DOS creates nothing over a read-only file, a directory or a device; Linux would let root write the first.
  std::optional<uint8_t> existing = dosfs::DosFs::hostAttributes(step.destinationHost);
  if (existing && (*existing & (dosfs::ATTR_READONLY | dosfs::ATTR_DIRECTORY | dosfs::ATTR_SYSTEM))) return false;
  // The copy gets its source's permission bits, as cp gives them: a private
  // file stays private, a program still runs, and setuid, setgid and sticky
  // bits never come along.
  const mode_t mode = base::permissionBits(source->info.st_mode);
  UniqueFd out(open(step.destinationHost.c_str(), O_WRONLY | O_CREAT | O_NONBLOCK | O_CLOEXEC, mode));
  struct stat outInfo{};
  if (!out || fstat(out.get(), &outInfo) != 0 || !S_ISREG(outInfo.st_mode)) return false;
  // Asked again of the open files, before anything is emptied: the source must survive whatever the names said.
  if (sameFile(source->info, outInfo)) return false;
  if (fchmod(out.get(), mode) != 0 && (outInfo.st_mode & 07000) != 0) return false;
  if (ftruncate(out.get(), 0) != 0 || !copyBytes(source->fd.get(), out.get())) return false;
  const struct timespec stamps[2] = {source->info.st_atim, source->info.st_mtim};
  futimens(out.get(), stamps);  // as on DOS, a stamp that cannot be set does not fail the copy
  return out.close();
}

bool runCopies(const std::vector<CopyStep>& steps) {
  for (const CopyStep& step : steps) {
    if (!copyFile(step)) return false;
  }
  return true;
}

bool copyFiles(std::string_view source, std::string_view destination) {
  std::optional<std::vector<CopyStep>> steps = planCopies(source, destination);
  return steps && runCopies(*steps);
}

}  // namespace interp
