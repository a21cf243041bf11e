#pragma once
// An icon dragged out of a Preview window: the keys that make it a copy,
// what is under the pointer, and what the cursor says a drop there does.
namespace icon::preview {

// Held while a drag ends: either copies instead of moving.
struct DragKeys {
  bool shift = false;
  bool ctrl = false;
};

// What is under the pointer while an icon is dragged.
enum class DropTarget { Self, Edit, Preview, Shell, Nothing };

// What the cursor says a drop there would do.
enum class DragCursor {
  Copy,      // "CopyCur": into another Preview window, the source kept
  Move,      // "MoveCur": into another Preview window, the source deleted
  CopyMove,  // "CopyMoveCur": the window the drag began in, or no icon of an executable
  Install,   // "InstallCur": a launcher
  Edit,      // "EditCur": the Edit window
  Vanish,    // "XVanCur": nowhere a drop can go
};

}  // namespace icon::preview
