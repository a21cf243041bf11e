#pragma once
// The headless desktop: top-level windows by caption, in stacking order,
// our own main window among them. Other windows come and go as the input
// script says; every operation a script asks for is written to the transcript.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/headless/transcript.h"
#include "platform/platform.h"

namespace platform::headless {

class SimulatedDesktop {
 public:
  explicit SimulatedDesktop(Transcript& t) : transcript_(t) {}

  static constexpr uint64_t kMainWindow = 1;

  void addMainWindow(const std::string& title, int x, int y, int w, int h);
  void removeMainWindow();
  void setMainTitle(const std::string& title);
  void appear(const std::string& caption);  // on top, active
  void go(const std::string& caption);
  void activateByScript(const std::string& caption);  // the user clicked it

  std::optional<uint64_t> find(const std::string& caption) const;
  void activate(uint64_t id);
  void move(uint64_t id, int x, int y, int w, int h);
  void setTitle(uint64_t id, const std::string& title);
  void show(uint64_t id, int command);
  // The same for our own window, without a transcript line of its own.
  std::string setState(uint64_t id, int command);
  bool close(uint64_t id);
  std::string activeCaption() const;
  // Every window find() looks through, in its order.
  std::vector<TopLevelWindow> topLevels() const;
  // A window's caption, outer size and state ("normal", "hidden", "minimized", "maximized").
  bool frame(uint64_t id, std::string& caption, int& width, int& height, std::string& state) const;
  bool mainIsActive() const { return active_ == kMainWindow; }
  void setMainActive(bool active);

 private:
  struct Window {
    uint64_t id;
    std::string caption;
    int x = 0, y = 0, w = 0, h = 0;
    std::string state = "normal";  // normal, hidden, minimized, maximized
  };
  Window* byId(uint64_t id);
  const Window* byId(uint64_t id) const;
  void raise(uint64_t id);
  void activateTopmostShown();
  std::string name(const Window& w) const;

  Transcript& transcript_;
  std::vector<Window> windows_;  // top of the stacking order first
  uint64_t active_ = 0;
  uint64_t next_ = 2;
  uint64_t lastOther_ = 0;  // the window that had the focus before ours
};

}  // namespace platform::headless
