#pragma once
// The editor's windows: at most one Edit window and four Preview windows,
// each Preview window in a slot it keeps for life, and the slot table that
// holds what each Preview window shows.
#include <array>
#include <functional>
#include <string_view>

#include "iconeditor/frame/window_arrangement.h"
#include "iconeditor/model/slot_table.h"

namespace icon {
class EditWindow;
class PreviewWindow;
}  // namespace icon

namespace icon::frame {

class TopWindow;

struct WindowSet {
  EditWindow* edit = nullptr;
  std::array<PreviewWindow*, kSlotCount> previews{};
  SlotTable slotTable;
  // Ends the program once every window has gone; tests replace it.
  std::function<void()> quit;
};

WindowSet& Windows();

// The slot of the Preview window whose event is being handled; -1 when none.
// Events nest (a message box inside a handler), so each handler's slot is
// pushed on entry and popped on exit.
int CurrentSlot();
class CurrentSlotScope {
 public:
  explicit CurrentSlotScope(int slot);
  ~CurrentSlotScope();
  CurrentSlotScope(const CurrentSlotScope&) = delete;
  CurrentSlotScope& operator=(const CurrentSlotScope&) = delete;
};

// Makes the Edit window at its kept place; false when it exists already.
bool OpenEditWindow(bool show);
// Makes a Preview window in the first free slot, as an empty scratch
// library; false, with no message, when all four slotTable are taken.
bool OpenPreviewWindow(bool show);

// The window's title for the file it shows.
void SetWindowTitle(TopWindow& window, std::string_view directory, std::string_view name);

// True when no other Preview window exists and the Edit window is absent or
// is `window`.
bool IsLastWindow(const TopWindow* window);

// Closes the Edit window, then each Preview window in slot order, and ends
// the program; a Cancel in any question stops it there and returns false.
bool CloseAll();

// The screen's metrics for the arrangements, with the bar heights of a
// window of the editor.
ScreenMetrics CurrentScreenMetrics();

void Tile();
void Cascade(const TopWindow& from);

// The window in a slot, or the Edit window for kEditWindow; null when closed.
TopWindow* WindowAt(int window);

}  // namespace icon::frame
