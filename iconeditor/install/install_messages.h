#pragma once
// The installer's texts, exactly as the program shows them.
#include <string_view>

namespace icon::text {

inline constexpr std::string_view kReadyToInstall =
    "Ready to install icon %s%s\n\nAssure that %s icon to be replaced has been highlighted.";
inline constexpr std::string_view kIconNumber = " # %d";
inline constexpr std::string_view kNotALauncher = "Not a launcher (no [Desktop Entry] group): %s";
inline constexpr std::string_view kCaptionInstall = "Install";
inline constexpr std::string_view kChooseLauncher = "Install Icon into Launcher";

}  // namespace icon::text
