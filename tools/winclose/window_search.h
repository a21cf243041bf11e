#pragma once
// Finding the window winclose is asked to close. The title arrives as the
// words of a command line, so runs of blanks in it may have been lost on
// the way: a caption that matches only once its own runs of blanks are
// folded to one blank is taken when no caption matches exactly.
#include <xcb/xcb.h>

#include <optional>
#include <string>
#include <string_view>

namespace platform::x11 {
class DesktopWindows;
}

namespace tools::winclose {

// Runs of blanks and tabs as one blank, none at either end.
std::string foldedBlanks(std::string_view text);

// The top-level window titled so (Windows-1252, without regard to case).
std::optional<xcb_window_t> findWindowByTitle(platform::x11::DesktopWindows& desktop, const std::string& title);

}  // namespace tools::winclose
