/*
 * Converts names between host bytes and Windows-1252 model text, resolves model paths for opening
 * and turns icon names into file names. ModelName encodes and hostBytes decodes; HostName and
 * DisplayText share that decoder and differ only in what stands for a byte that is no UTF-8. Both
 * directions must agree on the marker bytes, or a name read from a directory would not lead back
 * to its file.
 */
#include "iconeditor/model/host_path.h"

#include <algorithm>

#include "base/cp1252.h"
#include "dosfs/dosfs.h"

namespace icon {

namespace {

constexpr char kForeignCharacter = '\x81';  // then the character's UTF-8 bytes
constexpr char kForeignByte = '\x8D';       // then one byte that is no UTF-8

// A code point Windows-1252 writes as one byte of its own (the undefined
// bytes' C1 controls are not: those bytes mark kept characters).
int ownByte(char32_t cp) {
  const int b = base::unicodeToCp1252(cp);
  // A character stored as a bare 0x81 or 0x8D would be taken for a marker when decoded, so U+0081
  // gets -1 and is kept as 81 C2 81.
  return b == 0x81 || b == 0x8D || b == 0x8F || b == 0x90 || b == 0x9D ? -1 : b;
}

// Host bytes from model text; `invalid` stands for each byte that is no UTF-8.
std::string hostBytes(std::string_view model, std::string_view invalid) {
  std::string out;
  out.reserve(model.size());
  for (size_t i = 0; i < model.size(); ++i) {
    char32_t cp;
    if (model[i] == kForeignCharacter && i + 1 < model.size()) {
      // A kept character has at least two UTF-8 bytes, so a marker before plain ASCII falls
      // through and is converted as an ordinary byte.
      if (const size_t len = base::utf8SequenceLength(model, i + 1, cp); len > 1) {
        out.append(model.substr(i + 1, len));
        i += len;
        continue;
      }
    }
    if (model[i] == kForeignByte && i + 1 < model.size() && static_cast<unsigned char>(model[i + 1]) >= 0x80) {
      if (invalid.empty()) out += model[i + 1];
      else out.append(invalid);
      ++i;
      continue;
    }
    out.append(base::cp1252ToUtf8(model.substr(i, 1)));
  }
  return out;
}

}  // namespace

std::string ModelName(std::string_view host) {
  std::string out;
  out.reserve(host.size());
  for (size_t i = 0; i < host.size();) {
    char32_t cp;
    const size_t len = base::utf8SequenceLength(host, i, cp);
    if (len == 0) {
      out += kForeignByte;
      out += host[i++];
      continue;
    }
    if (const int b = ownByte(cp); b >= 0) {
      out += static_cast<char>(b);
    } else {
      // U+1F600 becomes 81 F0 9F 98 80, whereas U+00E9 (C3 A9) takes the single byte E9.
      out += kForeignCharacter;
      out.append(host.substr(i, len));
    }
    i += len;
  }
  return out;
}

std::string HostName(std::string_view model) { return hostBytes(model, {}); }

std::string DisplayText(std::string_view model) { return hostBytes(model, "\xEF\xBF\xBD"); }

std::string HostPath(std::string_view path) {
  if (path.empty()) return {};
  if (path.front() == '/') return HostName(path);
  // An unresolved path becomes "", which IconFile::open refuses as file not found.
  return dosfs::fs().toHost(path).value_or(std::string());
}

std::string FileNameOf(std::string_view iconName) {
  std::string name(iconName);
  for (char& c : name) {
    auto u = static_cast<unsigned char>(c);
    if (c == '/' || c == '\\' || c == ':' || u < 0x20 || u == 0x7F) c = '_';
  }
  // A name of dots only could mean a directory: ".." becomes "_.", while ".a" stays.
  if (name.empty() || std::all_of(name.begin(), name.end(), [](char c) { return c == '.'; })) {
    if (name.empty()) return "_";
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
