// The window set on the offscreen platform: slots, the "&Window" menu,
// colours, settings on close, cascade, closing everything, help.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QMenu>
#include <QTest>

#include <signal.h>

#include <sstream>

#include "iconeditor/app/window_set.h"
#include "iconeditor/edit/edit_window.h"
#include "iconeditor/model/commands.h"
#include "iconeditor/preview/preview_window.h"
#include "tests/iconeditor_frame/frame_test_support.h"
#include "tests/platform_qt/qt_test_support.h"
#include "tests/support/wait_until.h"

namespace icon::frame_test {
namespace {

using namespace frame;
using namespace app;

// Drives the window set through menu commands and checks which slots, menu items, places, settings
// and processes result. Windows().previews holds the window pointers and slotTable the matching
// names; a closed window leaves a null pointer and its slot is given out again. Closing is
// finished only after settle(), so the tests call it before they look at the pointers or at
// quitCalls. openMenu sends the popup's aboutToShow signal without showing it, which is enough to
// bring the window list up to date; without it the tests would see the state of the last opening.
void openMenu(TopWindow& w, int popup) { w.menu().popup(popup)->aboutToShow(); }

class RavelleWindowSetTest : public FrameTest {};

TEST_F(RavelleWindowSetTest, FourPreviewWindowsAtMostAndTheWindowList) {
  for (int i = 0; i < 4; ++i) ASSERT_TRUE(OpenPreviewWindow(true)) << i;
  EXPECT_FALSE(OpenPreviewWindow(true)) << "a fifth has no slot";
  PreviewWindow* second = Windows().previews[1];
  EXPECT_EQ(second->windowTitle(), "Ravelle - [Scratch]");
  // Names count from 1 while slots count from 0, so slot 1 is 'Scratch.2'.
  EXPECT_EQ(Windows().slotTable[1].displayFile, "'Scratch.2'");

  // Written straight into the table, with no file behind it: the menu takes its text from the slot
  // table when it opens.
  Windows().slotTable[2].displayDirectory = "/icons/";
  Windows().slotTable[2].displayFile = "a.rvl";
  openMenu(*second, kWindowPopup);
  EXPECT_FALSE(second->menuItem(CmdNewPreview)->isEnabled()) << "grayed while all four slots are used";
  EXPECT_EQ(second->menuItem(CmdFirstWindowItem + 0)->text(), "&1: [Scratch]");
  // The number shown is the slot plus one, followed by directory and file joined as they stand:
  // slot 2 gives `&3: /icons/a.rvl`.
  EXPECT_EQ(second->menuItem(CmdFirstWindowItem + 2)->text(), "&3: /icons/a.rvl");
  EXPECT_FALSE(second->menuItem(CmdFirstWindowItem + 1)->isEnabled()) << "its own line is grayed";
  EXPECT_TRUE(second->menuItem(CmdFirstWindowItem + 3)->isEnabled());

  // `second` must not be used after this; from here on the windows are reached through Windows()
  // again.
  second->requestClose();
  settle();
  EXPECT_EQ(Windows().previews[1], nullptr);
  openMenu(*Windows().previews[0], kWindowPopup);
  EXPECT_TRUE(Windows().previews[0]->menuItem(CmdNewPreview)->isEnabled());
  // menuItem returns null for a command without an item, so a closed window's line is really gone
  // and not just grayed.
  EXPECT_EQ(Windows().previews[0]->menuItem(CmdFirstWindowItem + 1), nullptr) << "the list is rebuilt";
  // Slots 0, 2 and 3 are still in use, so the new window can only land in slot 1.
  Windows().previews[0]->command(CmdNewPreview);
  ASSERT_NE(Windows().previews[1], nullptr) << "the freed slot is used again";
}

TEST_F(RavelleWindowSetTest, BackgroundItemsCheckTheChosenColour) {
  ASSERT_TRUE(OpenPreviewWindow(true));
  PreviewWindow* w = Windows().previews[0];
  EXPECT_EQ(w->backgroundIndex(), 15);
  EXPECT_TRUE(w->menuItem(CmdFirstBackground + 15)->isChecked());
  w->menuItem(CmdFirstBackground + 4)->trigger();
  EXPECT_EQ(w->backgroundIndex(), 4);
  EXPECT_EQ(w->backgroundColor(), QColor(255, 0, 0));
  for (int i = 0; i < 16; ++i) EXPECT_EQ(w->menuItem(CmdFirstBackground + i)->isChecked(), i == 4) << i;
  // A checkable QAction outside an exclusive group toggles each time it is triggered, so a second
  // choice would clear the mark if nothing set it again.
  w->menuItem(CmdFirstBackground + 4)->trigger();
  EXPECT_TRUE(w->menuItem(CmdFirstBackground + 4)->isChecked()) << "choosing it again keeps the mark";
}

TEST_F(RavelleWindowSetTest, SettingsAreWrittenOnlyWhenSomethingChanged) {
  ASSERT_TRUE(OpenPreviewWindow(true));
  ASSERT_TRUE(OpenPreviewWindow(true));
  Windows().previews[0]->showMaximized();
  // Lets the change to the maximized state arrive before the window goes, or the check below would
  // prove nothing about it.
  QCoreApplication::processEvents();
  Windows().previews[0]->destroyWindow();
  EXPECT_FALSE(settingsExist()) << "an untouched window leaves the file alone, maximized or not";

  PreviewWindow* w = Windows().previews[1];
  w->move(333, 222);
  w->command(CmdFirstBackground + 9);
  w->destroyWindow();
  // Each key ends in the slot number, here 1. Only the place and the colour were changed, and no
  // size is written, nor anything for slot 0.
  EXPECT_EQ(settingsText(), "[RAVELLE]\nXP1=333\nYP1=222\nBG1=9\n");

  // Both slots are free by now: the first call takes slot 0 and the second slot 1, the one with
  // saved settings.
  ASSERT_TRUE(OpenPreviewWindow(true));
  ASSERT_TRUE(OpenPreviewWindow(true));
  EXPECT_EQ(Windows().previews[1]->pos(), QPoint(333, 222)) << "read back when the slot opens again";
  EXPECT_EQ(Windows().previews[1]->backgroundIndex(), 9);
  Windows().previews[1]->destroyWindow();
  // Values that were only read back do not count as changes, so the text stays the same.
  EXPECT_EQ(settingsText(), "[RAVELLE]\nXP1=333\nYP1=222\nBG1=9\n");
}

TEST_F(RavelleWindowSetTest, CascadeLeavesTheWindowItCameFromLast) {
  ASSERT_TRUE(OpenEditWindow(true));
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(OpenPreviewWindow(true));
  Windows().previews[1]->command(CmdCascade);
  ScreenMetrics m = CurrentScreenMetrics();
  // Each window of the cascade is moved right and down by a title bar and a frame, which leaves
  // the title of the one below visible.
  int a = m.captionHeight + m.frameHeight;
  // A tenth of the screen's height, cut to whole pixels, gives the start in both directions: a
  // height of 768 gives 76.
  int e = static_cast<int>(m.height * 0.1);
  EXPECT_EQ(WindowAt(kEditWindow)->pos(), QPoint(e, e));
  EXPECT_EQ(WindowAt(kEditWindow)->size(), QSize(350, 395));
  EXPECT_EQ(WindowAt(0)->pos(), QPoint(e + a, e + a));
  EXPECT_EQ(WindowAt(2)->pos(), QPoint(e + 2 * a, e + 2 * a));
  // The command came from slot 1, so that window is passed over in the slot order and placed last:
  // Edit, 0, 2, 1.
  EXPECT_EQ(WindowAt(1)->pos(), QPoint(e + 3 * a, e + 3 * a));

  // From the Edit window, the last Preview window ends on top (with the
  // keyboard: RavelleOnDesktop.CascadeFromTheEditWindow...).
  Windows().edit->command(CmdCascade);
  // Now no Preview window is held back, so the order is Edit, 0, 1, 2 and slot 2 gets the third
  // step.
  EXPECT_EQ(WindowAt(2)->pos(), QPoint(e + 3 * a, e + 3 * a));

  // Tile puts a Preview window back to the default place and size of its slot, undoing the
  // cascade.
  Windows().previews[1]->command(CmdTile);
  Place p = PreviewDefaultPlace(2, CurrentScreenMetrics());
  EXPECT_EQ(WindowAt(2)->pos(), QPoint(p.x, p.y));
  EXPECT_EQ(WindowAt(2)->size(), QSize(p.width, p.height));
}

TEST_F(RavelleWindowSetTest, LastWindowAndClosingEverything) {
  ASSERT_TRUE(OpenEditWindow(true));
  // The Edit window and the Preview windows are counted together: it is last only until a Preview
  // window opens.
  EXPECT_TRUE(IsLastWindow(Windows().edit));
  ASSERT_TRUE(OpenPreviewWindow(true));
  EXPECT_FALSE(IsLastWindow(Windows().edit));
  EXPECT_FALSE(IsLastWindow(Windows().previews[0]));

  Windows().edit->requestClose();  // not the last: only it goes
  settle();
  EXPECT_EQ(Windows().edit, nullptr);
  EXPECT_EQ(quitCalls, 0);
  EXPECT_TRUE(IsLastWindow(Windows().previews[0]));
  Windows().previews[0]->command(CmdEditWindow);
  ASSERT_NE(Windows().edit, nullptr) << "Edit Window makes it again";

  ASSERT_TRUE(OpenPreviewWindow(true));
  Windows().previews[1]->command(CmdExit);
  settle();
  // Three windows close on this one Exit, yet the program is asked to quit just once.
  EXPECT_EQ(quitCalls, 1);
  EXPECT_EQ(Windows().edit, nullptr);
  for (PreviewWindow* p : Windows().previews) EXPECT_EQ(p, nullptr);
}

TEST_F(RavelleWindowSetTest, ClosingTheLastWindowEndsTheProgram) {
  ASSERT_TRUE(OpenPreviewWindow(true));
  // Goes through QWidget::close() where other tests use requestClose() or Exit; this way too has
  // to end the program.
  Windows().previews[0]->close();
  settle();
  EXPECT_EQ(quitCalls, 1);
  EXPECT_EQ(Windows().previews[0], nullptr);
}

TEST_F(RavelleWindowSetTest, HelpWithoutAViewerSaysSo) {
  // A path in the scratch directory where nothing was written, so starting the viewer fails on
  // every machine.
  env.set("RAVELLE_HELP_VIEWER", dir / "no-such-viewer");
  ASSERT_TRUE(OpenPreviewWindow(true));
  ASSERT_TRUE(OpenPreviewWindow(true));
  answerBoxes();
  Windows().previews[1]->command(CmdHelp);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].caption, "Help");
  EXPECT_EQ(boxes[0].text, "Help is not available: the help viewer " + (dir / "no-such-viewer") +
                               " named by RAVELLE_HELP_VIEWER cannot be started.");
}

// The viewers' process ids, from the log the viewer script writes.
std::vector<pid_t> viewerPids(const std::string& log) {
  std::vector<pid_t> pids;
  std::istringstream lines(log);
  // A line holds the process id, a blank and the arguments: `4711 winhelp.hlp` gives 4711.
  // std::stoi throws on a line that does not start with a number.
  for (std::string line; std::getline(lines, line);) pids.push_back(std::stoi(line.substr(0, line.find(' '))));
  return pids;
}

bool gone(pid_t pid) {
  // Signal 0 is not delivered; it only asks whether the process exists. A process that has ended
  // still exists until its parent has collected it, so this waits up to five seconds and keeps the
  // event loop running meanwhile.
  return QTest::qWaitFor([pid] { return ::kill(pid, 0) != 0; }, 5000);
}

TEST_F(RavelleWindowSetTest, HelpStartsTheViewerWhichEndsWithItsWindowButNotWithTheProgram) {
  // The script logs its own process id, `$$`, with its arguments. `exec` makes sleep take over
  // that same id, so a signal to the logged id reaches the process that is really running; a child
  // sleep would survive its shell. The log is appended to, so each start adds one line.
  std::string viewer = dir.write("viewer", "#!/bin/sh\necho \"$$ $@\" >> " + (dir / "viewer.log") + "\nexec sleep 30\n",
                                 0755);
  env.set("RAVELLE_HELP_VIEWER", viewer);
  ASSERT_TRUE(OpenPreviewWindow(true));
  ASSERT_TRUE(OpenPreviewWindow(true));
  Windows().previews[0]->command(CmdHelp);
  Windows().previews[0]->command(CmdUsingHelp);
  // The two viewers run at once, so their lines come in either order.
  std::string index = (QCoreApplication::applicationDirPath() + "/ravelle.hlp").toStdString();
  auto logged = [&](size_t lines) { return viewerPids(dir.read("viewer.log")).size() == lines; };
  ASSERT_TRUE(tavix_test::waitUntil([&] { return logged(2); }, 15000)) << dir.read("viewer.log");
  // A copy with exactly two lines, so that the loop below looks only at the viewers of this
  // window.
  std::string log = dir.read("viewer.log");
  // The blank in front and the line end behind make the whole path one argument, and the last one.
  EXPECT_NE(log.find(" " + index + "\n"), std::string::npos) << log;
  EXPECT_NE(log.find(" winhelp.hlp\n"), std::string::npos) << log;
  Windows().previews[0]->destroyWindow();
  for (pid_t pid : viewerPids(log)) EXPECT_TRUE(gone(pid)) << "the window's help ends with it";

  // Exit leaves the viewer running: it is a program of its own.
  Windows().previews[1]->command(CmdHelp);
  ASSERT_TRUE(tavix_test::waitUntil([&] { return logged(3); }, 15000)) << dir.read("viewer.log");
  // The third line was appended last, so back() is the viewer started by the other window.
  pid_t last = viewerPids(dir.read("viewer.log")).back();
  Windows().previews[1]->command(CmdExit);
  settle();
  EXPECT_EQ(quitCalls, 1);
  // Gives the viewer time to die if Exit had ended it; checked at once, it could still be there by
  // chance.
  QTest::qWait(200);
  EXPECT_EQ(::kill(last, 0), 0) << "still running after the editor's end";
  ::kill(last, SIGTERM);
  // The test stops the viewer itself rather than leaving it to sleep on after the run.
  EXPECT_TRUE(gone(last));
}

}  // namespace
}  // namespace icon::frame_test

namespace icon::frame_test {
namespace {

TEST_F(RavelleWindowSetTest, AboutBox) {
  ASSERT_TRUE(OpenPreviewWindow(true));
  QStringList shown;
  QString title;
  // Has to be set up before the command: the box is modal, so command() returns only once this
  // handler has pressed OK.
  tavix_test::whenModal([&](QWidget* box) {
    title = box->windowTitle();
    // Labels without text are left out, so the list holds just the lines a user can read.
    for (QLabel* l : box->findChildren<QLabel*>())
      if (!l->text().isEmpty()) shown << l->text();
    for (QPushButton* b : box->findChildren<QPushButton*>())
      if (b->text() == "OK") b->click();
  });
  Windows().previews[0]->command(CmdAbout);
  EXPECT_EQ(title, "About Ravelle");
  EXPECT_EQ(shown, (QStringList{"RAVELLE", "Version 1.2D"}));
}

}  // namespace
}  // namespace icon::frame_test

namespace icon::frame_test {
namespace {

// A window of the frame that writes down the commands it is left with.
class RecordingWindow : public frame::TopWindow {
 public:
  // Takes the Edit window's kind, menu and setting keys but is made directly, so it never enters
  // Windows().
  RecordingWindow()
      : TopWindow(frame::WindowKind::Edit, -1, frame::MenuE(), frame::SettingKeys::edit(), {10, 10, 300, 300, 15},
                  app::FrameHost()) {}
  std::vector<int> commands;

 protected:
  // Receives only what the frame does not handle itself; Help, for one, does not arrive here.
  void onCommand(int id, long) override { commands.push_back(id); }
};

TEST_F(RavelleWindowSetTest, AcceleratorsFollowTheirMenuItems) {
  env.set("RAVELLE_HELP_VIEWER", dir / "no-such-viewer");
  RecordingWindow w;
  w.show();
  w.activateWindow();
  // Shortcuts work only in the active window, so keys sent before this point could be lost.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
  QTest::keyClick(&w, Qt::Key_Backspace, Qt::AltModifier);
  EXPECT_TRUE(w.commands.empty()) << "Undo is grayed, so its key does nothing";
  // The key goes through the menu item's action, so enabling the item is all that is needed to
  // bring the key to life.
  w.setMenuItemEnabled(CmdUndo, true);
  QTest::keyClick(&w, Qt::Key_Backspace, Qt::AltModifier);
  EXPECT_EQ(w.commands, std::vector<int>{CmdUndo});
  answerBoxes();
  QTest::keyClick(&w, Qt::Key_F1);
  ASSERT_EQ(boxes.size(), 1u) << "F1 is Help";
  EXPECT_EQ(boxes[0].caption, "Help");
  w.menuItem(CmdClear)->trigger();
  // The list has Undo and Clear but not Help, although F1 was pressed between them: the frame
  // dealt with it.
  EXPECT_EQ(w.commands, (std::vector<int>{CmdUndo, CmdClear})) << "other commands go to the window";
}

}  // namespace
}  // namespace icon::frame_test
