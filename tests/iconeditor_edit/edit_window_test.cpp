// The Edit window in the editor's frame, on the offscreen platform: its menu
// states, the accelerator of Undo, the save question on close, the boxes of
// its file commands and an icon taken from a Preview window.
#include <gtest/gtest.h>

#include <QMenu>
#include <filesystem>
#include <QTest>

#include "iconeditor/app/window_set.h"
#include "iconeditor/edit/edit_window.h"
#include "iconeditor/install/install_entry.h"
#include "iconeditor/model/commands.h"
#include "iconeditor/model/library.h"
#include "iconeditor/model/palettes.h"
#include "iconeditor/preview/preview_window.h"
#include "tests/iconeditor/fixtures/icon_fixtures.h"
#include "tests/iconeditor_frame/frame_test_support.h"

namespace icon::frame_test {
namespace {

using namespace frame;
using namespace app;
namespace fx = icon::fixtures;

class EditWindowTest : public FrameTest {
 protected:
  EditWindow& open() {
    // EXPECT, because gtest's ASSERT macros return without a value and cannot be used in a
    // function that returns one.
    EXPECT_TRUE(OpenEditWindow(true));
    EditWindow* w = Windows().edit;
    w->activateWindow();
    // Qt runs a menu shortcut only in the active window, so the Alt+Backspace tests need the
    // window to be active before any key is sent.
    QApplication::setActiveWindow(w);
    (void)QTest::qWaitForWindowActive(w);
    return *w;
  }
  // The point of icon pixel (x, y) on the window's client area.
  static QPoint cell(EditWindow& w, int x, int y) {
    const edit::EditLayout& l = w.canvas().editor().layout();
    // The middle of a cell, taken from the current layout. With the grid at 16 and cells of 7,
    // pixel 4 is at 16 + 28 + 3 = 47.
    return {l.grid.left + x * l.cellSize + l.cellSize / 2, l.grid.top + y * l.cellSize + l.cellSize / 2};
  }
  static bool enabled(EditWindow& w, int command) {
    // The menu items take their states when a popup is about to open. The signal is sent by hand,
    // since without it an item could still show the state of an earlier moment.
    for (int popup = 0; popup < 2; ++popup) w.menu().popup(popup)->aboutToShow();
    return w.menuItem(command)->isEnabled();
  }
  fx::TempDir files;
};

TEST_F(EditWindowTest, MenuStatesFollowTheIconAndAltBackspaceUndoesOnce) {
  EditWindow& w = open();
  EXPECT_EQ(w.windowTitle(), "Ravelle - [Untitled]");
  for (int command : {CmdSave, CmdRevert, CmdInstall, CmdUndo}) EXPECT_FALSE(enabled(w, command)) << command;

  QTest::mouseClick(&w.canvas(), Qt::LeftButton, {}, cell(w, 4, 4));
  EXPECT_EQ(w.workingImage().drawIndexAt(4, 4), 8);
  EXPECT_TRUE(enabled(w, CmdSave));
  EXPECT_TRUE(enabled(w, CmdRevert));
  EXPECT_FALSE(enabled(w, CmdInstall)) << "untitled";
  // Read without opening the menu: a disabled item's shortcut does not run, so Undo must be
  // enabled as soon as something is drawn.
  EXPECT_TRUE(w.menuItem(CmdUndo)->isEnabled()) << "enabled at once, for its key";

  QTest::keyClick(&w.canvas(), Qt::Key_Backspace, Qt::AltModifier);
  EXPECT_EQ(w.workingImage(), IconImage());
  EXPECT_FALSE(w.menuItem(CmdUndo)->isEnabled());
  QTest::mouseClick(&w.canvas(), Qt::LeftButton, {}, cell(w, 6, 6));
  QTest::keyClick(&w.canvas(), Qt::Key_Backspace, Qt::AltModifier);
  // If Undo swapped the two images, this second key would bring back the pixel at (6, 6). It must
  // do nothing.
  QTest::keyClick(&w.canvas(), Qt::Key_Backspace, Qt::AltModifier);
  EXPECT_EQ(w.workingImage(), IconImage()) << "one level: the second Undo is grayed";
}

TEST_F(EditWindowTest, AFlippedIconAsksBeforeTheWindowCloses) {
  ASSERT_TRUE(OpenPreviewWindow(true));  // so closing the Edit window does not end the program
  EditWindow& w = open();
  // Loading alone does not count as a change; the flip on the next line is what makes closing ask.
  w.canvas().editor().document().load(fx::imageOf(fx::sampleIcon(2), DefaultColorTable));
  w.command(CmdHorizFlip);
  answerBoxes(QMessageBox::Cancel);
  w.requestClose();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].caption, "Ravelle");
  EXPECT_EQ(boxes[0].text, "Save edit changes to [Untitled] ?");
  EXPECT_EQ(Windows().edit, &w) << "Cancel keeps the window";

  // No lets the window close without saving, and the window set must then forget it.
  answerBoxes(QMessageBox::No);
  w.requestClose();
  settle();
  EXPECT_EQ(Windows().edit, nullptr);
}

TEST_F(EditWindowTest, RefusalsShowTheirBoxes) {
  EditWindow& w = open();
  fx::writeFile(files.file("prog.exe"), fx::NeBuilder().build());
  answerBoxes();
  EXPECT_FALSE(w.files().openFile(files.path(), "prog.exe"));
  // The refused file left the window untitled, so Install is refused as well. Each refusal adds
  // one box, in the order of the calls.
  w.command(CmdInstall);
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[0].caption, "Open");
  EXPECT_EQ(boxes[0].text, "Use a Preview window to open multi-icon files.");
  EXPECT_EQ(boxes[1].caption, "Install");
  EXPECT_EQ(boxes[1].text, "Edited or untitled icon!\nMust be saved to a file before it can be installed.");
}

TEST_F(EditWindowTest, CaptureRefusedByTheSaveQuestionReleasesItsButton) {
  ASSERT_TRUE(OpenPreviewWindow(true));
  EditWindow& w = open();
  // Clearing counts as a change even though the icon was all screen already, so the capture has to
  // ask first.
  w.command(CmdClear);
  answerBoxes(QMessageBox::Cancel);
  // The capture button is the last tool and measures 40 x 30, so this point is its centre. After
  // Cancel the button must come up again and the editor must not be left in capture mode.
  QTest::mouseClick(w.canvas().toolButton(CmdLastTool), Qt::LeftButton, {}, QPoint(20, 15));
  EXPECT_EQ(boxes.size(), 1u);
  EXPECT_FALSE(w.canvas().editor().capturing());
  EXPECT_FALSE(w.canvas().toolButton(CmdLastTool)->shownDown());
  EXPECT_TRUE(w.canvas().editor().document().dirty()) << "nothing else changes";
}

TEST_F(EditWindowTest, AnIconFromAPreviewWindowIsLinkedToItAndTitledByItsLibrary) {
  ASSERT_TRUE(OpenPreviewWindow(true));
  fx::writeFile(files.file("set.rvl"), fx::rvlFile({{"one", 0, fx::sampleIcon(1)}, {"two", 0, fx::sampleIcon(6)}}));
  PreviewSlot& slot = Windows().slotTable[0];
  slot.kind = SourceKind::Library;
  slot.displayDirectory = slot.sourceDirectory = files.path();
  slot.displayFile = slot.sourceFile = "set.rvl";
  EditWindow& w = open();
  // The slot must name its file before this call and have its entries before one is selected.
  ASSERT_TRUE(ReadLibrary(w.workspace(), Windows().slotTable, 0, SourceKind::Library));
  slot.selected = 1;
  w.command(CmdLoadFromPreview, 0);
  EXPECT_EQ(w.workingImage(), fx::imageOf(fx::sampleIcon(6), DefaultColorTable));
  ASSERT_TRUE(w.previewLink().has_value());
  EXPECT_EQ(w.previewLink()->index, 1);
  EXPECT_EQ(w.windowTitle().toStdString().substr(0, 10), "Ravelle - ");
  // The title also holds the temporary directory, which differs from run to run, so only its start
  // and the library and icon names are checked.
  EXPECT_NE(w.windowTitle().toStdString().find("set.rvl:two"), std::string::npos);
  // A freshly loaded icon has no changes to save, but it does have a file and a record to install
  // from.
  EXPECT_FALSE(enabled(w, CmdSave));
  EXPECT_TRUE(enabled(w, CmdInstall));
}

TEST_F(EditWindowTest, TheBackgroundMenuColoursThePreviewBox) {
  EditWindow& w = open();
  // The command's offset from the first background is the index into DrawPalette, here 4.
  w.command(CmdFirstBackground + 4);
  const gdi::Rect& box = w.canvas().editor().layout().preview;
  EXPECT_EQ(w.canvas().editor().surface().pixel(box.left + 20, box.top + 20), DrawPalette[4])
      << "the icon is all screen";
}

TEST_F(EditWindowTest, InstallGivesTheChosenLauncherTheSavedIcon) {
  // Install writes under the user's data directory. Pointing it at a test folder first keeps the
  // launchers of whoever runs the test untouched.
  env.set("XDG_DATA_HOME", dir.dir("data"));
  EditWindow& w = open();
  fx::writeFile(files.file("face.ico"), fx::icoFile({fx::icoImage(fx::sampleIcon(4), DefaultColorTable)}));
  ASSERT_TRUE(w.files().openFile(files.path(), "face.ico"));
  const std::string launcher = files.file("ed.desktop");
  // The entry has no Icon line, so one found later in the copy was put there by the install.
  const std::string entry = "[Desktop Entry]\nName=Ed\n";
  fx::writeFile(launcher, fx::Bytes(entry.begin(), entry.end()));
  // Stands in for the dialog that picks a launcher. It holds references to locals of this test, so
  // it is taken out again right after the command.
  SetLauncherChooser([&](QWidget*, const install::LauncherPlaces&) { return std::optional<std::string>(launcher); });
  answerBoxes(QMessageBox::Ok);
  w.command(CmdInstall);
  SetLauncherChooser(nullptr);
  ASSERT_FALSE(boxes.empty());
  EXPECT_EQ(boxes[0].caption, "Install");
  EXPECT_NE(boxes[0].text.find("face.ico"), std::string::npos) << boxes[0].text;
  // Planned from the same places and launcher as the command used, which gives the paths to look
  // at without spelling them out here.
  const install::InstallPlan plan = install::PlanInstall(install::LauncherPlaces::current(), launcher);
  EXPECT_TRUE(std::filesystem::exists(plan.pngPath));
  const fx::Bytes copy = fx::readFile(plan.userCopy);
  EXPECT_NE(std::string(copy.begin(), copy.end()).find("Icon=" + plan.iconName), std::string::npos);
}

}  // namespace
}  // namespace icon::frame_test
