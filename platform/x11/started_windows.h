#pragma once
// The main windows of the programs a script started, each with the captions
// the script knows it by: the one it had when the program started, and any
// the script read (WINGETACTIVE) or gave it (WINTITLE) since. A script that
// asks for it finds such a window by any of those while the window lives,
// whatever title the program gives itself meanwhile (an editor's "*" for
// unsaved text). Exact captions are always looked at first. Windows are X
// window ids; no xcb here, so the Qt side may hold one.
#include <cstdint>

#include <optional>
#include <string>
#include <vector>

namespace platform::x11 {

class StartedWindows {
 public:
  // A program's main window, known by its caption now.
  void started(uint32_t window, const std::string& caption);
  // The script has seen or set this caption on a window; counts only for a
  // started one.
  void known(uint32_t window, const std::string& caption);
  // The started window the script knows by this caption (without regard to
  // case), the latest started first, among those still alive.
  template <typename Alive>
  std::optional<uint32_t> find(const std::string& caption, Alive alive) {
    std::erase_if(windows_, [&](const Started& s) { return !alive(s.window); });
    return findKnown(caption);
  }

 private:
  struct Started {
    uint32_t window;
    std::vector<std::string> captions;
  };
  std::optional<uint32_t> findKnown(const std::string& caption) const;
  std::vector<Started> windows_;
};

}  // namespace platform::x11
