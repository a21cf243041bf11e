#pragma once
// DOS names have no case. Only ASCII letters fold: the bytes above 127 are
// Windows-1252 on one side and UTF-8 on the other, and compare as they are.
#include <algorithm>
#include <string_view>

namespace dosfs {

inline char foldCase(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

inline bool equalIgnoringCase(std::string_view a, std::string_view b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                    [](char x, char y) { return foldCase(x) == foldCase(y); });
}

}  // namespace dosfs
