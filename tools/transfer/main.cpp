// transfer: a text file to the clipboard and back, for scripts that keep
// their settings in INI files.
//   transfer PATH R    the file's text onto the clipboard
//   transfer PATH W    the clipboard's text into the file
// Exit code 0 when done, 1 when refused (with a line on the error output),
// 2 for a command line it does not understand.
#include <cstdio>

#include "base/command_line.h"
#include "tools/common/command_line.h"
#include "tools/transfer/command.h"
#include "tools/transfer/transfer.h"

constexpr const char* kUsage =
    "usage: transfer PATH R|W\n"
    "  R  the text file's contents onto the clipboard\n"
    "  W  the clipboard's text into the file\n"
    "PATH in DOS or host form. Exit status 0 when done, 1 when refused (with a\n"
    "line on standard error), 2 for a command line it does not understand.\n";

int main(int argc, char** argv) {
  using namespace tools::transfer;
  if (base::answersStandardOption(argc, argv, "transfer", kUsage)) return 0;
  // PATH and the letter as two arguments: the path exactly as given. More
  // words are a path RUN split at its blanks.
  const std::optional<Command> command =
      argc == 3 ? parseArguments(argv[1], argv[2]) : parseCommand(tools::joinArguments(1, argc, argv));
  if (!command) {
    std::fputs("usage: transfer PATH R|W\n", stderr);
    return 2;
  }
  const bool done = command->direction == Direction::FileToClipboard ? fileToClipboard(command->path, stderr)
                                                                     : clipboardToFile(command->path, stderr);
  return done ? 0 : 1;
}
