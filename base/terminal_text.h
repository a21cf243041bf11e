#pragma once
// What a program prints of names it did not choose: a file name may hold a
// newline or a tab (which would forge rows of a listing or a report) or an
// escape sequence (which a terminal would obey).
#include <string>
#include <string_view>

namespace base {

// The bytes with a backslash as "\\", tab, newline and carriage return as
// "\t", "\n", "\r", and every other control character (C0, DEL, C1) and
// every byte that is no UTF-8 as "\xHH", one per byte. Everything else, any
// character of any script, stays as it is.
std::string escapedForTerminal(std::string_view bytes);

}  // namespace base
