#pragma once
// A Preview window: up to 400 icons of one directory, library, executable
// or archive as a scrolling grid, kept in its slot of the window set. Icons
// are selected, renamed, copied, moved, deleted, dragged to other windows
// and handed to the Edit window here.
#include <QPoint>

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "iconeditor/frame/message_box.h"
#include "iconeditor/frame/top_window.h"
#include "iconeditor/model/icon_workspace.h"
#include "iconeditor/model/preview_slot.h"
#include "iconeditor/preview/grid_geometry.h"
#include "iconeditor/zip/archive_jobs.h"

namespace icon {

namespace preview {
class IconGridView;
}

class PreviewWindow : public frame::TopWindow, public zip::ArchiveWindow {
 public:
  // In slot `slot`, at its kept place; `defaults` where the settings have none.
  PreviewWindow(int slot, const frame::WindowPlace& defaults);
  ~PreviewWindow() override;

  PreviewSlot& data();
  preview::Grid& grid();
  preview::IconGridView& view() { return *view_; }

  // Makes sure both images of an entry exist.
  bool ensureIconLoaded(int index);
  // Protects an icon the Edit window took from this window before its
  // contents change (`anyChange`) or the selected icon does; false when the
  // user keeps the edit.
  bool guardEditLink(bool anyChange);
  // Offers to save what was changed (a ZIP window writes its archive back);
  // false on Cancel.
  bool askSaveScratch();
  // The scratch library or unpacked archive, and the slot's folder.
  void deleteTemporaryFiles();
  // "   " + text + argument over the grid, at once.
  void showStatus(std::string_view text, std::string_view argument = {});
  // Moves the selection mark.
  void select(int index);
  // Receives the dragged icon of `sourceSlot` dropped at `at` (client
  // coordinates of this window's grid).
  void dropIcon(int sourceSlot, QPoint at, bool shiftOrCtrl);
  // Deletes an entry as the Delete command does after its question.
  bool deleteIcon(int index);
  // The grid, the scroll bar and the picture after the slot changed.
  void contentsRead() override;

  bool prepareClose() override;

  // zip::ArchiveWindow
  int slotIndex() const override { return slot(); }
  IconWorkspace& workspace() override { return workspace_; }
  SlotTable& slotTable() override;
  std::string temporaryDirectory() const override;
  void startPollTimer(const zip::PollJob& job) override;
  void stopPollTimer(const zip::PollJob& job) override;
  void postCommand(int id, long param) override { frame::TopWindow::postCommand(id, param); }
  void setBusyCursor(bool busy) override;
  void clearClient() override;
  void titleFromSource() override;
  std::optional<bool> checkArchiveTarget(std::string_view path) override;

  // What the grid hands on.
  void paintGrid(QImage& target);
  void gridResized(int width, int height);
  void gridPressed(QPoint at);
  void gridDragged(QPoint at, QPoint global, Qt::KeyboardModifiers modifiers);
  void gridReleased(QPoint global, Qt::KeyboardModifiers modifiers);
  void gridDoubleClicked();
  void gridKey(int key);
  void gridScroll(preview::Scroll request, int thumb = 0);

 protected:
  void onCommand(int id, long param) override;
  void onInitMenu() override;
  void onBackgroundChanged() override;
  bool mayClose() override;
  void onDestroy() override;
  void timerEvent(QTimerEvent* event) override;

 private:
  class PreviewUi : public frame::WindowUi {
   public:
    explicit PreviewUi(PreviewWindow* w) : WindowUi(w), window_(w) {}
    void showStatus(std::string_view text) override { window_->showStatus(text); }

   private:
    PreviewWindow* window_;
  };

  // File commands.
  void newScratch();
  void open();
  bool saveAs(bool fromAskSaveScratch);
  void refresh(long param);
  bool readDisplayedSource();
  // Icon commands.
  void deleteSelected();
  void rename();
  void copyTo(bool move);
  // The selected icon written as an ICO file chosen in the Save As dialog;
  // its model path, none on Cancel or failure.
  std::optional<std::string> saveIconAsIco(std::string_view caption);
  void editSelected();
  void install();
  // The source's file name: the ICO file of an entry, or the library or
  // executable holding it.
  std::string iconFileName(const IconEntry& entry) const;
  // Where a drag would drop, and the cursor that says so.
  void showDragTarget(QPoint global, Qt::KeyboardModifiers modifiers);
  void scrollTo(int top);
  void setShownTitle();

  PreviewUi ui_;
  IconWorkspace workspace_;
  preview::IconGridView* view_;
  std::map<int, zip::PollJob> pollTimers_;  // Qt timer -> what it waits for
  QPoint pressedAt_;
  bool dragging_ = false;
  bool cleared_ = false;  // the client shows only its background
  bool busyCursor_ = false;
};

// Every Preview window's input while an archiver runs: a beep, nothing more.
bool FrozenByArchiver(QObject* target, QEvent* event);

}  // namespace icon
