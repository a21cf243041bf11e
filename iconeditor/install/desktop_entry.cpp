/*
 * Finds the first [Desktop Entry] group in a launcher's text and reads its name or sets its icon.
 * The text is cut into lines that remember their byte offsets, the group is located as a range of
 * those lines, and an edit splices one new line between untouched slices of the input. The lines
 * are views into the caller's text, which must outlive them.
 */
#include "iconeditor/install/desktop_entry.h"

#include <vector>

namespace icon::install {
namespace {

constexpr std::string_view kGroup = "[Desktop Entry]";

struct Line {
  std::string_view text;  // without its line end
  size_t begin, end;      // the whole line in the file, line end included
};

// "a\r\nb" gives "a" at [0, 3) and "b" at [3, 4). A final line end adds no empty line after it.
std::vector<Line> linesOf(std::string_view text) {
  std::vector<Line> out;
  for (size_t at = 0; at < text.size();) {
    size_t nl = text.find('\n', at);
    size_t end = nl == std::string_view::npos ? text.size() : nl + 1;
    std::string_view line = text.substr(at, (nl == std::string_view::npos ? text.size() : nl) - at);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    out.push_back({line, at, end});
    at = end;
  }
  return out;
}

std::string_view trimmed(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

// The value when the line is "key = value" for exactly this key.
std::optional<std::string_view> valueOf(std::string_view line, std::string_view key) {
  if (!line.starts_with(key)) return std::nullopt;
  std::string_view rest = trimmed(line.substr(key.size()));
  // Requiring "=" next keeps longer keys out: for "Name[de]=x" the rest is "[de]=x", which is no
  // match for "Name".
  if (rest.empty() || rest.front() != '=') return std::nullopt;
  return trimmed(rest.substr(1));
}

// The lines of the [Desktop Entry] group: [first, last); first is the header.
std::optional<std::pair<size_t, size_t>> groupLines(const std::vector<Line>& lines) {
  for (size_t i = 0; i < lines.size(); ++i) {
    if (trimmed(lines[i].text) != kGroup) continue;
    // The group ends at the next header, so a Name or Icon key of a later group is not taken for
    // this one's.
    size_t j = i + 1;
    while (j < lines.size() && !trimmed(lines[j].text).starts_with("[")) ++j;
    return std::make_pair(i, j);
  }
  return std::nullopt;
}

}  // namespace

bool IsLauncher(std::string_view text) { return groupLines(linesOf(text)).has_value(); }

std::optional<std::string> LauncherName(std::string_view text) {
  auto lines = linesOf(text);
  auto group = groupLines(lines);
  if (!group) return std::nullopt;
  for (size_t i = group->first + 1; i < group->second; ++i) {
    if (auto v = valueOf(lines[i].text, "Name")) return std::string(*v);
  }
  return std::nullopt;
}

std::string WithIcon(std::string_view text, std::string_view icon) {
  auto lines = linesOf(text);
  auto group = groupLines(lines);
  std::string newLine = "Icon=" + std::string(icon) + "\n";
  if (!group) return std::string(text);
  for (size_t i = group->first + 1; i < group->second; ++i) {
    // The first Icon line is replaced; the loop returns there, so a repeated one further down
    // stays.
    if (!valueOf(lines[i].text, "Icon")) continue;
    std::string out(text.substr(0, lines[i].begin));
    out += newLine;
    out += text.substr(lines[i].end);
    return out;
  }
  const Line& header = lines[group->first];
  std::string out(text.substr(0, header.end));
  // A header that ends the text without a line end needs one first, or the key would join the
  // header's line.
  if (header.end == text.size() && (text.empty() || text.back() != '\n')) out += '\n';
  out += newLine;
  out += text.substr(header.end);
  return out;
}

}  // namespace icon::install
