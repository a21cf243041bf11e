/*
 * Models the desktop as a vector of windows, topmost first, plus the id of the active one, where 0
 * means none. Searches by caption walk the vector from the front, so the topmost match wins.
 * Showing or activating a window moves it to the front, while hiding, minimizing or removing one
 * may pass activation on. Calls with an unknown id change nothing. Our own window has a fixed id
 * and leaves the list only through removeMainWindow().
 */
#include "platform/headless/simulated_desktop.h"

#include <algorithm>

#include "base/cp1252.h"
#include "platform/platform.h"

namespace platform::headless {

// The pointer leads into windows_ and is good only until something is inserted or erased, raise()
// included. Null for an unknown id; 0 is one, since ids begin at 1.
SimulatedDesktop::Window* SimulatedDesktop::byId(uint64_t id) {
  for (Window& w : windows_)
    if (w.id == id) return &w;
  return nullptr;
}

const SimulatedDesktop::Window* SimulatedDesktop::byId(uint64_t id) const {
  for (const Window& w : windows_)
    if (w.id == id) return &w;
  return nullptr;
}

std::string SimulatedDesktop::name(const Window& w) const { return quote(w.caption); }

// The window is copied out before the erase, and the others keep their order: raising C in A, B, C
// gives C, A, B.
void SimulatedDesktop::raise(uint64_t id) {
  auto it = std::find_if(windows_.begin(), windows_.end(), [id](const Window& w) { return w.id == id; });
  if (it == windows_.end()) return;
  Window w = *it;
  windows_.erase(it);
  windows_.insert(windows_.begin(), w);
}

void SimulatedDesktop::addMainWindow(const std::string& title, int x, int y, int w, int h) {
  windows_.insert(windows_.begin(), Window{kMainWindow, title, x, y, w, h, "normal"});
  active_ = kMainWindow;
}

void SimulatedDesktop::removeMainWindow() {
  windows_.erase(std::remove_if(windows_.begin(), windows_.end(), [](const Window& w) { return w.id == kMainWindow; }),
                 windows_.end());
  // Nothing else is made active here, unlike in go().
  if (active_ == kMainWindow) active_ = 0;
}

void SimulatedDesktop::setMainTitle(const std::string& title) {
  if (Window* w = byId(kMainWindow)) w->caption = title;
}

void SimulatedDesktop::appear(const std::string& caption) {
  // Ids are not used again, so an id kept after its window has gone finds nothing rather than a
  // newer window.
  uint64_t id = next_++;
  windows_.insert(windows_.begin(), Window{id, caption, 100, 100, 400, 300, "normal"});
  active_ = id;
  transcript_.line("desktop window " + quote(caption) + " appears");
}

void SimulatedDesktop::go(const std::string& caption) {
  // Our own window is passed over even when its caption matches, so this cannot remove it.
  auto it = std::find_if(windows_.begin(), windows_.end(), [&](const Window& w) {
    return w.id != kMainWindow && base::equalIgnoringCase(w.caption, caption);
  });
  if (it == windows_.end()) {
    transcript_.line("desktop window " + quote(caption) + " not found");
    return;
  }
  // Must be read before the erase, which invalidates the iterator.
  bool wasActive = active_ == it->id;
  windows_.erase(it);
  transcript_.line("desktop window " + quote(caption) + " goes");
  if (wasActive) activateTopmostShown();
}

void SimulatedDesktop::activateTopmostShown() {
  // Cleared first, so that the result is "none" when every window is hidden or minimized.
  active_ = 0;
  for (const Window& w : windows_)
    if (w.state != "hidden" && w.state != "minimized") {
      active_ = w.id;
      return;
    }
}

void SimulatedDesktop::activateByScript(const std::string& caption) {
  // find() sees our own window too, so its caption works here. The window's state is left alone,
  // whereas activate() brings back a hidden or minimized one.
  auto id = find(caption);
  if (!id) {
    transcript_.line("desktop window " + quote(caption) + " not found");
    return;
  }
  raise(*id);
  active_ = *id;
  transcript_.line("desktop window " + quote(caption) + " activated by the user");
}

std::optional<uint64_t> SimulatedDesktop::find(const std::string& caption) const {
  for (const Window& w : windows_)
    if (base::equalIgnoringCase(w.caption, caption)) return w.id;
  return std::nullopt;
}

void SimulatedDesktop::activate(uint64_t id) {
  Window* w = byId(id);
  if (!w) return;
  // A maximized window keeps its state; only one that could not be seen goes back to normal.
  if (w->state == "hidden" || w->state == "minimized") w->state = "normal";
  transcript_.line("desktop activate " + name(*w));
  raise(id);  // moves the windows: w is gone
  active_ = id;
}

void SimulatedDesktop::move(uint64_t id, int x, int y, int width, int height) {
  Window* w = byId(id);
  if (!w) return;
  w->x = x;
  w->y = y;
  w->w = width;
  w->h = height;
  transcript_.line("desktop move " + name(*w) + " x=" + std::to_string(x) + " y=" + std::to_string(y) +
                   " width=" + std::to_string(width) + " height=" + std::to_string(height));
}

void SimulatedDesktop::setTitle(uint64_t id, const std::string& title) {
  Window* w = byId(id);
  if (!w) return;
  // Taken before the caption changes, since the line names both the old and the new title.
  std::string old = name(*w);
  w->caption = title;
  transcript_.line("desktop retitle " + old + " to " + quote(title));
}

void SimulatedDesktop::show(uint64_t id, int command) {
  std::string state = setState(id, command);
  // Looked up afresh, because setState() may have moved the windows. With an unknown id no line is
  // written.
  if (const Window* w = byId(id))
    transcript_.line("desktop show " + name(*w) + " command=" + std::to_string(command) + " state=" + state);
}

std::string SimulatedDesktop::setState(uint64_t id, int command) {
  Window* w = byId(id);
  if (!w) return "";
  // As Windows passes activation: the commands that show a window activate
  // it; hiding or minimizing the active one hands activation to the topmost
  // window still shown.
  bool activates = true;
  switch (command) {
    case SW_HIDE: w->state = "hidden"; activates = false; break;
    // Minimized and still activated, unlike the two commands below.
    case SW_SHOWMINIMIZED: w->state = "minimized"; break;
    case SW_MINIMIZE:
    case SW_SHOWMINNOACTIVE: w->state = "minimized"; activates = false; break;
    case SW_SHOWMAXIMIZED: w->state = "maximized"; break;
    case SW_RESTORE:
    case SW_SHOWNORMAL: w->state = "normal"; break;
    // Any command not listed lands here as well and activates the window; a minimized or maximized
    // one keeps its state.
    default:  // SW_SHOW
      if (w->state == "hidden") w->state = "normal";
      break;
  }
  // Copied now, since raise() below leaves w dangling.
  const std::string state = w->state;
  if (activates) {
    raise(id);  // moves the windows: w is gone
    active_ = id;
  } else if (active_ == id) {
    // The stacking order stays as it is: with A above B and A active, minimizing A makes B active
    // while A remains first in the list.
    activateTopmostShown();
  }
  return state;
}

bool SimulatedDesktop::close(uint64_t id) {
  Window* w = byId(id);
  if (!w) return false;
  transcript_.line("desktop close " + name(*w));
  // For our own window this writes the line and returns true but leaves the window in the list.
  // Closing another active window leaves none active.
  if (id != kMainWindow) {
    if (active_ == id) active_ = 0;
    windows_.erase(std::remove_if(windows_.begin(), windows_.end(), [id](const Window& x) { return x.id == id; }),
                   windows_.end());
  }
  return true;
}

bool SimulatedDesktop::frame(uint64_t id, std::string& caption, int& width, int& height, std::string& state) const {
  const Window* w = byId(id);
  if (!w) return false;
  caption = w->caption;
  width = w->w;
  height = w->h;
  state = w->state;
  return true;
}

std::vector<TopLevelWindow> SimulatedDesktop::topLevels() const {
  std::vector<TopLevelWindow> out;
  // A normal window is reported with an empty state; the other states go out by name.
  for (const Window& w : windows_)
    out.push_back({w.id, w.caption, w.id == active_, w.x, w.y, w.w, w.h, w.state == "normal" ? "" : w.state, 0,
                   w.id == kMainWindow ? "this script" : "simulated"});
  return out;
}

std::string SimulatedDesktop::activeCaption() const {
  const Window* w = byId(active_);
  return w ? w->caption : std::string();
}

void SimulatedDesktop::setMainActive(bool active) {
  if (active) {
    // The test keeps a second call in a row from overwriting lastOther_ with our own id. If window
    // 5 was active, it is remembered here and gets the focus back when ours loses it.
    if (active_ != kMainWindow) lastOther_ = active_;
    active_ = kMainWindow;
    raise(kMainWindow);
  } else if (active_ == kMainWindow) {
    active_ = lastOther_;
    // The remembered window may have gone in the meantime.
    if (!byId(active_)) active_ = 0;
  }
}

}  // namespace platform::headless
