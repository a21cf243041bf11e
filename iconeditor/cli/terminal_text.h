#pragma once
// What the command line prints of names it did not choose: a file name may
// hold a newline or a tab (which would forge rows of --list's columns) or an
// escape sequence (which a terminal would obey).
#include <string>
#include <string_view>

namespace icon::cli {

// The bytes with a backslash as "\\", tab, newline and carriage return as
// "\t", "\n", "\r", and every other control character (C0, DEL, C1) and
// every byte that is no UTF-8 as "\xHH", one per byte. Everything else, any
// character of any script, stays as it is.
std::string EscapedForTerminal(std::string_view bytes);

}  // namespace icon::cli
