// DOS matches a name in two fields, base name and extension, each padded
// with blanks: '*' fills the rest of its field with '?', and '?' also
// matches a blank. Host names may be long and hold several dots; the
// extension is what follows the last one.
#include <algorithm>

#include "dosfs/ascii_case.h"
#include "dosfs/dosfs.h"

namespace dosfs {
namespace {

struct Fields {
  std::string_view base;
  std::string_view ext;
};

Fields splitAtLastDot(std::string_view name) {
  size_t dot = name.rfind('.');
  if (dot == std::string_view::npos) return {name, {}};
  return {name.substr(0, dot), name.substr(dot + 1)};
}

bool matchField(std::string_view pattern, std::string_view field) {
  size_t at = 0;
  for (char p : pattern) {
    if (p == '*') return true;  // what follows a '*' in its field is never looked at
    if (p == '?') {
      if (at < field.size()) ++at;
      continue;
    }
    if (at >= field.size() || foldCase(p) != foldCase(field[at])) return false;
    ++at;
  }
  return at == field.size();
}

}  // namespace

bool hasWildcard(std::string_view name) { return name.find_first_of("*?") != std::string_view::npos; }

bool matchWildcard(std::string_view pattern, std::string_view name) {
  Fields p = splitAtLastDot(pattern);
  Fields n = splitAtLastDot(name);
  return matchField(p.base, n.base) && matchField(p.ext, n.ext);
}

std::string expandWildcardName(std::string_view pattern, std::string_view found) {
  const size_t patternDot = pattern.find('.');
  const size_t foundDot = std::min(found.rfind('.'), found.size());
  std::string out;
  size_t at = 0;  // position in the found name
  for (size_t i = 0; i < pattern.size(); ++i) {
    const char c = pattern[i];
    if (c == '*') {
      const bool inBase = patternDot != std::string_view::npos && i < patternDot;
      if (!inBase || foundDot == found.size()) return out.append(found.substr(std::min(at, found.size())));
      // The rest of the base name and its dot (just the dot when the pattern ran past it).
      const size_t from = std::min(at, foundDot);
      out.append(found.substr(from, foundDot + 1 - from));
      i = patternDot;  // the pattern goes on after its dot, the found name after its own
      at = foundDot + 1;
    } else if (i == patternDot) {
      out += '.';
      at = foundDot + 1;
    } else {
      out += c;
      ++at;
    }
  }
  return out;
}

}  // namespace dosfs
