#pragma once
// The running program's name, as its notices on standard error begin: a
// made program (a copy of tavix under a name of its own) speaks as itself.
namespace base {

// The file name of the running executable ("tavix", "brantis", "demo").
const char* programName();

}  // namespace base
