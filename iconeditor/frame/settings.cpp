/*
 * Reads and writes one window's place and background in the settings file. Both directions go
 * through fields(), which pairs each key with the WindowPlace member it stands for, so a new
 * setting needs its pair there and its range in plausible().
 */
#include "iconeditor/frame/settings.h"

#include <utility>
#include <vector>

#include "base/ini_file.h"
#include "base/user_dirs.h"

namespace icon::frame {
namespace {

constexpr const char* kSection = "RAVELLE";

// The pairs point into k, which must outlive the result.
std::vector<std::pair<const std::string*, int WindowPlace::*>> fields(const SettingKeys& k) {
  return {{&k.x, &WindowPlace::x},
          {&k.y, &WindowPlace::y},
          {&k.width, &WindowPlace::width},
          {&k.height, &WindowPlace::height},
          {&k.background, &WindowPlace::background}};
}

bool plausible(int WindowPlace::*field, long value) {
  if (field == &WindowPlace::background) return value >= 0 && value <= 15;
  if (field == &WindowPlace::width || field == &WindowPlace::height) return value >= 1 && value <= 32767;
  return value >= -32768 && value <= 32767;
}

}  // namespace

std::string SettingsPath() { return base::configHome() + "/ravelle/RAVELLE.INI"; }

SettingKeys SettingKeys::edit() { return {"X", "Y", "W", "H", "BG"}; }

// Slot 2 gives XP2, YP2, WP2, HP2 and BG2.
SettingKeys SettingKeys::preview(int slot) {
  std::string n = std::to_string(slot);
  return {"XP" + n, "YP" + n, "WP" + n, "HP" + n, "BG" + n};
}

WindowPlace ReadWindowPlace(const SettingKeys& keys, const WindowPlace& defaults) {
  base::IniFile ini;
  ini.load(SettingsPath());
  WindowPlace place = defaults;
  for (auto [key, field] : fields(keys)) {
    long value = ini.getInt(kSection, *key, defaults.*field);
    // Each value is checked alone: a width of 0 keeps the default width but does not discard a
    // good x.
    if (plausible(field, value)) place.*field = static_cast<int>(value);
  }
  return place;
}

bool WriteChangedPlace(const SettingKeys& keys, const WindowPlace& read, const WindowPlace& now) {
  if (read == now) return true;
  std::string path = SettingsPath();
  base::IniFile ini;
  // Stops before saving, so a file that could not be loaded is not replaced by one with just these
  // keys.
  if (!ini.load(path)) return false;
  for (auto [key, field] : fields(keys))
    if (read.*field != now.*field) ini.set(kSection, *key, std::to_string(now.*field));
  // The directory must exist before the file can be saved in it.
  return base::makeDirs(base::configHome() + "/ravelle") && ini.save(path);
}

}  // namespace icon::frame
