#pragma once
// What a window of the editor asks of the set of windows it belongs to. The
// frame knows no concrete window: the program's window set answers, and
// each window reaches the others only through it.
#include <string>
#include <vector>

namespace icon::frame {

class TopWindow;

// An open Preview window and what it shows, for the "&Window" list.
struct ShownPreview {
  int slot = 0;
  std::string directory, file;
};

class WindowSetHost {
 public:
  virtual ~WindowSetHost() = default;
  // The open Preview windows in slot order; whether another may open.
  virtual std::vector<ShownPreview> previews() const = 0;
  virtual bool previewSlotFree() const = 0;
  // "&New Preview", "&Edit Window" (made when there is none) and a line of
  // the window list: each window shown and given the focus.
  virtual void openPreview() = 0;
  virtual void showEditWindow() = 0;
  virtual void showPreview(int slot) = 0;
  virtual void tile() = 0;
  virtual void cascade(const TopWindow& from) = 0;
  // True when no other Preview window is open and the Edit window is absent
  // or is `window`: closing it ends the program.
  virtual bool isLastWindow(const TopWindow& window) const = 0;
  // Closes every window and ends the program; false when a question was
  // cancelled and windows stay.
  virtual bool closeAll() = 0;
  // The window is being destroyed and leaves the set.
  virtual void windowGone(TopWindow& window) = 0;
};

}  // namespace icon::frame
