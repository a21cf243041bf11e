#pragma once
// A Preview window: the Qt shell around its PreviewController. It turns
// the menus, the grid's input and the drag into the controller's calls, and
// answers the controller with boxes, dialogs, timers and the picture.
#include <QPoint>

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "iconeditor/frame/message_box.h"
#include "iconeditor/frame/top_window.h"
#include "iconeditor/preview/preview_controller.h"

namespace icon {

namespace preview {
class IconGridView;
}

class PreviewWindow : public frame::TopWindow, private preview::PreviewHost, private preview::PreviewFileHost {
 public:
  // In slot `slot` of `slots`, at its kept place; `defaults` where the
  // settings have none.
  PreviewWindow(int slot, const frame::WindowPlace& defaults, frame::WindowSetHost& windows, SlotTable& slots,
                preview::EditorLink& editor);
  ~PreviewWindow() override;

  preview::PreviewController& controller() { return controller_; }
  PreviewSlot& data() { return controller_.data(); }
  const preview::Grid& grid() { return controller_.grid(); }
  preview::IconGridView& view() { return *view_; }

  bool prepareClose() override { return controller_.prepareClose(); }

  // What the grid hands on.
  void paintGrid(QImage& target);
  void gridPressed(QPoint at);
  void gridDragged(QPoint at, QPoint global, Qt::KeyboardModifiers modifiers);
  void gridReleased(QPoint global, Qt::KeyboardModifiers modifiers);
  void gridKey(int qtKey);

 protected:
  void onCommand(int id, long param) override;
  void onInitMenu() override;
  void onBackgroundChanged() override;
  bool mayClose() override { return controller_.guardEditLink(true); }
  void onDestroy() override;
  void timerEvent(QTimerEvent* event) override;

 private:
  // PreviewHost
  void message(std::string_view text, std::string_view caption, BoxIcon icon) override;
  Answer ask(std::string_view text, std::string_view caption, Buttons buttons, Answer preferred) override;
  void showStatus(std::string_view text) override;
  void beep() override;
  void repaint(bool now) override;
  void setTitle(std::string_view directory, std::string_view name) override { showTitle(directory, name); }
  void setBusy(bool busy) override;
  void startPollTimer(const zip::PollJob& job) override;
  void stopPollTimer(const zip::PollJob& job) override;
  void queueCommand(int id, long param) override { postCommand(id, param); }
  // PreviewFileHost
  bool chooseToOpen(FileDialogBlock& block) override;
  bool chooseToSave(FileDialogBlock& block) override;
  bool chooseNewName(std::string& name) override;
  std::optional<bool> checkArchiveTarget(std::string_view path) override;
  void install(const IconImage& image, const std::string& path, int index) override;

  // The drop target under a screen point.
  struct Place {
    preview::DropTarget target = preview::DropTarget::Nothing;
    PreviewWindow* preview = nullptr;
    gdi::Point at;  // in that window's grid
  };
  Place placeAt(QPoint global) const;

  frame::WindowUi ui_;
  preview::PreviewController controller_;
  preview::IconGridView* view_;
  std::map<int, zip::PollJob> pollTimers_;  // Qt timer -> what it waits for
  QPoint pressedAt_;
  bool dragging_ = false;
  bool busyCursor_ = false;
};

// Every Preview window's input while an archiver runs: a beep, nothing more.
bool FrozenByArchiver(QObject* target, QEvent* event);

}  // namespace icon
