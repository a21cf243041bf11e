/*
 * Turns grid input and menu commands into changes of one slot in the shared slot table, and guards
 * what those changes could lose. The slot holds the icons, the selection and the top position, and
 * the grid is brought up to date from it before use. Operations that change icons ask
 * guardEditLink first; a finished read ends in contentsRead, which lifts the cleared state and
 * repaints. On closing, prepareClose may refuse, while destroy only cleans up.
 */
#include "iconeditor/preview/preview_controller.h"

#include <algorithm>

#include "iconeditor/model/commands.h"
#include "iconeditor/model/icon_loading.h"
#include "iconeditor/model/messages.h"
#include "iconeditor/model/temporary_directory.h"

namespace icon::preview {

PreviewController::PreviewController(int slot, SlotTable& slots, PreviewHost& host, PreviewFileHost& files,
                                     EditorLink& editor)
    : slot_(slot), slots_(slots), host_(host), files_(files), editor_(editor), workspace_(host) {}

// Count and top are copied from the slot on each call; the rest stays as FitGrid and
// setCellMetrics left it.
const Grid& PreviewController::grid() {
  grid_.count = data().count();
  grid_.top = data().top;
  return grid_;
}

void PreviewController::setCellMetrics(const CellMetrics& cell) { grid_.cell = cell; }

std::string PreviewController::temporaryDirectory() const { return TemporaryDirectory(); }

bool PreviewController::command(int id, long param) {
  switch (id) {
    case CmdNewScratch: newScratch(); return true;
    case CmdPreviewOpen: open(); return true;
    case CmdPreviewSaveAs: saveAs(false); return true;
    case CmdRefresh: refresh(param); return true;
    case CmdRename: rename(); return true;
    case CmdCopyTo: copyTo(false); return true;
    case CmdMoveTo: copyTo(true); return true;
    case CmdDelete: deleteSelected(); return true;
    case CmdEditIcon: editSelected(); return true;
    case CmdPreviewInstall: install(); return true;
    default: return false;
  }
}

bool PreviewController::enabled(int id) const {
  const PreviewSlot& s = data();
  const bool none = s.count() == 0;
  switch (id) {
    // An executable's icons can be written over, never renamed or taken away.
    case CmdRename:
    case CmdMoveTo:
    case CmdDelete: return !none && s.kind != SourceKind::Executable;
    case CmdEditIcon:
    case CmdCopyTo:
    case CmdPreviewInstall:
    case CmdPreviewSaveAs: return !none;
    case CmdRefresh: return !s.displayDirectory.empty();
    default: return true;
  }
}

void PreviewController::resized(int width, int height) {
  grid();
  FitGrid(grid_, width, height);
  PreviewSlot& s = data();
  // A new width can change the columns, so top is rounded down to the start of a row: with 5
  // columns, top 13 (below MaxTop) becomes 10. When all icons fit it goes back to 0.
  s.top = Scrolls(grid_) ? std::min(s.top, MaxTop(grid_)) / grid_.columns * grid_.columns : 0;
  host_.repaint();
}

void PreviewController::scrollTo(int top) {
  if (top == data().top) return;
  data().top = top;
  host_.repaint();
}

void PreviewController::scroll(Scroll request, int thumb) { scrollTo(ScrolledTop(grid(), request, thumb)); }

void PreviewController::select(int index) {
  if (data().selected == index) return;
  data().selected = index;
  host_.repaint();
}

void PreviewController::pressed(gdi::Point at) {
  // Kept for a miss as well, so that a drag can tell the press was on no icon.
  pressedAt_ = at;
  const int index = IconAt(grid(), at.x, at.y);
  if (index >= 0) select(index);
}

void PreviewController::doubleClicked() {
  if (data().selected >= 0) editSelected();
}

void PreviewController::key(GridKey key) {
  Arrow arrow = Arrow::Left;
  switch (key) {
    case GridKey::PageUp: scroll(Scroll::PageUp); return;
    case GridKey::PageDown: scroll(Scroll::PageDown); return;
    case GridKey::Home: scroll(Scroll::Top); return;
    case GridKey::End: scroll(Scroll::Bottom); return;
    case GridKey::Delete: deleteSelected(); return;
    case GridKey::Left: arrow = Arrow::Left; break;
    case GridKey::Right: arrow = Arrow::Right; break;
    case GridKey::Up: arrow = Arrow::Up; break;
    case GridKey::Down: arrow = Arrow::Down; break;
  }
  const int from = data().selected;
  if (from < 0) return;
  const int to = MovedSelection(grid(), from, arrow);
  if (to == from) return;
  select(to);
  // Moves one line at most, towards the side where the new icon lies; an index below top is above
  // the view.
  if (!InVisibleRows(grid(), to)) scroll(to < data().top ? Scroll::LineUp : Scroll::LineDown);
}

void PreviewController::contentsRead() {
  cleared_ = false;
  host_.showStatus("");
  PreviewSlot& s = data();
  grid();
  s.top = Scrolls(grid_) ? std::min(s.top, MaxTop(grid_)) : 0;
  host_.repaint();
  if (opening_) {
    // Reset before the message box, so another read while it is open does not report the same
    // files again.
    opening_ = false;
    reportSkippedFiles();
  }
}

void PreviewController::reportSkippedFiles() {
  const PreviewSlot& s = data();
  const IconsLeftOut& left = s.iconsLeftOut;
  if (!IsIcoLike(s.kind) || left.otherFormat + left.unreadable == 0) return;
  std::string shown = text::FillIn(text::kSkippedFiles, {s.sourceDirectory + s.sourceFile});
  for (auto [count, why] : {std::pair{left.otherFormat, text::kSkippedOtherFormat},
                            std::pair{left.unreadable, text::kSkippedUnreadable}}) {
    // A zero count adds no line: 2 files of another format and 0 unreadable give the heading and
    // one line.
    if (count > 0) shown += "\n" + text::FillIn(why, {std::to_string(count)});
  }
  host_.message(shown, text::kCaptionPreview, BoxIcon::Information);
}

void PreviewController::clearClient() {
  cleared_ = true;
  host_.repaint(true);
}

void PreviewController::titleFromSource() { host_.setTitle(data().sourceDirectory, data().sourceFile); }

void PreviewController::showTitle() {
  const PreviewSlot& s = data();
  if (IsArchive(s.kind)) titleFromSource();
  else host_.setTitle(s.displayDirectory, s.displayFile);
}

bool PreviewController::ensureIconLoaded(int index) { return EnsureIconLoaded(workspace_, slots_, slot_, index); }

// True means the change may go on. With anyChange false only the linked icon itself counts: a link
// to 3 with 5 selected passes without a question. Once the user agrees the link is cut, so the
// Edit window no longer points at an entry about to change.
bool PreviewController::guardEditLink(bool anyChange) {
  const std::optional<LinkedIcon> link = editor_.linkedIcon();
  if (!link || link->slot != slot_) return true;
  if (!anyChange && link->index != data().selected) return true;
  if (!editor_.askSaveChanges()) return false;
  editor_.makeUntitled();
  return true;
}

bool PreviewController::prepareClose() {
  const bool saved = askSaveScratch();
  // askSaveScratch counts an archive as saved once writing has started, and a failure sets
  // contentsChanged again, so the flag tells the outcome only after this wait.
  zip::WaitForArchiver();
  PreviewSlot& s = data();
  if (IsArchive(s.kind) && s.contentsChanged) {
    // The archive could not be written back: the window stays unless the
    // user lets the changes go.
    std::string question = text::FillIn(text::kDiscardArchiveChanges, {s.sourceDirectory + s.sourceFile});
    if (host_.ask(question, text::kAppName, Buttons::YesNo, Answer::No) != Answer::Yes) return false;
    s.contentsChanged = false;
  } else if (!saved) {
    return false;
  }
  deleteTemporaryFiles();
  return true;
}

void PreviewController::destroy() {
  // Only this window's own job is abandoned, and before deleteTemporaryFiles, which waits for the
  // archiver.
  if (zip::RunningJobWindow() == this) zip::AbandonArchiver();
  host_.setBusy(false);
  ClearSlotIcons(data());
  deleteTemporaryFiles();
}

}  // namespace icon::preview
