// transfer: a text file to the clipboard and back, for scripts that keep
// their settings in INI files.
//   transfer PATH R    the file's text onto the clipboard
//   transfer PATH W    the clipboard's text into the file
// Exit code 0 when done, 1 when refused (with a line on the error output),
// 2 for a command line it does not understand.
#include <cstdio>

#include "tools/common/command_line.h"
#include "tools/transfer/command.h"
#include "tools/transfer/transfer.h"

int main(int argc, char** argv) {
  using namespace tools::transfer;
  const std::optional<Command> command = parseCommand(tools::joinArguments(1, argc, argv));
  if (!command) {
    std::fputs("usage: transfer PATH R|W\n", stderr);
    return 2;
  }
  const bool done = command->direction == Direction::FileToClipboard ? fileToClipboard(command->path, stderr)
                                                                     : clipboardToFile(command->path, stderr);
  return done ? 0 : 1;
}
