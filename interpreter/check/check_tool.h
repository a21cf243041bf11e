#pragma once
// tavix --check SCRIPT...: the static check from the command line.
#include <string>
#include <vector>

namespace interp::check {

// Every finding of every script on standard output, one a line; the exit
// status: 0 when no script has an error, 1 when one has (or cannot be
// read), 2 for a command line it cannot take.
int checkTool(const std::vector<std::string>& args);

}  // namespace interp::check
