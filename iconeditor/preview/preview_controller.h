#pragma once
// A Preview window without its toolkit: what the window's slot holds and
// every operation on it (reading a source, saving, the icon commands, a
// drop from another window), the grid's selection and scrolling, the guard
// of the icon the Edit window took from it, and the archive jobs' view of
// the window. Input arrives in grid coordinates; what it asks of the window
// goes through PreviewHost, PreviewFileHost and EditorLink.
#include <optional>
#include <string>
#include <string_view>

#include "gdi/types.h"
#include "iconeditor/model/icon_workspace.h"
#include "iconeditor/model/preview_slot.h"
#include "iconeditor/model/slot_table.h"
#include "iconeditor/preview/grid_geometry.h"
#include "iconeditor/preview/icon_drag.h"
#include "iconeditor/preview/preview_host.h"
#include "iconeditor/zip/archive_jobs.h"

namespace icon::preview {

// The keys the grid takes.
enum class GridKey { PageUp, PageDown, Home, End, Delete, Left, Right, Up, Down };

class PreviewController : public zip::ArchiveWindow {
 public:
  PreviewController(int slot, SlotTable& slots, PreviewHost& host, PreviewFileHost& files, EditorLink& editor);

  int slot() const { return slot_; }
  PreviewSlot& data() { return slots_[slot_]; }
  const PreviewSlot& data() const { return slots_.slots[static_cast<size_t>(slot_)]; }
  // The grid over what the slot holds now.
  const Grid& grid();
  void setCellMetrics(const CellMetrics& cell);
  // The client shows only its background (an archive job is under way).
  bool cleared() const { return cleared_; }

  // The menu's and the keys' commands of this window (110..113, 204..209);
  // false for any other.
  bool command(int id, long param = 0);
  // Whether a command of "&File" or "&Icon" may be chosen now.
  bool enabled(int id) const;

  // Grid input, in the grid's client coordinates.
  void resized(int width, int height);
  void pressed(gdi::Point at);
  void doubleClicked();
  void key(GridKey key);
  void scroll(Scroll request, int thumb = 0);
  void select(int index);

  // A drag of the selected icon begins at the point pressed; false when
  // that was no icon or not the selected one.
  bool dragStarts();
  // The cursor over a drop target; a Preview target (`other`, with the
  // point in its grid) that holds records selects the icon under it.
  DragCursor dragOver(DropTarget target, PreviewController* other, gdi::Point inOther, DragKeys keys);
  // The drag ends over the target.
  void drop(DropTarget target, PreviewController* other, gdi::Point inOther, DragKeys keys);
  // Takes the selected icon of `source`, dropped at `at` of this grid;
  // `copy` keeps it where it was.
  void dropIcon(PreviewController& source, gdi::Point at, bool copy);

  // Makes sure both planes of an entry are loaded.
  bool ensureIconLoaded(int index);
  // Protects the icon the Edit window took from this window before the
  // contents change (`anyChange`) or the selected icon does; false when
  // the user keeps the edit.
  bool guardEditLink(bool anyChange);
  // Deletes an entry as the Delete command does after its question.
  bool deleteIcon(int index);
  // Offers to save what was changed (an archive is written back); false
  // on Cancel.
  bool askSaveScratch();
  // The scratch library or unpacked archive, and the slot's folder.
  void deleteTemporaryFiles();
  // The question and clean-up before the window closes; false keeps it.
  bool prepareClose();
  // The window goes: a job it runs is abandoned, its images and files too.
  void destroy();

  // zip::ArchiveWindow
  int slotIndex() const override { return slot_; }
  IconWorkspace& workspace() override { return workspace_; }
  SlotTable& slotTable() override { return slots_; }
  std::string temporaryDirectory() const override;
  void startPollTimer(const zip::PollJob& job) override { host_.startPollTimer(job); }
  void stopPollTimer(const zip::PollJob& job) override { host_.stopPollTimer(job); }
  void postCommand(int id, long param) override { host_.queueCommand(id, param); }
  void setBusyCursor(bool busy) override { host_.setBusy(busy); }
  void clearClient() override;
  void contentsRead() override;
  void titleFromSource() override;
  std::optional<bool> checkArchiveTarget(std::string_view path) override { return files_.checkArchiveTarget(path); }

 private:
  // "&File".
  void newScratch();
  void open();
  bool saveAs(bool fromAskSaveScratch);
  void refresh(long param);
  bool readDisplayedSource();
  void showTitle();
  // Where the Save As dialogs start: never in the temporary folder.
  std::string saveFolder() const;
  // Says once per opening which ICO files the read left out, and why.
  void reportSkippedFiles();
  // "&Icon".
  void deleteSelected();
  void rename();
  void copyTo(bool move);
  // The selected icon written as an ICO file chosen in the Save As dialog;
  // its model path, none on Cancel or failure.
  std::optional<std::string> saveIconAsIco(std::string_view caption);
  void editSelected();
  void install();
  // A drop's steps.
  struct Dropped;
  std::optional<Dropped> targetRecord(gdi::Point at);
  bool writeDropped(PreviewController& source, const IconImage& image, Dropped& dropped);
  void showDropped(const Dropped& dropped, const IconImage& image);
  void scrollTo(int top);

  int slot_;
  SlotTable& slots_;
  PreviewHost& host_;
  PreviewFileHost& files_;
  EditorLink& editor_;
  IconWorkspace workspace_;
  Grid grid_;
  gdi::Point pressedAt_;
  bool cleared_ = false;
  bool opening_ = false;  // the next read is an opening
};

}  // namespace icon::preview
