#pragma once
// TVX_embd's one routine: parse the command line, check or stamp, leave the
// outcome on the clipboard. Boxes and the clipboard go through a Reporter, so
// the routine runs the same with a display, without one and under test.
#include <cstdint>
#include <string>
#include <vector>

namespace packaging::embd {

class Reporter {
 public:
  virtual ~Reporter() = default;
  // A message box with the MB_ style given; the answer does not matter.
  virtual void messageBox(const std::string& text, const std::string& caption, uint32_t style) = 0;
  // Replaces the clipboard's text, readable after the program has ended.
  virtual bool leaveOnClipboard(const std::string& text) = 0;
};

// args: the arguments after the program name, Windows-1252, as the messages
// show them. Paths may be in DOS or host form and resolve without regard to
// case. given: the same arguments as the command line gave them (host
// bytes, UTF-8), whose paths are used byte for byte; empty: the paths are
// read from args. Returns the exit code, which is 1 whatever the outcome.
int runEmbd(std::vector<std::string> args, Reporter& reporter, std::vector<std::string> given = {});

void usageScript(Reporter& reporter);

}  // namespace packaging::embd
