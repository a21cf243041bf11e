#pragma once
// The program's windows: at most one Edit window and four Preview windows,
// each Preview window in a slot it keeps for life, and the slot table that
// holds what each Preview window shows. This is the one place that knows
// both kinds; it makes them and hands each the small interfaces through
// which it reaches the others.
#include <array>
#include <functional>

#include "iconeditor/frame/top_window.h"
#include "iconeditor/frame/window_arrangement.h"
#include "iconeditor/model/slot_table.h"

namespace icon {
class EditWindow;
class PreviewWindow;
}  // namespace icon

namespace icon::app {

struct WindowSet {
  EditWindow* edit = nullptr;
  std::array<PreviewWindow*, kSlotCount> previews{};
  SlotTable slotTable;
  // Ends the program once every window has gone; tests replace it.
  std::function<void()> quit;
};

WindowSet& Windows();

// The set as its windows see it.
frame::WindowSetHost& FrameHost();

// Makes the Edit window at its kept place; false when it exists already.
bool OpenEditWindow(bool show);
// Makes a Preview window in the first free slot, as an empty scratch
// library; false, with no message, when all four slots are taken.
bool OpenPreviewWindow(bool show);

// True when no other Preview window exists and the Edit window is absent or
// is `window`.
bool IsLastWindow(const frame::TopWindow* window);

// Closes the Edit window, then each Preview window in slot order, and ends
// the program, leaving help viewers running; a Cancel in any question stops
// it there and returns false.
bool CloseAll();

// The screen's metrics for the arrangements, with the bar heights of a
// window of the editor.
frame::ScreenMetrics CurrentScreenMetrics();

void Tile();
// Cascade from `from`, which ends on top with the focus; from the Edit
// window, the last Preview window does.
void Cascade(const frame::TopWindow& from);

// The window in a slot, or the Edit window for kEditWindow; null when closed.
frame::TopWindow* WindowAt(int window);

}  // namespace icon::app
