#include "interpreter/commands/file_copy.h"

#include <sys/stat.h>

#include <limits>
#include <vector>

#include "base/cp1252.h"
#include "base/replacement_file.h"
#include "dosfs/dosfs.h"
#include "dosfs/path_text.h"
#include "interpreter/commands/file_host.h"
#include "interpreter/commands/file_names.h"

namespace interp {
namespace {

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
  // The copy is made beside the destination and takes its place only when
  // it is whole: a full disk, a size limit or a kill part-way leaves an
  // existing file as it was and makes no new one.
  base::ReplacementFile out;
  if (!out.begin(step.destinationHost, 0600)) return false;
  // Asked again, of the file about to be replaced: the source must survive whatever the names said.
  struct stat target {};
  if (stat(base::replacementTarget(step.destinationHost).c_str(), &target) == 0 && sameFile(source->info, target))
    return false;
  // The copy gets its source's permission bits, as cp gives them: a private
  // file stays private, a program still runs, and setuid, setgid and sticky
  // bits never come along.
  uint64_t copied = 0;
  if (!out.setMode(source->info.st_mode) ||
      !out.copyFrom(source->fd.get(), std::numeric_limits<uint64_t>::max(), copied))
    return false;
  const struct timespec stamps[2] = {source->info.st_atim, source->info.st_mtim};
  out.setTimes(stamps);  // as on DOS, a stamp that cannot be set does not fail the copy
  return out.commit();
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
