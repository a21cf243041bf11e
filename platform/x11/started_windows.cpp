/*
 * Keeps one entry per window, oldest start first, each with its captions; known adds a caption
 * only if captionsEqual finds none like it, and findKnown walks from the newest entry back.
 */
#include "platform/x11/started_windows.h"

#include <algorithm>

#include "platform/x11/desktop_windows.h"

namespace platform::x11 {

void StartedWindows::started(uint32_t window, const std::string& caption) {
  // Starting a window again drops its old captions and moves it to the newest place.
  std::erase_if(windows_, [&](const Started& s) { return s.window == window; });
  windows_.push_back({window, {caption}});
}

void StartedWindows::known(uint32_t window, const std::string& caption) {
  for (Started& s : windows_)
    if (s.window == window && std::none_of(s.captions.begin(), s.captions.end(),
                                           [&](const std::string& c) { return captionsEqual(c, caption); }))
      s.captions.push_back(caption);
}

std::optional<uint32_t> StartedWindows::findKnown(const std::string& caption) const {
  for (auto s = windows_.rbegin(); s != windows_.rend(); ++s)
    for (const std::string& c : s->captions)
      if (captionsEqual(c, caption)) return s->window;
  return std::nullopt;
}

}  // namespace platform::x11
