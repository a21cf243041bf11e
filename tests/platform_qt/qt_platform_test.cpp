/*
 * Drives QtPlatform through a live QApplication and checks what the user would see and what the
 * window procedure is told. The fixture builds a new platform for each test; open() then creates
 * and shows its window over a shared 320 by 240 surface. Input made with QTest, posted Qt events
 * or the platform's own input queue ends up as strings in the recording procedure's log, which
 * tests compare whole, so order and extra entries both matter. Output is checked the other way,
 * from the surface through the window to pixels grabbed from the screen. States that settle only
 * while events are processed are awaited with EXPECT_SOON; plain EXPECT_EQ marks what must hold at
 * once.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QWindow>
#include <QtTest/QTest>

#include <fstream>

#include "gdi/bitmap.h"
#include "platform/qt/main_window.h"
#include "platform/qt/qt_platform.h"
#include "tests/platform_qt/qt_test_support.h"

namespace platform {
namespace {

// Qt's QTRY_ macros only report inside a Qt Test run; here a wait that
// times out must fail the test. The wait ends as soon as the state holds;
// its bound only says when to give up, and a loaded machine running the
// sanitizer build took more than five seconds to hand a window the focus.
#define EXPECT_SOON(condition) EXPECT_TRUE(QTest::qWaitFor([&] { return (condition); }, 30000)) << #condition

using Log = std::vector<std::string>;
using tavix_test::RecordingProcedure;

class QtPlatformTest : public ::testing::Test {
 protected:
  // The application object has to exist before any widget, hence testApp() first. The result is
  // cast down because tests need mainWindow() and input(). Timer recording is off by default,
  // since ticks landing between entries would upset the exact log comparisons. The log is not
  // cleared here, so calling SetUp() again in mid-test keeps earlier entries.
  void SetUp() override {
    tavix_test::testApp();
    int argc = 0;
    auto made = createQtPlatform(argc, nullptr);
    platform.reset(static_cast<QtPlatform*>(made.release()));
    ASSERT_NE(platform, nullptr);
    procedure.recordTimer = false;
  }
  void TearDown() override { platform.reset(); }

  // Fills in a title only when the caller gave none. The returned window belongs to the platform
  // and is gone once the platform is reset. Waiting for exposure matters because focus, clicks and
  // grabbed pixels mean little before the window is up.
  qt::MainWindow* open(MainWindowParams params = {}) {
    if (params.title.empty()) params.title = "Tavix - demo";
    EXPECT_TRUE(platform->createMainWindow(params, &surface, &procedure));
    platform->showMainWindow(SW_SHOWNORMAL);
    qt::MainWindow* w = platform->mainWindow();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(w));
    return w;
  }
  QWidget* client() { return platform->mainWindow()->clientArea(); }
  // Reads the window's pixels back from the screen rather than from the surface, so a change that
  // was drawn but not presented stays invisible here. Coordinates are those of the window, so
  // callers add the client area's origin, which a menu bar may shift.
  QImage presented() {
    qt::MainWindow* w = platform->mainWindow();
    return w->screen()->grabWindow(w->winId()).toImage();
  }

  // The window is given the addresses of surface and procedure, so both must outlive the platform.
  // Keep platform declared last: members are destroyed in reverse order.
  gdi::Bitmap surface{320, 240, gdi::rgb(255, 255, 255)};
  RecordingProcedure procedure;
  std::unique_ptr<QtPlatform> platform;
};

TEST_F(QtPlatformTest, WindowShowsTheSurfaceAndPresentsInvalidatedParts) {
  surface.setPixel(5, 5, gdi::rgb(255, 0, 0));
  MainWindowParams params;
  params.style = 0x00CF0000;
  params.width = 300;
  params.height = 200;
  qt::MainWindow* w = open(params);
  const QPoint origin = client()->mapTo(w, QPoint(0, 0));
  EXPECT_SOON(presented().pixel(origin + QPoint(5, 5)) == qRgb(255, 0, 0));
  // Drawing on the surface alone shows nothing new; the part has to be invalidated and then
  // pumped. The check after pump() does not wait, so pump() itself must bring the pixel to the
  // screen.
  surface.setPixel(6, 7, gdi::rgb(0, 0, 255));
  platform->invalidate(6, 7, 7, 8);
  platform->pump();
  EXPECT_EQ(presented().pixel(origin + QPoint(6, 7)), qRgb(0, 0, 255));
  EXPECT_EQ(presented().pixel(origin + QPoint(20, 20)), qRgb(255, 255, 255));
}

TEST_F(QtPlatformTest, WindowTakesTitleIconNameAndFrameFromItsParams) {
  MainWindowParams params;
  // The single byte 0xE9 must arrive as é, which is C3 A9 in UTF-8. A hex escape swallows every
  // hex digit after it, so a letter from a to f could not directly follow \xe9 in these literals.
  params.title = "Caf\xe9";
  params.appName = "DEMO1";
  params.icon.assign(32 * 32, 0xFFFF0000u);
  qt::MainWindow* w = open(params);
  EXPECT_EQ(w->windowTitle(), QString::fromUtf8("Caf\xc3\xa9"));
  EXPECT_EQ(QCoreApplication::applicationName(), "DEMO1");
  EXPECT_EQ(w->windowIcon().pixmap(32, 32).toImage().pixel(3, 3), qRgb(255, 0, 0));
  // WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX: fixed size, no maximize box.
  EXPECT_EQ(w->minimumSize(), w->maximumSize());
  EXPECT_TRUE(w->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
  EXPECT_FALSE(w->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
  platform->setTitle("Tavix - \xe9t\xe9");
  EXPECT_EQ(w->windowTitle(), QString::fromUtf8("Tavix - \xc3\xa9t\xc3\xa9"));
}

TEST_F(QtPlatformTest, ShowCommandsMinimizeMaximizeRestoreAndHide) {
  // A frame with a maximize box is maximized; one without (the default
  // frame) fills the work area itself, as the window manager would refuse.
  for (const uint32_t style : {0x00CF0000u, 0x00CA0000u}) {
    // The bit 0x00010000 is set in 0x00CF0000 and clear in 0x00CA0000, so the two rounds cover a
    // frame with a maximize box and one without.
    SCOPED_TRACE(style);
    MainWindowParams params;
    params.style = style;
    qt::MainWindow* w = open(params);
    const QRect normal = w->frameGeometry();
    const QRect workArea = w->screen()->availableGeometry();
    // If the window already filled the work area, the maximize and restore checks below would pass
    // without anything having happened.
    ASSERT_NE(normal, workArea);
    platform->showMainWindow(SW_SHOWMAXIMIZED);
    if (style & 0x00010000u) {
      EXPECT_SOON(w->isMaximized());
    }
    EXPECT_SOON(w->frameGeometry() == workArea);
    platform->showMainWindow(SW_RESTORE);
    EXPECT_SOON(!w->isMaximized() && w->frameGeometry() == normal);
    platform->showMainWindow(SW_SHOWMINNOACTIVE);
    EXPECT_SOON(w->isMinimized());
    platform->showMainWindow(SW_HIDE);
    EXPECT_FALSE(w->isVisible());
    platform->showMainWindow(SW_SHOW);
    EXPECT_TRUE(w->isVisible());
    // Gives the next style a fresh platform and window. The platform made after the last round is
    // the one the framework's own TearDown() destroys.
    TearDown();
    SetUp();
  }
}

TEST_F(QtPlatformTest, ClicksAndKeysReachTheProcedure) {
  open();
  QTest::mouseClick(client(), Qt::LeftButton, {}, QPoint(12, 34));
  QTest::mouseClick(client(), Qt::RightButton, {}, QPoint(1, 1));  // only the left button is an event
  QTest::keyClick(client(), Qt::Key_A);
  // Control turns the letter into its control code: A is 65, and 65 - 64 gives the "char 1"
  // expected below, after key-downs for Control (17) and A (65).
  QTest::keyClick(client(), Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(client(), Qt::Key_F1);
  QTest::keyClick(client(), Qt::Key_Tab);
  // Alt+X and F10 must leave no trace in the log, which ends with Tab's "key 9" and "char 9".
  QTest::keyClick(client(), Qt::Key_X, Qt::AltModifier);
  QTest::keyClick(client(), Qt::Key_F10);
  // Ctrl itself is a key-down first, as on Windows.
  EXPECT_EQ(procedure.log, (Log{"click 12,34", "key 65", "char 97", "key 17", "key 65", "char 1", "key 112",
                                "key 9", "char 9"}));
  EXPECT_TRUE(client()->hasFocus());  // Tab did not move the focus away
}

TEST_F(QtPlatformTest, ButtonsSendTheirIdAndNeverTakeTheFocus) {
  open();
  ASSERT_TRUE(platform->createButton(30001, "&Go", 10, 20, 80, 24));
  ASSERT_TRUE(platform->createButton(30002, "Stop", 100, 20, 80, 24));
  QPushButton* go = platform->mainWindow()->button(30001);
  ASSERT_NE(go, nullptr);
  EXPECT_EQ(go->text(), "&Go");
  EXPECT_EQ(go->geometry(), QRect(10, 20, 80, 24));
  EXPECT_EQ(go->focusPolicy(), Qt::NoFocus);
  QTest::mouseClick(go, Qt::LeftButton);
  QTest::mouseClick(platform->mainWindow()->button(30002), Qt::LeftButton);
  EXPECT_EQ(procedure.log, (Log{"command 30001", "command 30002"}));
  EXPECT_TRUE(client()->hasFocus());
  platform->destroyButton(30001);
  EXPECT_EQ(platform->mainWindow()->button(30001), nullptr);
  // The lookup by id forgets the button at once, but the widget itself may go only when events are
  // next processed, so its disappearance is awaited.
  EXPECT_SOON(client()->findChildren<QPushButton*>().size() == 1);
}

TEST_F(QtPlatformTest, MenuCommandsArriveAsCommands) {
  open();
  MenuItem about;
  about.id = 55555;
  about.text = "&About Tavix...";
  MenuItem pop;
  pop.kind = MenuItem::Kind::Popup;
  // This popup does not set rightJustified; the leading \b is what sends it to the right end,
  // where it sits in a second QMenuBar used as the corner widget.
  pop.text = "\b     ";
  pop.items = {about};
  ASSERT_TRUE(platform->setMenuBar({pop}));
  QMenuBar* bar = platform->mainWindow()->menuBar();
  auto* corner = qobject_cast<QMenuBar*>(bar->cornerWidget(Qt::TopRightCorner));
  ASSERT_NE(corner, nullptr);
  // Triggering the action directly avoids opening the popup, which would need real mouse or key
  // input.
  corner->actions()[0]->menu()->actions()[0]->trigger();
  EXPECT_EQ(procedure.log, (Log{"command 55555"}));
}

TEST_F(QtPlatformTest, ReplacingTheBarReplacesItsRightEndPopupToo) {
  open();
  // Builds one ordinary popup and one right-justified popup around the same item, so that both the
  // bar and its corner have something to replace.
  const auto barWithAbout = [](const std::string& text) {
    MenuItem about;
    about.id = 55555;
    about.text = text;
    MenuItem file, help;
    file.kind = help.kind = MenuItem::Kind::Popup;
    file.text = "&Paint";
    file.items = {about};
    help.text = "     ";
    help.rightJustified = true;
    help.items = {about};
    return MenuBar{file, help};
  };
  platform->setMenuBar(barWithAbout("&About Tavix..."));
  platform->setMenuBar(barWithAbout("&About Tavix Runtime..."));
  QMenuBar* bar = platform->mainWindow()->menuBar();
  auto* corner = qobject_cast<QMenuBar*>(bar->cornerWidget(Qt::TopRightCorner));
  ASSERT_NE(corner, nullptr);
  EXPECT_EQ(corner->actions()[0]->menu()->actions()[0]->text(), "&About Tavix Runtime...");
  // Nothing left over on the bar (a stray corner would cover its first title).
  EXPECT_EQ(bar->findChildren<QMenuBar*>(Qt::FindDirectChildrenOnly).size(), 1);
  EXPECT_SOON(corner->isVisible());
}

TEST_F(QtPlatformTest, InputDuringPumpIsDeliveredAfterTheCallInOrder) {
  open();
  bool breakSeen = false, breakSeenTwice = false;
  procedure.onCommandHook = [&](unsigned id) {
    // The hook also runs for command 30001, which the click below causes. Without this test each
    // such command would click the button again, without end.
    if (id != 1) return;
    // The user clicks, types and presses Ctrl+Break while statements run.
    QWidget* c = client();
    QCoreApplication::postEvent(c, new QMouseEvent(QEvent::MouseButtonPress, QPointF(3, 4), c->mapToGlobal(QPointF(3, 4)),
                                                   Qt::LeftButton, Qt::LeftButton, {}));
    QCoreApplication::postEvent(c, new QKeyEvent(QEvent::KeyPress, Qt::Key_B, {}, "b"));
    QCoreApplication::postEvent(c, new QKeyEvent(QEvent::KeyPress, Qt::Key_Pause, Qt::ControlModifier));
    // click() emits at once, while the three posted events wait in Qt's queue until pump(). The
    // button's command is therefore queued first and comes before "click 3,4" in the log, though
    // all of them wait until command 1 has returned.
    platform->mainWindow()->button(30001)->click();
    platform->pump();
    procedure.log.push_back("pumped");
    breakSeen = platform->breakPressed();
    // Asking clears the state, so one Ctrl+Break is reported once. The key never shows up in the
    // log as a key-down.
    breakSeenTwice = platform->breakPressed();
  };
  ASSERT_TRUE(platform->createButton(30001, "B", 0, 0, 10, 10));
  // Delivery happens inside post(): the log is compared straight afterwards without running an
  // event loop, and must already hold everything queued meanwhile.
  platform->input().post({qt::Input::Kind::Command, 1});
  EXPECT_EQ(procedure.log, (Log{"command 1", "pumped", "command 30001", "click 3,4", "key 66", "char 98"}));
  EXPECT_TRUE(breakSeen);
  EXPECT_FALSE(breakSeenTwice);
}

TEST_F(QtPlatformTest, TimerTicksReachTheProcedure) {
  open();
  procedure.recordTimer = true;
  platform->startTimer(1);
  EXPECT_SOON(procedure.log.size() >= 3);
  EXPECT_EQ(procedure.log[0], "timer");
}

TEST_F(QtPlatformTest, ClosingTheWindowDestroysItAndEndsRun) {
  qt::MainWindow* w = open();
  // The zero timer fires only once run() is processing events, so the close happens inside the
  // loop it should end.
  QTimer::singleShot(0, w, [w] { w->close(); });
  EXPECT_EQ(platform->run(), 0);
  EXPECT_EQ(procedure.log, (Log{"destroy"}));
  EXPECT_EQ(platform->run(), 0);  // nothing left to wait for
}

TEST_F(QtPlatformTest, DestroyFromInsideTheProcedureEndsRun) {
  open();
  // The window is destroyed while its own procedure is still handling command 9, so the platform
  // must survive returning from that call.
  procedure.onCommandHook = [&](unsigned) { platform->destroyMainWindow(); };
  QTimer::singleShot(0, [&] { platform->input().post({qt::Input::Kind::Command, 9}); });
  EXPECT_EQ(platform->run(), 0);
  EXPECT_EQ(procedure.log, (Log{"command 9", "destroy"}));
}

TEST_F(QtPlatformTest, ModalBoxKeepsInputAwayFromTheProcedure) {
  open();
  procedure.recordTimer = true;
  platform->startTimer(1);
  EXPECT_SOON(!procedure.log.empty());
  // Starts as true so that the check below fails if the action never ran.
  bool focusDuringBox = true;
  size_t logDuringBox = 0;
  procedure.log.clear();
  // Has to be set up before messageBox(), which returns only after the box is closed; the action
  // runs inside the box's loop and ends it with Return.
  tavix_test::whenModal([&](QWidget* box) {
    QTest::qWait(50);  // ticks come and wait
    logDuringBox = procedure.log.size();
    focusDuringBox = platform->mainWindowHasFocus();
    QTest::keyClick(box, Qt::Key_Return);
  });
  platform->messageBox("wait", "c", MB_OK, true);
  EXPECT_EQ(logDuringBox, 0u);
  EXPECT_FALSE(focusDuringBox);
  EXPECT_SOON(!procedure.log.empty());
}

TEST_F(QtPlatformTest, FocusFollowsTheMainWindow) {
  open();
  EXPECT_SOON(platform->mainWindowHasFocus());
}

TEST_F(QtPlatformTest, OffscreenClipboardIsTheClipboardFile) {
  QTemporaryDir dir;
  const QString file = dir.filePath("clipboard");
  // Set after the platform was built, so the variable must be looked up when the clipboard is
  // used. The file does not exist yet, which reads as no text rather than empty text.
  qputenv("TAVIX_CLIPBOARD", file.toLocal8Bit());
  EXPECT_EQ(platform->clipboardText(), std::nullopt);
  EXPECT_TRUE(platform->setClipboardText("caf\xe9"));
  std::ifstream in(file.toStdString(), std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "caf\xe9");
  EXPECT_EQ(platform->clipboardText(), std::optional<std::string>("caf\xe9"));
  qunsetenv("TAVIX_CLIPBOARD");
}

TEST_F(QtPlatformTest, ScreenCapsAndClock) {
  const ScreenCaps caps = platform->screenCaps();
  const QScreen* screen = QGuiApplication::primaryScreen();
  EXPECT_EQ(caps.horzRes, screen->size().width());
  EXPECT_EQ(caps.vertRes, screen->size().height());
  EXPECT_EQ(caps.planes, 1);
  // Up to 8 bits the count is two to the depth, so 8 gives 256; deeper screens report -1.
  EXPECT_EQ(caps.numColors, screen->depth() > 8 ? -1 : 1 << screen->depth());
  const uint32_t start = platform->tickCount();
  QTest::qWait(20);
  // Unsigned subtraction stays right when the counter wraps: from 0xFFFFFFF0 to 8 is 24. The bound
  // of 15 for a 20 ms wait allows for a coarse clock.
  EXPECT_GE(static_cast<uint32_t>(platform->tickCount() - start), 15u);
}

TEST_F(QtPlatformTest, StartProgramWithoutDisplayStartsOrFails) {
  // The result is a number, not a flag: 33 for a program that started, 2 for a path that does not
  // exist.
  EXPECT_EQ(platform->startProgram("true", "/bin/true", {}), 33);
  EXPECT_EQ(platform->startProgram("nonexistent", "/nonexistent/program", {}), 2);
}

}  // namespace
}  // namespace platform
