#pragma once
// The desktop side of the platform layer: a real window through Qt Widgets,
// other programs' windows through X11.
#include <QIcon>
#include <QPointer>
#include <QTimer>

#include <map>
#include <memory>

#include "platform/platform.h"
#include "platform/qt/input_dispatcher.h"
#include "platform/x11/started_windows.h"

class QApplication;
class QEventLoop;

namespace platform::x11 {
class DesktopWindows;
}
namespace platform::qt {
class MainWindow;
}  // namespace platform::qt

namespace platform {

class QtPlatform : public Platform {
 public:
  // Takes over the application object when it made it (null: one exists).
  explicit QtPlatform(std::unique_ptr<QApplication> app);
  ~QtPlatform() override;

  const char* name() const override { return "qt"; }

  ScreenCaps screenCaps() const override;
  bool createMainWindow(const MainWindowParams& params, gdi::Bitmap* surface, WindowProcedure* proc) override;
  void setTitle(const std::string& title) override;
  void showMainWindow(int showCommand) override;
  void destroyMainWindow() override;
  void invalidate(int left, int top, int right, int bottom) override;
  void pump() override;
  bool breakPressed() override;
  bool mainWindowHasFocus() const override;

  void startTimer(unsigned periodMs) override;
  uint32_t tickCount() const override;
  int run() override;

  bool createButton(unsigned id, const std::string& text, int x, int y, int width, int height) override;
  void destroyButton(unsigned id) override;
  bool setMenuBar(const MenuBar& bar) override;

  int messageBox(const std::string& text, const std::string& caption, uint32_t style, bool ownedByMainWindow) override;
  void aboutBox(const std::string& caption, const std::string& productLine, const std::string& versionLine,
                const std::vector<std::string>& noticeLines) override;
  std::optional<std::string> textBox(const std::string& caption, const std::string& prompt,
                                     const std::string& initial) override;
  std::optional<size_t> listBox(const std::string& caption, const std::vector<std::string>& items) override;
  std::optional<std::string> openFile(const OpenFileRequest& request) override;

  std::optional<std::string> clipboardText() override;
  bool setClipboardText(const std::string& text) override;
  bool changeClipboardText(const ClipboardChange& change) override;

  std::optional<WindowId> findWindow(const std::string& caption) override;
  void activateWindow(WindowId w) override;
  void moveWindow(WindowId w, int x, int y, int width, int height) override;
  void setWindowTitle(WindowId w, const std::string& title) override;
  void showWindow(WindowId w, int showCommand) override;
  std::string activeWindowCaption() override;
  void followStartedWindows() override { following_ = true; }
  void scriptWaitsForInput(bool waits) override;
  bool closeWindow(WindowId w) override;
  std::vector<TopLevelWindow> topLevelWindows() override;

  int startProgram(const std::string& commandLine, const std::string& hostProgram,
                   const std::vector<std::string>& args) override;
  void beep() override;
  bool exitWindows() override;

  // For tests and for the programs' own windows.
  qt::MainWindow* mainWindow() const;
  qt::InputDispatcher& input() { return input_; }

 private:
  x11::DesktopWindows* desktop() const;
  void placeWindow(x11::DesktopWindows& d, uint32_t window, int x, int y, int width, int height);
  QWidget* owner(bool ownedByMainWindow) const;
  QWidget* ownerClient() const;

  std::unique_ptr<QApplication> app_;
  qt::InputDispatcher input_;
  QPointer<qt::MainWindow> window_;
  WindowProcedure* procedure_ = nullptr;
  QTimer timer_;
  QIcon icon_;
  QEventLoop* loop_ = nullptr;
  bool destroyed_ = false;
  mutable bool desktopOpened_ = false;  // opened on first use
  mutable std::unique_ptr<x11::DesktopWindows> desktop_;
  struct Frame {
    int x, y, width, height;
  };
  std::map<WindowId, Frame> hiddenFrames_;  // where the windows we hid were
  bool following_ = false;
  std::optional<bool> waiting_;  // as the main window is marked
  x11::StartedWindows started_;
};

// The Qt platform, or null when no display can be opened (no $DISPLAY, or
// the X server refuses us) and Qt is not told to use another platform.
std::unique_ptr<Platform> createQtPlatform(int& argc, char** argv);

}  // namespace platform
