#include "tools/transfer/command.h"

namespace tools::transfer {
namespace {

constexpr std::string_view kBlanks = " \t";

std::string_view trimmed(std::string_view s) {
  const size_t first = s.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  return s.substr(first, s.find_last_not_of(kBlanks) - first + 1);
}

bool isSectionWord(std::string_view word) {
  return word.size() > 2 && word.front() == '[' && word.back() == ']';
}

bool equalIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}

}  // namespace

std::optional<Command> parseArguments(std::string_view path, std::string_view mode, std::string_view section) {
  if (mode.size() != 1 || path.empty()) return std::nullopt;
  switch (mode[0]) {
    case 'R':
    case 'r':
      if (!section.empty()) return std::nullopt;
      return Command{std::string(path), Direction::FileToClipboard, {}};
    case 'W':
    case 'w':
      if (!section.empty() && !isSectionWord(section)) return std::nullopt;
      return Command{std::string(path), Direction::ClipboardToFile,
                     section.empty() ? std::string() : std::string(section.substr(1, section.size() - 2))};
    default:
      return std::nullopt;
  }
}

std::optional<Command> parseCommand(std::string_view line) {
  line = trimmed(line);
  size_t lastBlank = line.find_last_of(kBlanks);
  if (lastBlank == std::string_view::npos) return std::nullopt;
  std::string_view section;
  if (isSectionWord(line.substr(lastBlank + 1))) {
    section = line.substr(lastBlank + 1);
    line = trimmed(line.substr(0, lastBlank));
    lastBlank = line.find_last_of(kBlanks);
    if (lastBlank == std::string_view::npos) return std::nullopt;
  }
  return parseArguments(trimmed(line.substr(0, lastBlank)), line.substr(lastBlank + 1), section);
}

bool holdsSection(std::string_view text, std::string_view section) {
  size_t start = 0;
  while (start <= text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = trimmed(text.substr(start, end - start));
    if (!line.empty() && line.back() == '\r') line = trimmed(line.substr(0, line.size() - 1));
    if (isSectionWord(line) && equalIgnoringCase(line.substr(1, line.size() - 2), section)) return true;
    start = end + 1;
  }
  return false;
}

}  // namespace tools::transfer
