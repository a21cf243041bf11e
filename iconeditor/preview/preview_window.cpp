#include "iconeditor/preview/preview_window.h"

#include <QPainter>
#include <QWidget>

#include "iconeditor/frame/app_icons.h"
#include "iconeditor/frame/commands.h"
#include "iconeditor/frame/window_set.h"
#include "iconeditor/model/temporary_directory.h"

namespace icon {
namespace {

// The client area, painted in the window's background colour.
class PreviewClient : public QWidget {
 public:
  explicit PreviewClient(PreviewWindow* window) : QWidget(window), window_(window) {}

 protected:
  void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), window_->backgroundColor()); }

 private:
  PreviewWindow* window_;
};

}  // namespace

PreviewWindow::PreviewWindow(int slot, const frame::WindowPlace& defaults)
    : TopWindow(frame::WindowKind::Preview, slot, frame::MenuP(), frame::SettingKeys::preview(slot), defaults) {
  setWindowIcon(frame::PreviewWindowIcon());
  setCentralWidget(new PreviewClient(this));
}

PreviewSlot& PreviewWindow::data() { return frame::Windows().slotTable[slot()]; }

void PreviewWindow::onCommand(int id, long /*param*/) {
  if (id == frame::CmdNewScratch) newScratch();
}

void PreviewWindow::newScratch() {
  PreviewSlot& s = data();
  ClearSlotIcons(s);
  s.kind = KindScratch;
  s.displayDirectory = TemporaryDirectory();
  s.displayFile = ScratchName(slot());
  s.sourceDirectory.clear();
  s.sourceFile.clear();
  s.contentsChanged = false;
  frame::SetWindowTitle(*this, s.displayDirectory, s.displayFile);
}

}  // namespace icon
