#pragma once
// transfer's command line: PATH R or PATH W, and W may name a section the
// text must hold (PATH W [SECTION]). The tools shell writes it with two
// blanks between the parts ("transfer.exe  C:\KIT\Z!KIT.INI  R"), and a path
// may hold blanks, so the mode is the last word (before a section) and the
// path all before it.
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
  // W only: the section name ("Brantis") whose header line "[Brantis]" the
  // clipboard's text must hold, so that a text another program put on the
  // clipboard meanwhile never replaces the file. Empty: any text.
  std::string section;
};

// None unless the line ends in R or W (either case) after a path, or in W
// and a section in brackets.
std::optional<Command> parseCommand(std::string_view line);
// The path exactly as given (blanks kept), the letter R or W and, for W, a
// section in brackets or nothing.
std::optional<Command> parseArguments(std::string_view path, std::string_view mode, std::string_view section = {});

// The text holds the section's header line, "[NAME]" alone on a line
// (blanks around it allowed, the name without regard to case).
bool holdsSection(std::string_view text, std::string_view section);

}  // namespace tools::transfer
