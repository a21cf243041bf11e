// transfer: a text file to the clipboard and back, for scripts that keep
// their settings in INI files.
//   transfer PATH R    the file's text onto the clipboard
//   transfer PATH W    the clipboard's text into the file
//   transfer PATH W [SECTION]   only a text that holds that section
// Exit code 0 when done, 1 when refused (with a line on the error output),
// 2 for a command line it does not understand.
#include <cstdio>

#include "base/command_line.h"
#include "tools/common/command_line.h"
#include "tools/transfer/command.h"
#include "tools/transfer/transfer.h"

constexpr const char* kUsage =
    "usage: transfer PATH R|W\n"
    "       transfer PATH W [SECTION]\n"
    "Moves a text file's contents onto the clipboard and back, for scripts\n"
    "and for reading what TVX_embd and dimension leave there:\n"
    "  R  the text file's contents onto the clipboard\n"
    "  W  the clipboard's text into the file; with [SECTION], only a text that\n"
    "     holds that section's header line (another program's text is refused)\n"
    "PATH in DOS or host form. Exit status 0 when done, 1 when refused (with a\n"
    "line on standard error), 2 for a command line it does not understand.\n";

int main(int argc, char** argv) {
  using namespace tools::transfer;
  if (base::answersStandardOption(argc, argv, "transfer", kUsage)) return 0;
  // PATH and the letter (and a section) as arguments of their own: the path
  // exactly as given. More words are a path RUN split at its blanks.
  std::optional<Command> command;
  if (argc == 3) command = parseArguments(argv[1], argv[2]);
  else if (argc == 4 && argv[3][0] == '[') command = parseArguments(argv[1], argv[2], argv[3]);
  if (!command) command = parseCommand(tools::joinArguments(1, argc, argv));
  if (!command) {
    std::fputs("usage: transfer PATH R|W\n", stderr);
    return 2;
  }
  const bool done = command->direction == Direction::FileToClipboard ? fileToClipboard(command->path, stderr)
                                                                     : clipboardToFile(command->path, command->section, stderr);
  return done ? 0 : 1;
}
