/*
 * Keeps a settings file as a list of lines, each tagged with the section it stands in, so lookups,
 * edits and writing back all work on that one list. Parsing fills it, text() turns it back into a
 * file, and save() hands that text to the replacement writer. An empty key marks a line that is
 * kept as read and that lookups pass over.
 */
#include "base/ini_file.h"

#include <cerrno>
#include <cstdlib>

#include "base/regular_file.h"
#include "base/replacement_file.h"

namespace base {
namespace {

// Settings files are a few lines; anything larger is no settings file.
constexpr size_t kMaxIniBytes = 1u << 20;

std::string_view trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
  return s;
}

}  // namespace

bool sameIniName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    char x = a[i], y = b[i];
    if (x >= 'a' && x <= 'z') x -= 32;
    if (y >= 'a' && y <= 'z') y -= 32;
    if (x != y) return false;
  }
  return true;
}

bool IniFile::load(const std::string& path) {
  // Cleared before anything can fail, so a failed load leaves no settings of an earlier file.
  lines_.clear();
  if (path.empty()) return true;  // no settings file at all: all defaults
  const std::optional<std::string> text = readRegularFile(path, kMaxIniBytes);
  if (!text) return errno == ENOENT || errno == ENOTDIR;  // no file: all defaults
  parse(*text);
  return true;
}

void IniFile::parse(std::string_view text) {
  lines_.clear();
  // Editors on other systems start a UTF-8 file with a byte-order mark; it
  // would hide the first section's header.
  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
  std::string section;
  size_t pos = 0;
  // The bound includes the end of the text so that a last line without a newline is still taken:
  // "a=1" gives one line, after which pos is 4 and the loop ends.
  while (pos <= text.size()) {
    size_t end = text.find('\n', pos);
    if (end == std::string_view::npos) end = text.size();
    std::string_view raw = text.substr(pos, end - pos);
    if (!raw.empty() && raw.back() == '\r') raw.remove_suffix(1);
    std::string_view t = trim(raw);
    Line line;
    // A lone "[" fails the test on the last character, so at least two characters are here and the
    // subtraction below cannot wrap.
    if (!t.empty() && t.front() == '[' && t.back() == ']') {
      section = std::string(trim(t.substr(1, t.size() - 2)));
      line.section = section;
      line.raw = std::string(raw);
    } else if (!t.empty() && t.front() != ';' && t.front() != '#' && t.find('=') != std::string_view::npos) {
      // The first equals sign divides the line, so "a=b=c" has the key "a" and the value "b=c".
      size_t eq = t.find('=');
      line.section = section;
      line.key = std::string(trim(t.substr(0, eq)));
      line.value = std::string(trim(t.substr(eq + 1)));
    } else {
      line.section = section;
      line.raw = std::string(raw);
    }
    // Text that ends in a newline leaves an empty piece after it; storing that would add a blank
    // line on each load and save.
    if (end == text.size() && t.empty() && raw.empty()) break;  // no empty last line
    lines_.push_back(std::move(line));
    pos = end + 1;
  }
}

// Key lines are rebuilt from their parts, so "a = 1" comes back as "a=1". Every line ends in a
// plain newline, also where the file had a carriage return before it or no newline at the end.
std::string IniFile::text() const {
  std::string out;
  for (const Line& l : lines_) {
    if (l.key.empty()) out += l.raw;
    else out += l.key + "=" + l.value;
    out += '\n';
  }
  return out;
}

bool IniFile::save(const std::string& path) const {
  return !path.empty() && replaceFileContents(path, text()) == 0;
}

std::optional<std::string> IniFile::get(std::string_view section, std::string_view key) const {
  // The first match wins when a key is repeated; set() changes that same line, so a value just set
  // is the one read back.
  for (const Line& l : lines_)
    if (!l.key.empty() && sameIniName(l.section, section) && sameIniName(l.key, key)) return l.value;
  return std::nullopt;
}

std::string IniFile::get(std::string_view section, std::string_view key, std::string_view fallback) const {
  auto v = get(section, key);
  return v ? *v : std::string(fallback);
}

std::optional<long> IniFile::getNumber(std::string_view section, std::string_view key) const {
  auto v = get(section, key);
  if (!v || v->empty()) return std::nullopt;
  char* end = nullptr;
  long n = std::strtol(v->c_str(), &end, 10);
  // The number must reach the end of the value: "12" passes, "12px" gives none. A number too large
  // for long comes back from strtol as the nearest limit.
  if (!end || *end != '\0') return std::nullopt;
  return n;
}

long IniFile::getInt(std::string_view section, std::string_view key, long fallback) const {
  return getNumber(section, key).value_or(fallback);
}

void IniFile::set(std::string_view section, std::string_view key, std::string_view value) {
  for (Line& l : lines_)
    if (!l.key.empty() && sameIniName(l.section, section) && sameIniName(l.key, key)) {
      l.value = std::string(value);
      return;
    }
  // Append after the last line of the section, or start the section.
  size_t insertAt = lines_.size();
  bool found = false;
  // No early exit, because a section may appear more than once and the last of its lines is
  // wanted. Its header counts as one of them, so a section without keys is found too. Blank lines
  // and comments after the last key also belong to the section, and the new key goes below them.
  for (size_t i = 0; i < lines_.size(); ++i)
    if (sameIniName(lines_[i].section, section)) { found = true; insertAt = i + 1; }
  if (!found) {
    Line header;
    header.section = std::string(section);
    header.raw = "[" + std::string(section) + "]";
    lines_.push_back(header);
    insertAt = lines_.size();
  }
  Line l;
  l.section = std::string(section);
  l.key = std::string(key);
  l.value = std::string(value);
  lines_.insert(lines_.begin() + static_cast<long>(insertAt), l);
}

// Names come back as spelled in the file, and a repeated key is listed each time it occurs.
std::vector<std::string> IniFile::keys(std::string_view section) const {
  std::vector<std::string> out;
  for (const Line& l : lines_)
    if (!l.key.empty() && sameIniName(l.section, section)) out.push_back(l.key);
  return out;
}

}  // namespace base
