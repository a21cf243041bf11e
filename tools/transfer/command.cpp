/*
 * Turns a command line, whole or already split in two, into a path and a direction; parseCommand
 * only does the splitting and leaves the checks to parseArguments.
 */
#include "tools/transfer/command.h"

namespace tools::transfer {
namespace {

constexpr std::string_view kBlanks = " \t";

std::string_view trimmed(std::string_view s) {
  const size_t first = s.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  return s.substr(first, s.find_last_not_of(kBlanks) - first + 1);
}

}  // namespace

std::optional<Command> parseArguments(std::string_view path, std::string_view mode) {
  if (mode.size() != 1 || path.empty()) return std::nullopt;
  switch (mode[0]) {
    case 'R':
    case 'r':
      return Command{std::string(path), Direction::FileToClipboard};
    case 'W':
    case 'w':
      return Command{std::string(path), Direction::ClipboardToFile};
    default:
      return std::nullopt;
  }
}

std::optional<Command> parseCommand(std::string_view line) {
  line = trimmed(line);
  const size_t lastBlank = line.find_last_of(kBlanks);
  if (lastBlank == std::string_view::npos) return std::nullopt;
  // Trimming the left part removes extra blanks before the mode but keeps those inside the path:
  // "A B.INI  R" gives "A B.INI" and "R".
  return parseArguments(trimmed(line.substr(0, lastBlank)), line.substr(lastBlank + 1));
}

}  // namespace tools::transfer
