#pragma once
// Where the kit's document NAME ("testing.md") is, for a --help or a summary
// that sends the user to it: installed, the documents are under
// PREFIX/share/doc/tavix and there is no docs/ folder to point at.
#include <string>
#include <string_view>

namespace base {

// The first that exists: the installed document beside the running program
// (its bin/'s ../share/doc/tavix/NAME), this build's source tree's
// docs/NAME; else the bare "docs/NAME".
std::string documentPath(std::string_view name);

// The same for a given executable and source tree.
std::string documentPath(std::string_view name, const std::string& executable, const std::string& sourceDir);

}  // namespace base
