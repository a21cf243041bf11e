#pragma once
// The two jobs of transfer. Each finishes its clipboard work before it
// returns, and a text it leaves stays readable after the program has ended.
// Failures are one line on err, and nothing changes.
#include <cstdio>
#include <string>

namespace tools::transfer {

// The largest file put on the clipboard.
constexpr size_t kMaxTextBytes = 16u << 20;

// R: the file's text on the clipboard, lines ended by single line feeds.
bool fileToClipboard(const std::string& pathArgument, std::FILE* err);

// W: the clipboard's text into the file. An empty clipboard writes nothing,
// nor does a text without the section's header when a section is named.
bool clipboardToFile(const std::string& pathArgument, const std::string& section, std::FILE* err);

}  // namespace tools::transfer
