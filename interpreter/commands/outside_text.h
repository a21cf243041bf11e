#pragma once
// A text that comes from outside the script (a dialog, the clipboard,
// another window's caption) as a string value can hold it: a value ends at
// its first zero byte, as the Windows text it stands for did.
#include <string>
#include <string_view>

namespace interp {

inline std::string_view upToFirstZero(const std::string& text) {
  return std::string_view(text).substr(0, text.find('\0'));
}

}  // namespace interp
