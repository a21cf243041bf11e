#pragma once
// Which TVX_embd stampw runs: only the kit's own, the one installed beside
// stampw, else the one in the kit's installed bin folder. Never one named by
// the clipboard, the current folder or PATH: those say nothing about which
// program is the kit's.
#include <optional>
#include <string>
#include <vector>

namespace tools::stampw {

// The places looked at, in order (`stampwDir` is where stampw itself is).
std::vector<std::string> stamperCandidates(const std::string& stampwDir);

// The first candidate that is an executable file; none when neither is.
std::optional<std::string> findStamper(const std::string& stampwDir);

}  // namespace tools::stampw
