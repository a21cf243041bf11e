/*
 * Takes DOS and host paths apart and puts them together purely as text, without asking the file
 * system. Splitting drops empty components, folding removes "." and "..", and joining puts a slash
 * before each name. A drive root is written without a trailing slash, "" standing for "/", and
 * belowRoot and joinHost both rely on that.
 */
#include "dosfs/path_text.h"

#include <algorithm>

#include "dosfs/ascii_case.h"
#include "dosfs/dosfs.h"

namespace dosfs {

char driveLetterOf(std::string_view path) {
  if (path.size() < 2 || path[1] != ':') return 0;
  const char c = foldCase(path[0]);
  return (c >= 'A' && c <= 'Z') ? c : 0;
}

// "C:\WORK\*.TMP" gives "C:\WORK\" and "C:X" gives "C:". The result is a view into the caller's
// text and must not outlive it.
std::string_view directoryPart(std::string_view path) {
  size_t last = path.find_last_of(kDosSeparators);
  if (last != std::string_view::npos) return path.substr(0, last + 1);
  return driveLetterOf(path) ? path.substr(0, 2) : std::string_view();
}

std::string_view namePart(std::string_view path) { return path.substr(directoryPart(path).size()); }

std::optional<std::string_view> withoutExeExtension(std::string_view name) {
  constexpr std::string_view kExe = ".EXE";
  // The length test comes first so that the subtraction cannot wrap, and it refuses a bare ".EXE",
  // which would leave an empty name.
  if (name.size() <= kExe.size() || !equalIgnoringCase(name.substr(name.size() - kExe.size()), kExe))
    return std::nullopt;
  return name.substr(0, name.size() - kExe.size());
}

std::vector<std::string> splitComponents(std::string_view path, std::string_view separators) {
  std::vector<std::string> parts;
  size_t pos = 0;
  while (pos < path.size()) {
    size_t end = std::min(path.find_first_of(separators, pos), path.size());
    if (end > pos) parts.emplace_back(path.substr(pos, end - pos));
    pos = end + 1;
  }
  return parts;
}

void appendFolded(std::vector<std::string>& into, const std::vector<std::string>& parts) {
  for (const std::string& p : parts) {
    if (p == ".") continue;
    if (p == "..") {
      // At the root there is nothing to remove, so a surplus ".." is ignored.
      if (!into.empty()) into.pop_back();
      continue;
    }
    into.push_back(p);
  }
}

std::string childPath(std::string_view dir, std::string_view name) {
  std::string out(dir == "/" ? std::string_view() : dir);
  out += '/';
  out += name;
  return out;
}

std::string joinHost(const std::string& root, const std::vector<std::string>& parts) {
  if (parts.empty()) return root.empty() ? "/" : root;
  std::string out = root;  // never ends with '/'
  for (const std::string& p : parts) {
    out += '/';
    out += p;
  }
  return out;
}

// Works on the text alone and follows no links: "/srv//a/../x" gives "/srv/x".
std::string normalizeHostPath(std::string_view absolutePath) {
  std::vector<std::string> parts;
  appendFolded(parts, splitComponents(absolutePath, kHostSeparators));
  return joinHost("", parts);
}

std::optional<std::vector<std::string>> belowRoot(const std::string& root, std::string_view hostPath) {
  if (hostPath.substr(0, root.size()) != root) return std::nullopt;
  std::string_view rest = hostPath.substr(root.size());
  // The root must end at a component boundary: "/home/me" is a prefix of "/home/menu", but the
  // rest "nu" does not begin with a slash, so that path is not below it.
  if (!rest.empty() && rest.front() != '/') return std::nullopt;
  return splitComponents(rest, kHostSeparators);
}

}  // namespace dosfs
