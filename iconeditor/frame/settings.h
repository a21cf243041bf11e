#pragma once
// RAVELLE.INI, section "RAVELLE": where each window was and its background
// colour. Values are read when a window is made and a key is written back
// only when its value changed, so an untouched window leaves the file alone.
#include <string>

namespace icon::frame {

// $XDG_CONFIG_HOME/ravelle/RAVELLE.INI (~/.config when unset).
std::string SettingsPath();

struct WindowPlace {
  int x = 0, y = 0, width = 0, height = 0;
  int background = 15;  // DrawPalette index
  friend bool operator==(const WindowPlace&, const WindowPlace&) = default;
};

// The keys of one window: X, Y, W, H, BG for the Edit window, XP%d, YP%d,
// WP%d, HP%d, BG%d for the Preview window in slot %d.
struct SettingKeys {
  std::string x, y, width, height, background;
  static SettingKeys edit();
  static SettingKeys preview(int slot);
};

// Each value from the file, else the default; a size below 1 or a colour
// outside 0..15 is taken as absent.
WindowPlace ReadWindowPlace(const SettingKeys& keys, const WindowPlace& defaults);

// Writes the values of `now` that differ from `read`; nothing when none do.
// False when the file could not be written.
bool WriteChangedPlace(const SettingKeys& keys, const WindowPlace& read, const WindowPlace& now);

}  // namespace icon::frame
