#include "tools/stampw/start_folder.h"

#include <filesystem>
#include <string_view>
#include <system_error>
#include <vector>

#include "base/cp1252.h"
#include "tools/common/command_line.h"

namespace tools::stampw {
namespace {

// The text's lines (Windows-1252, CR LF or LF), as UTF-8.
std::vector<std::string> linesOf(std::string_view text) {
  std::vector<std::string> lines;
  while (!text.empty()) {
    const size_t end = text.find_first_of("\r\n");
    lines.push_back(base::cp1252ToUtf8(text.substr(0, end)));
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + (text.compare(end, 2, "\r\n") == 0 ? 2 : 1));
  }
  return lines;
}

std::optional<std::string> folderOf(const std::string& line) {
  std::optional<std::string> host = hostPathArgument(line);
  std::error_code ec;
  if (!host || host->empty() || !std::filesystem::is_directory(*host, ec)) return std::nullopt;
  std::filesystem::path absolute = std::filesystem::absolute(*host, ec);
  if (ec) return std::nullopt;
  return absolute.lexically_normal().string();
}

}  // namespace

std::string dialogsFolder(const std::optional<std::string>& clipboardText, const std::string& fallback) {
  if (!clipboardText) return fallback;
  const std::vector<std::string> lines = linesOf(*clipboardText);
  for (size_t i : {size_t{1}, size_t{0}})
    if (i < lines.size())
      if (std::optional<std::string> folder = folderOf(lines[i])) return *folder;
  return fallback;
}

}  // namespace tools::stampw
