#include "packaging/windows/embd_boxes.h"

#include <QApplication>

#include "platform/display_decision.h"
#include "platform/qt/dialogs.h"
#include "platform/qt/qt_start.h"
#include "platform/qt/text.h"
#include "platform/x11/display.h"

namespace packaging::windows {
namespace {

// The application object is made only when a box is due, so a run that
// leaves only its clipboard text never starts Qt.
class DesktopBoxes : public embd::Reporter {
 public:
  DesktopBoxes(int& argc, char** argv, embd::Reporter& clipboard) : argc_(argc), argv_(argv), clipboard_(clipboard) {}
  void messageBox(const std::string& text, const std::string& caption, uint32_t style) override {
    if (!app_) {
      platform::qt::provideRuntimeDir();
      app_ = std::make_unique<QApplication>(argc_, argv_);
    }
    platform::qt::runMessageBox(nullptr, platform::qt::toQt(text), platform::qt::toQt(caption), style);
  }
  bool leaveOnClipboard(const std::string& text) override { return clipboard_.leaveOnClipboard(text); }

 private:
  int& argc_;
  char** argv_;
  embd::Reporter& clipboard_;
  std::unique_ptr<QApplication> app_;
};

}  // namespace

std::unique_ptr<embd::Reporter> desktopBoxes(int& argc, char** argv, embd::Reporter& clipboard) {
  if (platform::namedDisplay() != platform::DisplayKind::X11 || !platform::x11::displayOpens()) return nullptr;
  return std::make_unique<DesktopBoxes>(argc, argv, clipboard);
}

}  // namespace packaging::windows
