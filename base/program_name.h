#pragma once
// The running program's name, as its notices on standard error begin: a
// made program (a copy of tavix under a name of its own) speaks as itself.
#include <string>

namespace base {

// The file name of the running executable ("tavix", "brantis", "demo").
const char* programName();

// The running executable's full path, from /proc/self/exe; empty when the
// kernel does not say.
const std::string& programPath();

// The folder programPath() lies in ("/" for a program at the top); empty
// when that is not known.
std::string programDirectory();

}  // namespace base
