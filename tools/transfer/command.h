#pragma once
// transfer's command line: PATH R or PATH W. The tools shell writes it with
// two blanks between the parts ("transfer.exe  C:\KIT\Z!KIT.INI  R"), and a
// path may hold blanks, so the mode is the last word and the path all before it.
#include <optional>
#include <string>
#include <string_view>

namespace tools::transfer {

enum class Direction {
  FileToClipboard,  // R
  ClipboardToFile,  // W
};

struct Command {
  std::string path;
  Direction direction;
};

// None unless the line ends in R or W (either case) after a path.
std::optional<Command> parseCommand(std::string_view line);
// The path exactly as given (blanks kept) and the letter R or W.
std::optional<Command> parseArguments(std::string_view path, std::string_view mode);

}  // namespace tools::transfer
