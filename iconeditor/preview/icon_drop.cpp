// Dragging an icon out of a Preview window and dropping it: onto another
// Preview window (copied or moved, replacing or appended), the Edit window
// (edited), a launcher (installed), or nowhere (a beep).
#include <algorithm>
#include <memory>

#include "iconeditor/model/confirm_replace.h"
#include "iconeditor/model/host_path.h"
#include "iconeditor/model/icon_io.h"
#include "iconeditor/model/messages.h"
#include "iconeditor/preview/preview_controller.h"

namespace icon::preview {
namespace {

bool copies(DragKeys keys) { return keys.shift || keys.ctrl; }

// Two windows can show the same file or directory; dropIcon then keeps the source icon even on a
// plain move, since both slots name one container.
bool sameContainer(const PreviewSlot& a, const PreviewSlot& b) {
  return a.kind == b.kind && a.displayDirectory == b.displayDirectory && a.displayFile == b.displayFile;
}

// Libraries and executables hold their icons as records of one file.
bool holdsRecords(SourceKind kind) { return IsLibraryLike(kind) || kind == SourceKind::Executable; }

}  // namespace

// Where a drop goes: the record it replaces (-1 appends), or the ICO file it
// becomes.
struct PreviewController::Dropped {
  int replaced = -1;
  std::string icoName;
  std::string name;  // the dragged icon's
  uint32_t position = 0;
};

bool PreviewController::dragStarts() {
  const int index = IconAt(grid(), pressedAt_.x, pressedAt_.y);
  return index >= 0 && index == data().selected;
}

DragCursor PreviewController::dragOver(DropTarget target, PreviewController* other, gdi::Point inOther,
                                       DragKeys keys) {
  switch (target) {
    case DropTarget::Self: return DragCursor::CopyMove;
    case DropTarget::Edit: return DragCursor::Edit;
    case DropTarget::Shell: return DragCursor::Install;
    case DropTarget::Nothing: return DragCursor::Vanish;
    case DropTarget::Preview: break;
  }
  if (!other) return DragCursor::Vanish;
  DragCursor cursor = copies(keys) || data().kind == SourceKind::Executable ? DragCursor::Copy : DragCursor::Move;
  const SourceKind kind = other->data().kind;
  if (holdsRecords(kind)) {
    const int index = IconAt(other->grid(), inOther.x, inOther.y);
    if (index >= 0) other->select(index);
    else if (kind == SourceKind::Executable) cursor = DragCursor::CopyMove;
  }
  return cursor;
}

void PreviewController::drop(DropTarget target, PreviewController* other, gdi::Point inOther, DragKeys keys) {
  switch (target) {
    case DropTarget::Self: break;
    case DropTarget::Edit: editSelected(); break;
    case DropTarget::Shell: install(); break;
    case DropTarget::Preview:
      if (other) other->dropIcon(*this, inOther, copies(keys));
      break;
    case DropTarget::Nothing: host_.beep(); break;
  }
}

// Into a library or an executable, over an icon: replace it or append.
std::optional<PreviewController::Dropped> PreviewController::targetRecord(gdi::Point at) {
  Dropped dropped;
  const PreviewSlot& to = data();
  if (!holdsRecords(to.kind)) return dropped;
  const bool executable = to.kind == SourceKind::Executable;
  const int index = IconAt(grid(), at.x, at.y);
  if (index < 0 && executable) {
    host_.beep();
    return std::nullopt;
  }
  if (index >= 0) {
    select(index);
    const Answer a = host_.ask(text::kReplaceSelected, text::kCaptionCopyMove, Buttons::YesNoCancel, Answer::Yes);
    if (a == Answer::Cancel) return std::nullopt;
    if (a == Answer::Yes) dropped.replaced = index;
  }
  // An executable's icons are written over in place, never added to.
  if (dropped.replaced < 0 && executable) return std::nullopt;
  return dropped;
}

// Writes the dragged image where the drop goes; false after a refusal.
bool PreviewController::writeDropped(PreviewController& source, const IconImage& image, Dropped& dropped) {
  const PreviewSlot& to = data();
  const IconEntry& dragged = source.data().entries[static_cast<size_t>(source.data().selected)];
  dropped.name = dragged.name;
  const bool records = holdsRecords(to.kind);
  if (!records) {
    if (dragged.deleted()) {
      host_.message(text::kDeletedIntoIco, "", BoxIcon::Warning);
      return false;
    }
    dropped.icoName = LowerAscii(FileNameOf(dropped.name));
    if (!HasExtension(dropped.icoName)) dropped.icoName += ".ico";
    if (!ConfirmReplace(host_, to.displayDirectory + dropped.icoName, true)) return false;
  }
  if (!source.guardEditLink(!IsIcoLike(to.kind))) return false;
  dropped.position = dropped.replaced >= 0 ? to.entries[static_cast<size_t>(dropped.replaced)].offset : 0;
  const std::string file = records ? to.displayFile : dropped.icoName;
  return WriteIconImage(workspace_, image, to.displayDirectory, file, to.kind, dropped.name, &dropped.position);
}

// The written icon among the entries, selected and in sight.
void PreviewController::showDropped(const Dropped& dropped, const IconImage& image) {
  PreviewSlot& to = data();
  std::string shownName;
  if (holdsRecords(to.kind)) {
    shownName = dropped.name.substr(0, dropped.name.find('.'));
    if (dropped.replaced >= 0) {
      IconEntry& e = to.entries[static_cast<size_t>(dropped.replaced)];
      e.image = std::make_unique<IconImage>(image);
      e.multiFormFlag = false;
      if (to.kind != SourceKind::Executable) e.name = shownName;
      else shownName = e.name;
    } else {
      IconEntry e;
      e.name = shownName;
      e.offset = dropped.position;
      e.image = std::make_unique<IconImage>(image);
      to.entries.push_back(std::move(e));
    }
  } else {
    shownName = dropped.icoName;
    bool present = false;
    for (IconEntry& e : to.entries) {
      if (e.name != dropped.icoName) continue;
      e.image.reset();  // read again from the new file
      present = true;
    }
    if (!present) {
      IconEntry e;
      e.name = dropped.icoName;
      to.entries.push_back(std::move(e));
    }
  }
  if (to.kind != SourceKind::Executable) {
    SortSlot(to);
    for (int i = 0; i < to.count(); ++i) {
      if (to.entries[static_cast<size_t>(i)].name == shownName) to.selected = i;
    }
    const Grid& g = grid();
    to.top = Scrolls(g) ? std::min(to.selected / g.columns * g.columns, MaxTop(g)) : 0;
  }
}

void PreviewController::dropIcon(PreviewController& source, gdi::Point at, bool copy) {
  if (&source == this) return;
  PreviewSlot& from = source.data();
  PreviewSlot& to = data();
  if (from.selected < 0 || from.selected >= from.count()) return;
  if (to.displayDirectory.empty()) {
    host_.message(text::kNoTargetOpen, text::kCaptionCopyMove, BoxIcon::Warning);
    return;
  }
  if (to.count() >= kMaxSlotIcons) {
    host_.message(text::kTooManyInTarget, text::kCaptionCopyMove, BoxIcon::Warning);
    return;
  }
  std::optional<Dropped> dropped = targetRecord(at);
  if (!dropped || !source.ensureIconLoaded(from.selected)) return;
  const IconImage image = *from.entries[static_cast<size_t>(from.selected)].image;
  if (!writeDropped(source, image, *dropped)) return;
  showDropped(*dropped, image);
  to.contentsChanged = true;
  ReserveResources(slots_, slot_);
  contentsRead();
  host_.repaint(true);

  // A move takes the icon away from where it came from.
  if (from.kind != SourceKind::Executable && !copy && !sameContainer(from, to)) source.deleteIcon(from.selected);
}

}  // namespace icon::preview
