#include "iconeditor/edit/edit_window.h"

#include <QPainter>
#include <QWidget>

#include "iconeditor/frame/app_icons.h"
#include "iconeditor/frame/window_set.h"
#include "iconeditor/model/icon_io.h"

namespace icon {
namespace {

// The client area: button face, with the icon at true size over the chosen
// background.
class EditClient : public QWidget {
 public:
  explicit EditClient(EditWindow* window) : QWidget(window), window_(window) {
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Button);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    QRect box(8, 8, kIconSize + 8, kIconSize + 8);
    p.fillRect(box, window_->backgroundColor());
    const IconImage& icon = window_->workingImage();
    QColor under = window_->backgroundColor();
    for (int y = 0; y < kIconSize; ++y)
      for (int x = 0; x < kIconSize; ++x) {
        // AND the mask onto the background, then XOR the colour over it.
        gdi::ColorRef m = icon.mask(x, y), c = icon.color(x, y);
        QRgb shown = qRgb((under.red() & gdi::redOf(m)) ^ gdi::redOf(c), (under.green() & gdi::greenOf(m)) ^ gdi::greenOf(c),
                          (under.blue() & gdi::blueOf(m)) ^ gdi::blueOf(c));
        p.setPen(QColor(shown));
        p.drawPoint(box.x() + 4 + x, box.y() + 4 + y);
      }
  }

 private:
  EditWindow* window_;
};

}  // namespace

EditWindow::EditWindow(const frame::WindowPlace& defaults)
    : TopWindow(frame::WindowKind::Edit, -1, frame::MenuE(), frame::SettingKeys::edit(), defaults),
      ui_(this),
      workspace_(ui_) {
  setWindowIcon(frame::EditWindowIcon());
  setCentralWidget(new EditClient(this));
}

bool EditWindow::openStartupIcon(const std::string& directory, const std::string& name, IconFile& file) {
  directory_ = directory;
  fileName_ = name;
  if (!ReadIconImage(workspace_, file, working_, true, KindIco)) return false;
  if (workspace_.multiFormFlag) directory_.clear(), fileName_.clear();
  frame::SetWindowTitle(*this, directory_, fileName_);
  centralWidget()->update();
  return true;
}

}  // namespace icon
