#include "platform/qt/qt_platform.h"

#include <QApplication>
#include <QEventLoop>
#include <QFile>
#include <QScreen>
#include <QThread>

#include <chrono>
#include <cstdlib>

#include "base/settings.h"
#include "platform/clipboard/clipboard.h"
#include "platform/qt/argb_icon.h"
#include "platform/qt/desktop_clipboard.h"
#include "platform/x11/desktop_windows.h"
#include "platform/qt/dialogs.h"
#include "platform/qt/main_window.h"
#include "platform/qt/program_starter.h"
#include "platform/qt/qt_start.h"
#include "platform/qt/session_logout.h"
#include "platform/qt/text.h"

namespace platform {

using qt::fromQt;
using qt::iconFromArgb;
using qt::toQt;

namespace {

uint16_t clamp16(qreal v) { return static_cast<uint16_t>(std::clamp<qreal>(v, 0, 65535)); }

// Windows did to another window at once what a window manager does when it
// gets to it: wait a little for it, our own window repainting meanwhile.
constexpr auto kWindowManagerBound = std::chrono::milliseconds(1500);
constexpr auto kFirstMoveBound = std::chrono::milliseconds(500);
template <typename Done>
bool waitForWindowManager(Done done, std::chrono::milliseconds bound = kWindowManagerBound) {
  const auto deadline = std::chrono::steady_clock::now() + bound;
  while (!done()) {
    if (std::chrono::steady_clock::now() >= deadline) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    QThread::msleep(10);
  }
  return true;
}

}  // namespace

QtPlatform::QtPlatform(std::unique_ptr<QApplication> app) : app_(std::move(app)) {
  timer_.setTimerType(Qt::PreciseTimer);
  QObject::connect(&timer_, &QTimer::timeout, [this] { input_.tick(); });
  input_.setCloseHandler([this] { destroyMainWindow(); });
}

QtPlatform::~QtPlatform() {
  qt::keepClipboardAfterExit();
  timer_.stop();
  input_.stop();
  delete window_.data();
  desktop_.reset();
}

qt::MainWindow* QtPlatform::mainWindow() const { return window_.data(); }

ScreenCaps QtPlatform::screenCaps() const {
  ScreenCaps caps;
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (!screen) return caps;
  caps.horzRes = clamp16(screen->size().width());
  caps.vertRes = clamp16(screen->size().height());
  // HORZSIZE and VERTSIZE: the millimetres the X server reports for its
  // screen (what xdpyinfo shows; Qt's own figure may assume 96 dpi), unless
  // tavix.ini [Screen] says otherwise for a display that reports nonsense.
  QSizeF mm = screen->physicalSize();
  if (x11::DesktopWindows* d = desktop())
    if (const auto x = d->screenMillimetres()) mm = QSizeF(x->width, x->height);
  const base::Settings& settings = base::processSettings();
  caps.horzSize = clamp16(settings.screenWidthMm.value_or(static_cast<long>(mm.width())));
  caps.vertSize = clamp16(settings.screenHeightMm.value_or(static_cast<long>(mm.height())));
  if (caps.horzSize == 0) caps.horzSize = 1;  // METRIC coordinates divide by them
  if (caps.vertSize == 0) caps.vertSize = 1;
  caps.bitsPixel = clamp16(screen->depth());
  caps.planes = 1;
  caps.numColors = screen->depth() > 8 ? -1 : 1 << screen->depth();
  return caps;
}

bool QtPlatform::createMainWindow(const MainWindowParams& params, gdi::Bitmap* surface, WindowProcedure* proc) {
  if (window_ || destroyed_) return false;
  // WM_CLASS is taken from the application name when the first window is made.
  if (!params.appName.empty()) QCoreApplication::setApplicationName(toQt(params.appName));
  icon_ = iconFromArgb(params.icon);
  if (!icon_.isNull()) QApplication::setWindowIcon(icon_);
  procedure_ = proc;
  input_.setProcedure(proc);
  window_ = new qt::MainWindow(params, surface, proc, input_);
  return true;
}

void QtPlatform::setTitle(const std::string& title) {
  if (!window_) return;
  window_->setWindowTitle(toQt(title));
  QGuiApplication::sync();  // the next statement may look for the window by it
}

void QtPlatform::showMainWindow(int showCommand) {
  if (!window_) return;
  window_->show(showCommand);
  QGuiApplication::sync();
  // ShowWindow returned with the window on the screen: the next statement
  // (a WINLOCATE of our own caption, WINGETACTIVE) must find it there,
  // managed, framed and, when shown normally, active.
  x11::DesktopWindows* d = desktop();
  if (!d || !d->hasWindowManager() || showCommand == SW_HIDE) return;
  const auto self = static_cast<xcb_window_t>(window_->winId());
  const bool minimized =
      showCommand == SW_SHOWMINIMIZED || showCommand == SW_MINIMIZE || showCommand == SW_SHOWMINNOACTIVE;
  auto hold = input_.hold();
  waitForWindowManager([&] {
    if (!d->isManaged(self)) return false;
    if (minimized) return true;
    return d->isViewable(self) && d->frameExtents(self) != x11::FrameExtents{} && d->activeWindow() == self;
  });
}

void QtPlatform::destroyMainWindow() {
  if (destroyed_) return;
  destroyed_ = true;
  timer_.stop();
  input_.stop();
  if (procedure_) procedure_->onDestroy();
  if (window_) {
    window_->hide();
    window_->deleteLater();  // we may be inside one of its own event handlers
  }
  if (loop_) loop_->quit();
}

void QtPlatform::invalidate(int left, int top, int right, int bottom) {
  if (window_ && right > left && bottom > top) window_->clientArea()->update(QRect(left, top, right - left, bottom - top));
}

void QtPlatform::pump() {
  auto hold = input_.hold();
  QCoreApplication::processEvents(QEventLoop::AllEvents);
}

bool QtPlatform::breakPressed() { return input_.takeBreak(); }

bool QtPlatform::mainWindowHasFocus() const {
  if (!window_ || !window_->isActiveWindow()) return false;
  const QWidget* focus = QApplication::focusWidget();
  if (focus && focus != window_ && !window_->isAncestorOf(focus)) return false;
  // Qt lets go of its activation a moment after the window system has given
  // it to another program (a program just started): the window manager's
  // word counts.
  x11::DesktopWindows* d = desktop();
  const xcb_window_t active = d ? d->activeWindow() : XCB_NONE;
  return active == XCB_NONE || active == static_cast<xcb_window_t>(window_->winId());
}

void QtPlatform::startTimer(unsigned periodMs) {
  timer_.start(static_cast<int>(std::clamp(periodMs, 1u, 65535u)));
}

uint32_t QtPlatform::tickCount() const {
  using namespace std::chrono;
  return static_cast<uint32_t>(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

int QtPlatform::run() {
  if (destroyed_) return 0;
  QEventLoop loop;
  loop_ = &loop;
  // Input that came while the first statements ran waits for this loop.
  QTimer::singleShot(0, &loop, [this] { input_.drain(); });
  loop.exec();
  loop_ = nullptr;
  return 0;
}

bool QtPlatform::createButton(unsigned id, const std::string& text, int x, int y, int width, int height) {
  if (!window_) return false;
  return window_->addButton(id, toQt(text), QRect(x, y, std::max(0, width), std::max(0, height)));
}

void QtPlatform::destroyButton(unsigned id) {
  if (window_) window_->removeButton(id);
}

bool QtPlatform::setMenuBar(const MenuBar& bar) {
  if (!window_) return false;
  window_->setMenus(bar);
  return true;
}

QWidget* QtPlatform::owner(bool ownedByMainWindow) const {
  return ownedByMainWindow ? window_.data() : nullptr;
}

QWidget* QtPlatform::ownerClient() const { return window_ ? window_->clientArea() : nullptr; }

int QtPlatform::messageBox(const std::string& text, const std::string& caption, uint32_t style,
                           bool ownedByMainWindow) {
  auto hold = input_.hold();
  return qt::runMessageBox(owner(ownedByMainWindow), toQt(text), toQt(caption), style);
}

void QtPlatform::aboutBox(const std::string& caption, const std::string& productLine, const std::string& versionLine,
                          const std::vector<std::string>& noticeLines) {
  auto hold = input_.hold();
  QStringList notices;
  for (const std::string& line : noticeLines) notices << toQt(line);
  const QIcon icon = icon_.isNull() ? QApplication::windowIcon() : icon_;
  qt::runAboutBox(owner(true), icon, toQt(caption), toQt(productLine), toQt(versionLine), notices);
}

std::optional<std::string> QtPlatform::textBox(const std::string& caption, const std::string& prompt,
                                               const std::string& initial) {
  auto hold = input_.hold();
  std::optional<QString> text = qt::runTextBox(owner(true), ownerClient(), toQt(caption), toQt(prompt), toQt(initial));
  if (!text) return std::nullopt;
  return fromQt(*text);
}

std::optional<size_t> QtPlatform::listBox(const std::string& caption, const std::vector<std::string>& items) {
  auto hold = input_.hold();
  QStringList rows;
  for (const std::string& item : items) rows << toQt(item);
  std::optional<int> row = qt::runListBox(owner(true), ownerClient(), toQt(caption), rows);
  if (!row || *row < 0) return std::nullopt;
  return static_cast<size_t>(*row);
}

std::optional<std::string> QtPlatform::openFile(const OpenFileRequest& request) {
  auto hold = input_.hold();
  qt::FileRequest r;
  r.title = toQt(request.title);
  for (const auto& [description, patterns] : request.filters) r.filters.emplace_back(toQt(description), toQt(patterns));
  r.filterIndex = request.filterIndex;
  r.initialFile = toQt(request.initialFile);
  r.initialDir = QFile::decodeName(QByteArray::fromStdString(request.initialDir));
  std::optional<QString> path = qt::runOpenFile(owner(request.ownedByMainWindow), r);
  if (!path) return std::nullopt;
  return QFile::encodeName(*path).toStdString();
}

// Reading another program's selection waits for its answer: input that
// comes meanwhile waits too.
std::optional<std::string> QtPlatform::clipboardText() {
  auto hold = input_.hold();
  return qt::readClipboardText();
}

bool QtPlatform::setClipboardText(const std::string& text) {
  auto hold = input_.hold();
  return qt::writeClipboardText(text);
}

bool QtPlatform::changeClipboardText(const ClipboardChange& change) {
  clipboard::ClipboardLock lock;
  const std::optional<std::string> changed = change(clipboardText());
  return changed && setClipboardText(*changed);
}

x11::DesktopWindows* QtPlatform::desktop() const {
  if (!desktopOpened_) {
    desktopOpened_ = true;
    desktop_ = x11::DesktopWindows::open();
  }
  return desktop_.get();
}

std::optional<WindowId> QtPlatform::findWindow(const std::string& caption) {
  x11::DesktopWindows* d = desktop();
  if (!d) return std::nullopt;
  std::optional<xcb_window_t> w = d->find(caption);
  if (!w && following_) {
    const std::vector<xcb_window_t> alive = d->topLevels();
    w = started_.find(caption, [&](uint32_t s) { return std::find(alive.begin(), alive.end(), s) != alive.end(); });
  }
  if (!w) return std::nullopt;
  if (following_) started_.known(*w, caption);
  return static_cast<WindowId>(*w);
}

void QtPlatform::activateWindow(WindowId w) {
  x11::DesktopWindows* d = desktop();
  if (!d) return;
  const auto window = static_cast<xcb_window_t>(w);
  auto hold = input_.hold();
  d->activate(window);
  waitForWindowManager([&] { return d->activeCaption() == d->caption(window); });
}

void QtPlatform::moveWindow(WindowId w, int x, int y, int width, int height) {
  x11::DesktopWindows* d = desktop();
  if (!d) return;
  auto hold = input_.hold();
  placeWindow(*d, static_cast<xcb_window_t>(w), x, y, width, height);
}

void QtPlatform::placeWindow(x11::DesktopWindows& d, xcb_window_t window, int x, int y, int width, int height) {
  // MoveWindow had moved the window when it returned; what comes next (a
  // hide, another move) must find it there. A window that may not be
  // resized still goes to its place.
  auto at = [&](int atX, int atY) {
    return [&d, window, atX, atY] {
      std::optional<x11::FrameGeometry> g = d.frameGeometry(window);
      return !g || (g->x == atX && g->y == atY);
    };
  };
  const x11::FrameExtents reckoned = d.move(window, x, y, width, height);
  if (!d.hasWindowManager()) return;
  if (!waitForWindowManager(at(x, y), kFirstMoveBound)) {
    // openbox may keep a stale record of where a window it has just taken on
    // again stands, and then takes a request for that very spot for no move
    // at all. A step aside first makes it one.
    d.move(window, x + 1, y + 1, width, height);
    waitForWindowManager(at(x + 1, y + 1), kFirstMoveBound);
    d.move(window, x, y, width, height);
    waitForWindowManager(at(x, y));
  }
  // A window taken on a moment ago may get its title bar only now, after
  // its size was reckoned from the bare frame, or set its own fixed size
  // again just after it was asked for another: ask once more.
  auto placed = [&] {
    std::optional<x11::FrameGeometry> g = d.frameGeometry(window);
    return !g || (g->x == x && g->y == y && g->width == width && g->height == height);
  };
  if (d.frameExtents(window) != reckoned || !waitForWindowManager(placed, kFirstMoveBound)) {
    d.move(window, x, y, width, height);
    waitForWindowManager(placed, kFirstMoveBound);
  }
}

void QtPlatform::setWindowTitle(WindowId w, const std::string& title) {
  x11::DesktopWindows* d = desktop();
  if (!d) return;
  d->setCaption(static_cast<xcb_window_t>(w), title);
  if (following_) started_.known(static_cast<uint32_t>(w), title);
}

void QtPlatform::showWindow(WindowId w, int showCommand) {
  x11::DesktopWindows* d = desktop();
  if (!d) return;
  const auto window = static_cast<xcb_window_t>(w);
  if (showCommand == SW_HIDE) {
    if (std::optional<x11::FrameGeometry> g = d->frameGeometry(window); g && d->isManaged(window))
      hiddenFrames_[w] = Frame{g->x, g->y, g->width, g->height};
    d->show(window, showCommand);
    return;
  }
  d->show(window, showCommand);
  if (!d->hasWindowManager()) return;
  // ShowWindow returned with its work done, which a window manager does in
  // its own time: the next statement (WINGETACTIVE, a move) must find the
  // window as asked. A window shown again is the window manager's once more
  // only when it has taken it on and shown it.
  auto hold = input_.hold();
  const bool minimized =
      showCommand == SW_SHOWMINIMIZED || showCommand == SW_MINIMIZE || showCommand == SW_SHOWMINNOACTIVE;
  if (minimized) {
    waitForWindowManager([&] { return d->isIconic(window); });
    return;
  }
  const bool maximized = showCommand == SW_SHOWMAXIMIZED;
  const bool restored = showCommand == SW_SHOWNORMAL || showCommand == SW_RESTORE;
  const auto shownAsAsked = [&] {
    if (!d->isManaged(window) || !d->isViewable(window)) return false;
    if (maximized) return d->isMaximized(window);
    if (restored) return !d->isMaximized(window);
    return true;
  };
  waitForWindowManager(shownAsAsked);
  // Taken on afresh, it is placed anew: it goes back where it was, as a
  // window shown again did.
  const auto hidden = hiddenFrames_.find(w);
  if (hidden != hiddenFrames_.end()) {
    const Frame f = hidden->second;
    hiddenFrames_.erase(hidden);
    if (!maximized && d->isManaged(window)) placeWindow(*d, window, f.x, f.y, f.width, f.height);
  }
  // Shown, maximized and restored windows are activated too, as ShowWindow
  // did; a window manager does that for a new window only.
  d->activate(window);
  waitForWindowManager([&] { return shownAsAsked() && d->activeWindow() == window; });
}

void QtPlatform::scriptWaitsForInput(bool waits) {
  if (waiting_ == waits || !window_) return;
  x11::DesktopWindows* d = desktop();
  if (!d) return;
  waiting_ = waits;
  d->markWaiting(static_cast<xcb_window_t>(window_->winId()), waits);
}

std::string QtPlatform::activeWindowCaption() {
  x11::DesktopWindows* d = desktop();
  if (!d) return std::string();
  const std::string caption = d->activeCaption();
  if (following_ && d->hasWindowManager()) started_.known(d->activeWindow(), caption);
  return caption;
}

std::vector<TopLevelWindow> QtPlatform::topLevelWindows() {
  x11::DesktopWindows* d = desktop();
  if (!d) return {};
  const xcb_window_t active = d->activeTopLevel();
  std::vector<TopLevelWindow> out;
  for (xcb_window_t w : d->topLevels()) {
    TopLevelWindow t;
    t.id = w;
    t.caption = d->caption(w);
    t.active = w == active;
    if (const std::optional<x11::FrameGeometry> g = d->frameGeometry(w)) {
      t.x = g->x, t.y = g->y, t.width = g->width, t.height = g->height;
    }
    if (!d->isViewable(w)) t.state = "not shown";
    t.processId = d->processId(w).value_or(0);
    out.push_back(std::move(t));
  }
  return out;
}

bool QtPlatform::closeWindow(WindowId w) {
  x11::DesktopWindows* d = desktop();
  return d && d->close(static_cast<xcb_window_t>(w));
}

int QtPlatform::startProgram(const std::string& /*commandLine*/, const std::string& hostProgram,
                             const std::vector<std::string>& args) {
  auto hold = input_.hold();
  QStringList arguments;
  for (const std::string& a : args) arguments << QString::fromStdString(a);  // host bytes already
  std::optional<uint32_t> shown;
  const int value = qt::startProgram(QString::fromStdString(hostProgram), arguments, desktop(),
                                     [] { QCoreApplication::processEvents(QEventLoop::AllEvents); }, &shown);
  if (following_ && shown)
    if (x11::DesktopWindows* d = desktop()) started_.started(*shown, d->caption(*shown));
  return value;
}

void QtPlatform::beep() { QApplication::beep(); }

bool QtPlatform::exitWindows() {
  qt::SessionFacts facts;
  facts.currentDesktops = qEnvironmentVariable("XDG_CURRENT_DESKTOP");
  if (x11::DesktopWindows* d = desktop()) facts.windowManagerName = toQt(d->windowManagerName());
  return qt::logOut(base::processSettings().logout, facts);
}

std::unique_ptr<Platform> createQtPlatform(int& argc, char** argv) {
  if (!QApplication::instance()) {
    if (!qt::qtCanStart()) return nullptr;
    qt::provideRuntimeDir();
    return std::make_unique<QtPlatform>(std::make_unique<QApplication>(argc, argv));
  }
  return std::make_unique<QtPlatform>(nullptr);
}

}  // namespace platform
