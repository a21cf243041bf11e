/*
 * Picks the display kind from two environment variables: QT_QPA_PLATFORM wins unless unset, empty
 * or starting with xcb; otherwise a non-empty DISPLAY decides.
 */
#include "platform/display_decision.h"

#include <cstdlib>
#include <string_view>

namespace platform {

DisplayKind namedDisplay() {
  const char* requested = std::getenv("QT_QPA_PLATFORM");
  if (requested && *requested && !std::string_view(requested).starts_with("xcb")) return DisplayKind::OtherPlatform;
  const char* display = std::getenv("DISPLAY");
  return display && *display ? DisplayKind::X11 : DisplayKind::None;
}

}  // namespace platform
