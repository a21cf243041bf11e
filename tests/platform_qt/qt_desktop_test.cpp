#include <gtest/gtest.h>

#include <unistd.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenuBar>
#include <QProcess>
#include <QtTest/QTest>

#include <chrono>
#include <tuple>

#include "gdi/bitmap.h"
#include "platform/qt/desktop_clipboard.h"
#include "platform/x11/desktop_windows.h"
#include "platform/qt/main_window.h"
#include "platform/qt/qt_platform.h"
#include "tests/platform_qt/desktop_test_support.h"
#include "tests/platform_qt/qt_test_support.h"

namespace platform {
namespace {

using tavix_test::waitUntil;
using tavix_test::XvfbDesktop;

// A shell command run while our event loop keeps serving the selection we own.
std::string runServing(const QString& command) {
  QProcess process;
  process.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), command});
  if (!QTest::qWaitFor([&] { return process.state() == QProcess::NotRunning; }, 10000)) process.kill();
  return process.readAllStandardOutput().toStdString();
}


// QtPlatform on a real X display with a window manager.
class QtDesktopTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!tavix_test::sharedDesktop()) GTEST_SKIP() << "no X test desktop";
    qputenv("QT_QPA_PLATFORM", "xcb");
    tavix_test::testApp();
    ASSERT_EQ(QGuiApplication::platformName(), "xcb");
    int argc = 0;
    auto made = createQtPlatform(argc, nullptr);
    platform.reset(static_cast<QtPlatform*>(made.release()));
    ASSERT_NE(platform, nullptr);
  }
  void TearDown() override { platform.reset(); }

  qt::MainWindow* open(const MainWindowParams& params) {
    EXPECT_TRUE(platform->createMainWindow(params, &surface, &procedure));
    platform->showMainWindow(SW_SHOWNORMAL);
    EXPECT_TRUE(QTest::qWaitForWindowExposed(platform->mainWindow()));
    return platform->mainWindow();
  }
  std::optional<x11::FrameGeometry> frameOf(QWidget* w) {
    auto d = x11::DesktopWindows::open();
    return d ? d->frameGeometry(static_cast<xcb_window_t>(w->winId())) : std::nullopt;
  }
  // Lets the window system settle while the condition is not met.
  template <typename C>
  bool eventually(C condition) {
    return QTest::qWaitFor(condition, 5000);
  }

  gdi::Bitmap surface{1280, 1024, gdi::rgb(255, 255, 255)};
  tavix_test::RecordingProcedure procedure;
  std::unique_ptr<QtPlatform> platform;
};

TEST_F(QtDesktopTest, MainWindowFrameIsTheOuterGeometryGiven) {
  MainWindowParams params;
  params.title = "Tavix - frame";
  params.style = 0x00CF0000;
  params.x = 200;
  params.y = 0;
  params.width = 300;
  params.height = 200;
  for (int y = 0; y < 40; ++y)
    for (int x = 0; x < 60; ++x) surface.setPixel(x, y, gdi::rgb(200, 0, 0));
  qt::MainWindow* w = open(params);
  EXPECT_TRUE(eventually([&] {
    const auto g = frameOf(w);
    return g && g->x == 200 && g->y == 0 && g->width == 300 && g->height == 200;
  })) << tavix_test::describe(frameOf(w));
  // The frame keeps its size when a menu bar comes: the client shrinks.
  MenuItem open, about, file, help;
  open.id = 2;
  open.text = "&Open";
  open.checked = true;
  about.id = 55555;
  about.text = "&About Tavix...";
  file.kind = help.kind = MenuItem::Kind::Popup;
  file.text = "&File";
  file.items = {open};
  help.text = "\b     ";
  help.items = {about};
  platform->setMenuBar({file, help});
  platform->createButton(30001, "&Go", 70, 5, 60, 24);
  EXPECT_TRUE(eventually([&] {
    const auto g = frameOf(w);
    return g && g->width == 300 && g->height == 200 && w->clientArea()->height() < 200 - 20 - 20;
  })) << tavix_test::describe(frameOf(w));
  // The blank About pop-up stands at the right end of the bar.
  QWidget* corner = w->menuBar()->cornerWidget(Qt::TopRightCorner);
  ASSERT_NE(corner, nullptr);
  EXPECT_TRUE(corner->isVisible());
  EXPECT_GE(corner->geometry().right(), w->menuBar()->width() - 4);
  EXPECT_GT(corner->geometry().left(), w->menuBar()->width() / 2);
  XvfbDesktop::run("import -window root /tmp/tavix-qt-frame.png");
}

// A script that starts tavix and places its window at once may do so before
// the new window has heard of its frame; the place it was given stands
// (the new window once put itself back at 200,0 then).
TEST_F(QtDesktopTest, AWindowPlacedByAnotherProgramBeforeItKnowsItsFrameStaysThere) {
  MainWindowParams params;  // x 200, y 0, 200 x 0, fixed frame
  params.title = "Tavix - placed early";
  ASSERT_TRUE(platform->createMainWindow(params, &surface, &procedure));
  qt::MainWindow* w = platform->mainWindow();
  static_cast<QWidget*>(w)->show();  // mapped; none of its events taken yet
  QGuiApplication::sync();
  auto other = x11::DesktopWindows::open();
  ASSERT_TRUE(other);
  const auto id = static_cast<xcb_window_t>(w->winId());
  ASSERT_TRUE(waitUntil([&] { return other->isManaged(id) && other->frameExtents(id) != x11::FrameExtents{}; }));
  other->move(id, 100, 120, 400, 300);
  ASSERT_TRUE(waitUntil([&] {
    const auto g = other->frameGeometry(id);
    return g && g->x == 100 && g->y == 120;
  })) << tavix_test::describe(other->frameGeometry(id));
  // Now the window takes its events, then the window manager has taken
  // whatever it asked meanwhile once it has made the window active.
  EXPECT_TRUE(QTest::qWaitForWindowExposed(w));
  QGuiApplication::sync();
  other->activate(id);
  EXPECT_TRUE(eventually([&] { return other->activeWindow() == id; }));
  const auto g = other->frameGeometry(id);
  ASSERT_TRUE(g);
  EXPECT_EQ(std::make_tuple(g->x, g->y, g->width, g->height), std::make_tuple(100, 120, 400, 300));
}

// Its menu bar comes before it is shown, as the interpreter's does, and
// grows the client from nothing: still our own place, not another program's.
TEST_F(QtDesktopTest, DefaultWindowIsATitleBarAtTwoHundredZero) {
  MainWindowParams params;  // x 200, y 0, 200 x 0, fixed frame
  params.title = "Tavix - default";
  ASSERT_TRUE(platform->createMainWindow(params, &surface, &procedure));
  MenuItem open, file;
  open.id = 2;
  open.text = "&Open";
  file.kind = MenuItem::Kind::Popup;
  file.text = "&File";
  file.items = {open};
  platform->setMenuBar({file});
  platform->showMainWindow(SW_SHOWNORMAL);
  qt::MainWindow* w = platform->mainWindow();
  EXPECT_TRUE(eventually([&] {
    const auto g = frameOf(w);
    return g && g->x == 200 && g->y == 0 && g->width == 200;
  })) << tavix_test::describe(frameOf(w));
  const auto g = frameOf(w);
  ASSERT_TRUE(g);
  EXPECT_GT(g->height, 0);
  EXPECT_LT(g->height, 80);  // a title bar and as little client as the system allows
}

TEST_F(QtDesktopTest, FindsItsOwnWindowAndKnowsWhenItHasTheFocus) {
  MainWindowParams params;
  params.title = "Tavix - own";
  params.height = 150;
  qt::MainWindow* w = open(params);
  std::optional<WindowId> found;
  EXPECT_TRUE(eventually([&] { return (found = platform->findWindow("TAVIX - OWN")).has_value(); }));
  EXPECT_EQ(found, static_cast<WindowId>(w->winId()));
  platform->activateWindow(*found);
  EXPECT_TRUE(eventually([&] { return platform->mainWindowHasFocus(); }));
  EXPECT_EQ(platform->activeWindowCaption(), "Tavix - own");
}

TEST_F(QtDesktopTest, StartProgramReturnsOnceTheProgramShowsAWindow) {
  using Clock = std::chrono::steady_clock;
  EXPECT_EQ(platform->startProgram("xmessage", "/usr/bin/xmessage", {"-title", "Started by tavix", "hello"}), 33);
  // No waiting here: the window is there when startProgram returns.
  std::optional<WindowId> started = platform->findWindow("Started by tavix");
  ASSERT_TRUE(started.has_value());
  EXPECT_TRUE(platform->closeWindow(*started));
  EXPECT_TRUE(eventually([&] { return !platform->findWindow("Started by tavix"); }));

  const auto start = Clock::now();
  EXPECT_EQ(platform->startProgram("sleep 0.3", "/bin/sleep", {"0.3"}), 33);
  const auto took = Clock::now() - start;
  EXPECT_GE(took, std::chrono::milliseconds(250));  // it waited for the end...
  EXPECT_LT(took, std::chrono::seconds(3));         // ...not for the bound
  EXPECT_EQ(platform->startProgram("nothing", "/nonexistent/program", {}), 2);
}

TEST_F(QtDesktopTest, ClipboardCrossesAsUtf8) {
  ASSERT_TRUE(platform->setClipboardText("qt caf\xe9"));
  EXPECT_EQ(runServing("xclip -o -selection clipboard"), "qt caf\xc3\xa9");
  int status = -1;
  XvfbDesktop::run("printf 'outside \\303\\251' | xclip -selection clipboard -i >/dev/null 2>&1", &status);
  ASSERT_EQ(status, 0);
  EXPECT_TRUE(eventually([&] { return platform->clipboardText() == std::optional<std::string>("outside \xe9"); }));
}

// A script's text is left with a holder at once, so it outlives the script.
// It takes the clipboard even right after another program took it, which a
// claim made with the time of the last event we had seen would not.
TEST_F(QtDesktopTest, ScriptTextTakesTheClipboardAndOutlivesTheProgram) {
  int status = -1;
  XvfbDesktop::run("printf 'other' | xclip -selection clipboard -i >/dev/null 2>&1", &status);
  ASSERT_EQ(status, 0);
  ASSERT_TRUE(eventually([&] { return tavix_test::xclipOut() == "other"; }));
  ASSERT_TRUE(platform->setClipboardText("kept"));
  const pid_t owner = tavix_test::clipboardOwnerPid();
  EXPECT_NE(owner, 0);
  EXPECT_NE(owner, getpid());
  EXPECT_EQ(tavix_test::xclipOut(), "kept");
  EXPECT_EQ(platform->clipboardText(), std::optional<std::string>("kept"));
}

// Text copied in one of our windows (a dialog's edit field) is handed on
// when the program ends. Copied with real keys, as a user does: Qt claims
// the clipboard with their time.
TEST_F(QtDesktopTest, TextCopiedInOurWindowsStaysAfterTheProgramEnds) {
  QLineEdit edit(QStringLiteral("copied"));
  edit.setWindowTitle(QStringLiteral("Copy source"));
  edit.show();
  edit.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&edit));
  runServing(QStringLiteral("xdotool key ctrl+a ctrl+c"));
  ASSERT_EQ(runServing(QStringLiteral("timeout 10 xclip -o -selection clipboard")), "copied");  // we serve it
  qt::keepClipboardAfterExit();
  const pid_t owner = tavix_test::clipboardOwnerPid();
  EXPECT_NE(owner, 0);
  EXPECT_NE(owner, getpid());
  EXPECT_EQ(tavix_test::xclipOut(), "copied");
}

TEST_F(QtDesktopTest, ExitWindowsEndsTheOpenboxSession) {
  // A desktop of its own: the shared one keeps its window manager.
  XvfbDesktop session;
  if (!session.start(true)) GTEST_SKIP() << session.whyNot();
  qunsetenv("XDG_CURRENT_DESKTOP");
  qputenv("TAVIX_INI", "/nonexistent/tavix.ini");
  int argc = 0;
  std::unique_ptr<Platform> other = createQtPlatform(argc, nullptr);  // asks the display DISPLAY names now
  EXPECT_TRUE(other->exitWindows());
  EXPECT_TRUE(waitUntil([&] { return !session.windowManagerRunning(); }));
  other.reset();
  session.stop();
  qunsetenv("TAVIX_INI");
}

}  // namespace
}  // namespace platform

namespace platform {
namespace {

TEST_F(QtDesktopTest, RealKeysArriveAsVirtualKeysAndCharacters) {
  MainWindowParams params;
  params.title = "Tavix - keys";
  params.height = 150;
  qt::MainWindow* w = open(params);
  const std::string id = std::to_string(w->winId());
  platform->activateWindow(w->winId());
  ASSERT_TRUE(eventually([&] { return platform->mainWindowHasFocus(); }));
  XvfbDesktop::run("xdotool key --window " + id + " a shift+b ctrl+c F1 alt+x F10");
  const std::vector<std::string> expected{"key 65", "char 97", "key 16", "key 66", "char 66", "key 17",
                                          "key 67", "char 3",  "key 112"};
  EXPECT_TRUE(eventually([&] { return procedure.log == expected; })) << ::testing::PrintToString(procedure.log);
  procedure.log.clear();
  XvfbDesktop::run("xdotool key --window " + id + " ctrl+Pause");
  EXPECT_TRUE(eventually([&] { return procedure.log == std::vector<std::string>{"key 17", "key 3"}; }))
      << ::testing::PrintToString(procedure.log);
}

}  // namespace
}  // namespace platform
