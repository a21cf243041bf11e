#pragma once
// Reader and writer of the kit's INI settings files: [Section] headers and
// key=value lines, sections and keys matched without regard to case, ';' and
// '#' comment lines. Order and comments survive a load/save round trip.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace base {

// Whether two section or key names are the same: ASCII letters match
// without regard to case.
bool sameIniName(std::string_view a, std::string_view b);

class IniFile {
 public:
  IniFile() = default;

  // Reads a file; a missing file gives an empty IniFile (every setting has a
  // default). Returns false only when the file exists but cannot be read.
  bool load(const std::string& path);
  void parse(std::string_view text);

  // Writes to a new file and renames it into place, so a failed save never
  // leaves a truncated settings file.
  bool save(const std::string& path) const;
  std::string text() const;

  std::optional<std::string> get(std::string_view section, std::string_view key) const;
  std::string get(std::string_view section, std::string_view key, std::string_view fallback) const;
  // A whole decimal number; none when the key is missing, empty or no number.
  std::optional<long> getNumber(std::string_view section, std::string_view key) const;
  long getInt(std::string_view section, std::string_view key, long fallback) const;
  void set(std::string_view section, std::string_view key, std::string_view value);

  // The keys of a section in file order.
  std::vector<std::string> keys(std::string_view section) const;

 private:
  struct Line {
    std::string section;  // the section this line belongs to
    std::string key;      // empty for headers, comments and blank lines
    std::string value;
    std::string raw;      // the line as read, for lines that are not key=value
  };
  std::vector<Line> lines_;
};

}  // namespace base
