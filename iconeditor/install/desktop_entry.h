#pragma once
// The few things the installer reads and changes in a freedesktop launcher
// (a .desktop file): everything else in it stays byte for byte.
#include <optional>
#include <string>
#include <string_view>

namespace icon::install {

// True when the text has a [Desktop Entry] group.
bool IsLauncher(std::string_view text);

// The unlocalised Name= of the [Desktop Entry] group; none without one.
std::optional<std::string> LauncherName(std::string_view text);

// The text with the group's Icon= set to `icon`: the key replaced where it
// is, or added right after the group's header.
std::string WithIcon(std::string_view text, std::string_view icon);

}  // namespace icon::install
