#pragma once
// How a file's text looks on the clipboard and back. The bytes cross as they
// are (Windows-1252 inside the kit); only line ends change, and clipboard
// text ends at its first zero byte, as CF_TEXT does.
#include <string>
#include <string_view>

namespace tools::transfer {

// CR LF and lone CR become single line feeds, which is what readers of INI
// text on the clipboard split on.
std::string clipboardTextOfFile(std::string_view fileBytes);

// The part of a clipboard text before any zero byte.
std::string_view upToZero(std::string_view text);

}  // namespace tools::transfer
