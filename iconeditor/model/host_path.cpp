/*
 * Turns model paths into host paths and icon names into plain file names, with two small name
 * helpers beside them.
 */
#include "iconeditor/model/host_path.h"

#include <algorithm>

#include "base/cp1252.h"
#include "dosfs/dosfs.h"

namespace icon {

std::string HostPath(std::string_view path) {
  if (path.empty()) return {};
  if (path.front() == '/') return base::cp1252ToUtf8(path);
  return dosfs::fs().toHost(path).value_or(std::string());
}

std::string FileNameOf(std::string_view iconName) {
  std::string name(iconName);
  for (char& c : name) {
    // Tested as unsigned: bytes from 0x80 up, such as accented letters, would be negative in a
    // signed char and be replaced as control characters.
    auto u = static_cast<unsigned char>(c);
    if (c == '/' || c == '\\' || c == ':' || u < 0x20 || u == 0x7F) c = '_';
  }
  if (name.empty() || std::all_of(name.begin(), name.end(), [](char c) { return c == '.'; })) {
    if (name.empty()) return "_";
    // One changed character is enough: ".." becomes "_.", which no longer names a directory.
    name[0] = '_';
  }
  return name;
}

std::string LowerAscii(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return out;
}

bool HasExtension(std::string_view name) { return name.find('.') != std::string_view::npos; }

}  // namespace icon
