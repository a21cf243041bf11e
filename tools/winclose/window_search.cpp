/*
 * Looks for a window by its exact title first, and only then compares captions with their blanks
 * folded.
 */
#include "tools/winclose/window_search.h"

#include "platform/x11/desktop_windows.h"

namespace tools::winclose {

std::string foldedBlanks(std::string_view text) {
  std::string out;
  bool blank = false;
  for (char c : text) {
    if (c == ' ' || c == '\t') {
      // A blank is only noted here and written before the next other character, so "  A \t B "
      // gives "A B".
      blank = !out.empty();
      continue;
    }
    if (blank) out += ' ';
    blank = false;
    out += c;
  }
  return out;
}

std::optional<xcb_window_t> findWindowByTitle(platform::x11::DesktopWindows& desktop, const std::string& title) {
  if (std::optional<xcb_window_t> exact = desktop.find(title)) return exact;
  const std::string wanted = foldedBlanks(title);
  // A title of blanks alone folds to nothing and could otherwise match an untitled window.
  if (wanted.empty()) return std::nullopt;
  for (xcb_window_t w : desktop.topLevels())
    if (platform::x11::captionsEqual(foldedBlanks(desktop.caption(w)), wanted)) return w;
  return std::nullopt;
}

}  // namespace tools::winclose
