#pragma once
// Path text on its own, without asking the file system.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dosfs {

inline bool isSeparator(char c) { return c == '\\' || c == '/'; }

// An empty name, or one with a zero byte in it (no host call could take it).
inline bool namesNothing(std::string_view path) { return path.empty() || path.find('\0') != std::string_view::npos; }

// The drive letter ("C" of "c:\x") in capitals, or 0 when the path names none.
char driveLetterOf(std::string_view path);

// The components between separators (DOS names take both '\\' and '/',
// host paths only '/'); empty ones, from doubled or trailing separators, are dropped.
inline constexpr std::string_view kDosSeparators = "\\/";
inline constexpr std::string_view kHostSeparators = "/";
std::vector<std::string> splitComponents(std::string_view path, std::string_view separators);

// Applies "." and ".." to components; ".." at the top stays at the top.
void appendFolded(std::vector<std::string>& into, const std::vector<std::string>& parts);

// A name inside a host folder; "" and "/" both stand for the root.
std::string childPath(std::string_view dir, std::string_view name);

// The host path of components below a root ("" standing for "/").
std::string joinHost(const std::string& root, const std::vector<std::string>& parts);

// An absolute host path with "." and ".." applied and no repeated or
// trailing '/' ("/" stays "/").
std::string normalizeHostPath(std::string_view absolutePath);

// The names of a normalised host path below a root ("" standing for "/"),
// matched component by component: "/a/bc" is not below "/a/b".
std::optional<std::vector<std::string>> belowRoot(const std::string& root, std::string_view hostPath);

}  // namespace dosfs
