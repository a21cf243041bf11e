#pragma once
// tavix --check SCRIPT...: the static check from the command line.
#include <functional>
#include <string>
#include <vector>

namespace interp::check {

// Leaves a text on the clipboard for other programs; false when it cannot.
using LeaveOnClipboard = std::function<bool(const std::string& text)>;

// Every finding of every script on standard output, one a line (and, with
// --clipboard, through leaveOnClipboard); the exit status: 0 when no script
// has an error, 1 when one has (or cannot be read), 2 for a command line it
// cannot take or a clipboard that did not take the findings.
int checkTool(const std::vector<std::string>& args, const LeaveOnClipboard& leaveOnClipboard);

}  // namespace interp::check
