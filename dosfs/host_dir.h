#pragma once
// What the host file system says about names and folders.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dosfs {

// One stat of a host path, following symbolic links.
struct HostInfo {
  bool directory = false;
  bool regular = false;
  bool executable = false;  // a regular file with an execute bit
  bool readOnly = false;    // no write bit, or no write access for us
  uint64_t size = 0;
  int64_t mtime = 0;  // seconds since the epoch
};
std::optional<HostInfo> statHost(const std::string& path);

// The names in a host folder, "." and ".." left out, in byte order; empty
// when the folder cannot be read.
std::vector<std::string> listDirectory(const std::string& dir);

// What a name found without regard to case must be.
enum class Want { Anything, Directory, Executable };

// The name in `dir` ("" or "/" for the root) that stands for `name`: the exact
// name when it exists and is what is wanted, else the one that differs only
// in case, else (for a name with "¿" in it) the one a script is shown so.
// Two of those are no answer but an ambiguity (*ambiguous is set): none is
// guessed. A dangling link counts as Anything.
std::optional<std::string> findChild(const std::string& dir, std::string_view name, Want want,
                                     bool* ambiguous = nullptr);

}  // namespace dosfs
