#include "iconeditor/cli/console_ui.h"

#include <string>

#include "base/terminal_text.h"
#include "iconeditor/model/host_path.h"

namespace icon::cli {

namespace {
// Paths in messages come back as the host's bytes, with what a terminal
// would obey escaped.
std::string oneLine(std::string_view text) {
  std::string in = HostName(text), out;
  for (char c : in) {
    if (c != '\n') {
      out += c;
    } else if (out.empty() || out.back() != ' ') {
      out += ' ';
    }
  }
  return base::escapedForTerminal(out);
}
}  // namespace

void ConsoleUi::message(std::string_view text, std::string_view caption, BoxIcon) {
  ++messages_;
  err_ << "ravelle: ";
  if (!caption.empty()) err_ << oneLine(caption) << ": ";
  err_ << oneLine(text) << '\n';
}

// Declines with No where Cancel is not offered.
Answer ConsoleUi::ask(std::string_view text, std::string_view caption, Buttons buttons, Answer) {
  message(text, caption, BoxIcon::Question);
  return buttons == Buttons::YesNo ? Answer::No : Answer::Cancel;
}

}  // namespace icon::cli
