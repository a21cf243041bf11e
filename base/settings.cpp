/*
 * Turns the settings file into a Settings value, with a default or an empty value for whatever is
 * missing. Files are read through IniFile, and fromIni() does all the interpreting, so it also
 * works on settings parsed from text. The process-wide copy is read once, on first use, and later
 * changes to the file do not reach it.
 */
#include "base/settings.h"

#include <algorithm>

#include "base/ini_file.h"
#include "base/user_dirs.h"

namespace base {
namespace {

uint16_t screenNumber(const IniFile& ini, std::string_view key, uint16_t fallback, long highest) {
  // Clamped while still a long, so narrowing cannot wrap: a Width of 100000 becomes 16384, and 0
  // becomes 1.
  return static_cast<uint16_t>(std::clamp(ini.getInt("Headless", key, fallback), 1L, highest));
}

bool isDriveLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

}  // namespace

std::optional<std::string> ProgramMap::line(std::string_view stem) const {
  const std::string name(stem);
  // The name with ".exe" goes first. An entry with an empty command line counts as none, and the
  // search moves on to the bare name.
  for (const std::string& key : {name + ".exe", name}) {
    // The first entry of a name counts, as IniFile::get answers it.
    auto entry = std::find_if(entries.begin(), entries.end(), [&](const Entry& e) { return sameIniName(e.name, key); });
    if (entry != entries.end() && !entry->commandLine.empty()) return entry->commandLine;
  }
  return std::nullopt;
}

Settings Settings::fromIni(const IniFile& ini) {
  Settings s;
  for (const std::string& key : ini.keys("Drives")) {
    std::string_view letter = key;
    // Both "C" and "C:" name a drive; keys of any other form are passed over.
    if (letter.size() == 2 && letter[1] == ':') letter.remove_suffix(1);
    if (letter.size() == 1 && isDriveLetter(letter[0])) s.drives.push_back({letter[0], ini.get("Drives", key, "")});
  }
  s.windowsDir = ini.get("Paths", "Windows", "");
  s.systemDir = ini.get("Paths", "System", "");
  for (const std::string& key : ini.keys("Programs")) s.programs.entries.push_back({key, ini.get("Programs", key, "")});
  s.logout = ini.get("Session", "Logout", "");
  s.screenWidthMm = ini.getNumber("Screen", "WidthMM");
  s.screenHeightMm = ini.getNumber("Screen", "HeightMM");
  const HeadlessScreen d;
  s.headless.width = screenNumber(ini, "Width", d.width, 16384);
  s.headless.height = screenNumber(ini, "Height", d.height, 16384);
  s.headless.widthMm = screenNumber(ini, "WidthMM", d.widthMm, 65535);
  s.headless.heightMm = screenNumber(ini, "HeightMM", d.heightMm, 65535);
  s.headless.bitsPixel = screenNumber(ini, "BitsPixel", d.bitsPixel, 32);
  return s;
}

Settings Settings::read(const std::string& path) {
  IniFile ini;
  ini.load(path);  // a file that cannot be read leaves every default
  return fromIni(ini);
}

const Settings& processSettings() {
  static const Settings settings = Settings::read(tavixIniPath());
  return settings;
}

}  // namespace base
