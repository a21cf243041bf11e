// Preview windows on the offscreen platform, on real files: the grid's keys
// and scroll bar, a drag with its cursors, renaming through the dialog, the
// scratch question, archives through the real archivers, the freeze while
// one runs, Install, the Edit window's link. What the controller decides
// alone is tested without Qt in preview_controller_test.cpp.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>

#include <filesystem>

#include "iconeditor/app/window_set.h"
#include "iconeditor/dialogs/dialog_templates.h"
#include "iconeditor/edit/edit_window.h"
#include "iconeditor/install/install_entry.h"
#include "iconeditor/model/commands.h"
#include "iconeditor/model/host_path.h"
#include "iconeditor/model/library_record.h"
#include "iconeditor/model/temporary_directory.h"
#include "iconeditor/preview/beep.h"
#include "iconeditor/preview/drag_cursors.h"
#include "iconeditor/preview/icon_grid_view.h"
#include "iconeditor/preview/preview_window.h"
#include "iconeditor/zip/archive_jobs.h"
#include "tests/iconeditor/fixtures/icon_fixtures.h"
#include "tests/iconeditor_frame/frame_test_support.h"
#include "tests/iconeditor_preview/zip_fixture.h"
#include "tests/platform_qt/qt_test_support.h"

namespace icon::frame_test {
namespace {

using namespace frame;
using namespace app;
using namespace fixtures;
namespace fs = std::filesystem;

std::string bytes(const Bytes& b) { return std::string(b.begin(), b.end()); }
std::string ico(int seed) { return bytes(icoFile({icoImage(sampleIcon(seed), DefaultColorTable)})); }

// Windows are reached by their slot, counted from 0. show fills a slot's source fields directly
// instead of going through a file dialog. For an archive it returns while the extraction still
// runs, so a test has to call waitForArchiver before it looks at the entries.
class PreviewWindowTest : public FrameTest {
 protected:
  PreviewWindowTest() {
    answerBoxes();
  }
  // The chooser set by the Install test refers to that test's locals, so it is taken out before
  // the next test, as is an archiver left running.
  ~PreviewWindowTest() override {
    zip::AbandonArchiver();
    SetLauncherChooser(nullptr);
  }

  // Opens windows until the wanted slot is filled, so other free slots may fill on the way. A slot
  // already in use returns the window it has.
  PreviewWindow* open(int slot) {
    while (!Windows().previews[static_cast<size_t>(slot)]) EXPECT_TRUE(OpenPreviewWindow(true));
    return Windows().previews[static_cast<size_t>(slot)];
  }
  // Shows a folder, library or archive of the scratch directory in a window.
  PreviewWindow* show(int slot, const std::string& folder, const std::string& file, SourceKind kind) {
    PreviewWindow* w = open(slot);
    PreviewSlot& s = w->data();
    s.kind = kind;
    s.displayDirectory = s.sourceDirectory = dir.dir(folder) + "/";
    s.displayFile = s.sourceFile = file;
    w->command(CmdRefresh, kRefreshFromArchive);
    return w;
  }
  std::vector<std::string> names(PreviewWindow* w) {
    std::vector<std::string> out;
    for (const auto& e : w->data().entries) out.push_back(e.name);
    return out;
  }
  // Seeds count from 0 in the order given, so for a.ico and b.ico the second file holds
  // sampleIcon(1).
  void icoFiles(const std::string& folder, std::vector<std::string> files) {
    int seed = 0;
    for (const auto& f : files) dir.write(folder + "/" + f, ico(seed++));
  }
  void waitForArchiver() {
    ASSERT_TRUE(QTest::qWaitFor([] { return zip::ZipBusy() == 0; }, 10000));
    QCoreApplication::processEvents();  // the refresh a write posts
  }
  // The selected icon of the window in `fromSlot` dropped at a point of `to`.
  void drop(PreviewWindow* to, int fromSlot, QPoint at, bool copy) {
    to->controller().dropIcon(Windows().previews[static_cast<size_t>(fromSlot)]->controller(), {at.x(), at.y()},
                              copy);
  }
  std::vector<std::string> boxTexts() {
    std::vector<std::string> out;
    for (const auto& b : boxes) out.push_back(b.text);
    return out;
  }
};

TEST_F(PreviewWindowTest, AFolderOfIcoFilesSortedAndThe401stLeftOut) {
  // Writes 401 files, i1400 first and i1000 last, so creation order can't pass for sorting.
  // Starting at 1000 keeps each number four digits long, which makes name order and number order
  // agree; i1400 is the one left out.
  for (int i = 400; i >= 0; --i) dir.write("many/i" + std::to_string(1000 + i) + ".ico", ico(i));
  PreviewWindow* w = show(0, "many", "*.ico", SourceKind::Ico);
  EXPECT_EQ(boxTexts(), std::vector<std::string>{"More than 400 icons found!"});
  ASSERT_EQ(w->data().count(), 400);
  EXPECT_EQ(w->data().entries.front().name, "i1000.ico");
  EXPECT_EQ(w->data().entries.back().name, "i1399.ico");

  // The grid scrolls through all of them and no further.
  QWidget* surface = w->view().surface();
  // The window is made too small for 400 icons, and the events are run so that the grid is laid
  // out anew before it is read.
  w->resize(400, 300);
  QCoreApplication::processEvents();
  const preview::Grid& g = w->grid();
  ASSERT_TRUE(preview::Scrolls(g));
  QTest::keyClick(surface, Qt::Key_End);
  EXPECT_EQ(w->data().top, preview::MaxTop(g));
  EXPECT_EQ(w->view().scrollBar()->value(), w->data().top);
  QTest::keyClick(surface, Qt::Key_Home);
  EXPECT_EQ(w->data().top, 0);
  QTest::keyClick(surface, Qt::Key_Right);
  EXPECT_EQ(w->data().selected, 1);
  // Each Down moves the selection on by one row. With 3 rows of 5 columns, three presses take it
  // from 1 to 16, in the fourth row, so top moves from 0 to 5.
  for (int i = 0; i < g.rows; ++i) QTest::keyClick(surface, Qt::Key_Down);
  EXPECT_EQ(w->data().selected, 1 + g.rows * g.columns);
  EXPECT_EQ(w->data().top, g.columns) << "one line scrolled to keep the selection in sight";
  QImage shown = surface->grab().toImage();
  EXPECT_FALSE(shown.isNull());
}

TEST_F(PreviewWindowTest, ADragShowsWhereItWouldDropAndDropsThere) {
  icoFiles("a", {"one.ico", "two.ico"});
  dir.dir("b");
  PreviewWindow* from = show(0, "a", "*.ico", SourceKind::Ico);
  PreviewWindow* to = show(1, "b", "*.ico", SourceKind::Ico);
  // The windows leave a gap from x 400 to 500 and end well above y 700, so the point (450, 700)
  // used below lies over neither.
  from->setGeometry(0, 0, 400, 300);
  to->setGeometry(500, 0, 400, 300);
  QCoreApplication::processEvents();
  QWidget* source = from->view().surface();
  QPoint onIcon(10, 10);
  auto global = [](PreviewWindow* w) { return w->view().surface()->mapToGlobal(QPoint(100, 100)); };
  auto cursorShown = [] { return QGuiApplication::overrideCursor(); };

  from->gridPressed(onIcon);
  from->gridDragged(onIcon + QPoint(20, 0), source->mapToGlobal(onIcon + QPoint(20, 0)), Qt::NoModifier);
  ASSERT_NE(cursorShown(), nullptr) << "the drag began";
  // Cursors are compared by their pictures. Over the source window the cursor is CopyMove, over
  // another one it is Move, or Copy while Shift or Ctrl is held, and over no window Vanish.
  EXPECT_EQ(cursorShown()->pixmap().toImage(), preview::CursorFor(preview::DragCursor::CopyMove).pixmap().toImage());
  from->gridDragged(QPoint(), global(to), Qt::NoModifier);
  EXPECT_EQ(cursorShown()->pixmap().toImage(), preview::CursorFor(preview::DragCursor::Move).pixmap().toImage());
  from->gridDragged(QPoint(), global(to), Qt::ShiftModifier);
  EXPECT_EQ(cursorShown()->pixmap().toImage(), preview::CursorFor(preview::DragCursor::Copy).pixmap().toImage());
  from->gridDragged(QPoint(), global(to), Qt::ControlModifier);
  EXPECT_EQ(cursorShown()->pixmap().toImage(), preview::CursorFor(preview::DragCursor::Copy).pixmap().toImage());
  from->gridDragged(QPoint(), QPoint(450, 700), Qt::NoModifier);
  EXPECT_EQ(cursorShown()->pixmap().toImage(), preview::CursorFor(preview::DragCursor::Vanish).pixmap().toImage());
  int beeps = preview::BeepsSoFar();
  from->gridReleased(QPoint(450, 700), Qt::NoModifier);
  EXPECT_EQ(preview::BeepsSoFar(), beeps + 1) << "dropped on nothing";
  EXPECT_EQ(cursorShown(), nullptr);
  EXPECT_EQ(to->data().count(), 0);

  // The failed drop left the icon in place, so the same drag can be done again. Without a modifier
  // it moves: the target gains the file and the source keeps a ~DELETED entry, which leaves
  // two.ico at index 1.
  from->gridPressed(onIcon);
  from->gridDragged(onIcon + QPoint(20, 0), source->mapToGlobal(onIcon + QPoint(20, 0)), Qt::NoModifier);
  from->gridDragged(QPoint(), global(to), Qt::NoModifier);
  from->gridReleased(global(to), Qt::NoModifier);
  EXPECT_EQ(names(to), std::vector<std::string>{"one.ico"});
  EXPECT_EQ(names(from), (std::vector<std::string>{"~DELETED", "two.ico"}));

  // Dropped back on its own window: nothing happens.
  from->controller().select(1);
  // One cell width further right than onIcon, this presses on the second icon.
  from->gridPressed(QPoint(from->grid().cell.cellWidth + 10, 10));
  from->gridDragged(QPoint(), global(from), Qt::NoModifier);
  from->gridReleased(global(from), Qt::NoModifier);
  EXPECT_EQ(names(from), (std::vector<std::string>{"~DELETED", "two.ico"}));
}

TEST_F(PreviewWindowTest, RenameRefusesAnExistingIcoName) {
  icoFiles("a", {"a.ico", "b.ico"});
  PreviewWindow* w = show(0, "a", "*.ico", SourceKind::Ico);
  answerBoxes();
  auto renameTo = [&](const QString& name) {
    // The name can be captured by reference here, because the dialog opens and closes inside the
    // command below, while renameTo still runs.
    tavix_test::whenModal([&](QWidget* d) {
      d->findChild<QLineEdit*>(QStringLiteral("control%1").arg(ControlRenameTo))->setText(name);
      d->findChild<QPushButton*>(QStringLiteral("control%1").arg(ControlOk))->click();
    });
    w->command(CmdRename);
  };
  w->controller().select(0);
  // b.ico is found although the name is typed as B: the extension is added and case is ignored.
  renameTo("B");
  EXPECT_EQ(boxTexts(), std::vector<std::string>{"Can not rename to an existing ICO name!"});
  EXPECT_EQ(names(w), (std::vector<std::string>{"a.ico", "b.ico"}));
  EXPECT_TRUE(fs::exists(dir / "a/a.ico"));

  // The renamed icon keeps index 0 and is not sorted again, so c.ico stands before b.ico.
  renameTo("c");
  EXPECT_EQ(names(w), (std::vector<std::string>{"c.ico", "b.ico"}));
  EXPECT_FALSE(fs::exists(dir / "a/a.ico"));
  EXPECT_EQ(dir.read("a/c.ico"), ico(0));
  EXPECT_TRUE(w->data().contentsChanged);
}

TEST_F(PreviewWindowTest, ClosingAScratchWithIconsAsksWithItsNumber) {
  icoFiles("a", {"x.ico"});
  PreviewWindow* scratch = open(0);
  EXPECT_EQ(scratch->windowTitle(), "Ravelle - [Scratch]");
  show(1, "a", "*.ico", SourceKind::Ico)->controller().select(0);
  drop(scratch, 1, QPoint(1, 1), true);
  // The scratch is a library, whose names have no extension, so x.ico arrives as x.
  EXPECT_EQ(names(scratch), std::vector<std::string>{"x"});
  const std::string scratchFile = HostPath(TemporaryDirectory() + ScratchName(0));
  // With start position 0, rfind can match only at the beginning, so a result of 0 means the path
  // starts with this prefix.
  EXPECT_EQ(scratchFile.rfind(dir / "temp/ravelle-", 0), 0u) << "in the process's own folder: " << scratchFile;
  EXPECT_TRUE(fs::exists(scratchFile));

  answerBoxes(QMessageBox::Cancel);
  scratch->requestClose();
  settle();
  EXPECT_EQ(boxTexts(), std::vector<std::string>{"Save scratch file SCRATCH.1 ?"});
  EXPECT_EQ(boxes[0].caption, "Ravelle");
  ASSERT_EQ(Windows().previews[0], scratch) << "Cancel keeps it";

  answerBoxes(QMessageBox::No);
  scratch->requestClose();
  settle();
  EXPECT_EQ(Windows().previews[0], nullptr);
  EXPECT_FALSE(fs::exists(scratchFile)) << "its temporary library goes with it";
}

TEST_F(PreviewWindowTest, AZipWindowDeletesAndSavesBackToItsArchive) {
  std::string a = ico(1), b = ico(2), c = ico(3);
  // The .ico members become entries whatever their case: A.ICO shows as a.ico, while notes.txt is
  // passed over.
  dir.write("z/set.zip", zipArchive({{"A.ICO", a}, {"b.ico", b}, {"c.ico", c}, {"notes.txt", "x"}}));
  PreviewWindow* w = show(0, "z", "set.zip", SourceKind::Zip);
  EXPECT_NE(zip::ZipBusy(), 0);
  waitForArchiver();
  EXPECT_EQ(names(w), (std::vector<std::string>{"a.ico", "b.ico", "c.ico"}));
  EXPECT_EQ(w->data().kind, SourceKind::Zip);
  EXPECT_EQ(w->windowTitle(), QString::fromStdString("Ravelle - .../set.zip"));

  w->controller().select(0);
  answerBoxes(QMessageBox::Yes);
  w->command(CmdDelete);
  waitForArchiver();
  EXPECT_EQ(names(w), (std::vector<std::string>{"~DELETED", "b.ico", "c.ico"}));

  // Closing writes the archive back; a second window reads it again.
  open(1);
  // The write runs as an archiver job, so the test waits for it, then lets the window finish
  // closing before it expects the slot to be empty.
  w->requestClose();
  waitForArchiver();
  settle();
  EXPECT_EQ(Windows().previews[0], nullptr);
  PreviewWindow* again = show(2, "z", "set.zip", SourceKind::Zip);
  waitForArchiver();
  // In the archive the deleted icon is gone, not just marked: three icons went in and two come
  // back.
  EXPECT_EQ(names(again), (std::vector<std::string>{"b.ico", "c.ico"}));
}

TEST_F(PreviewWindowTest, WhileAnArchiverRunsClicksAndKeysOnlyBeep) {
  icoFiles("a", {"a.ico", "b.ico"});
  PreviewWindow* w = show(0, "a", "*.ico", SourceKind::Ico);
  w->controller().select(1);
  std::string bin = dir.dir("bin");
  // This unzip does nothing for 30 seconds, which holds the archiver busy while the test looks.
  // exec lets sleep take over the shell's process, so ending the job leaves no child behind, and
  // sleep needs its full path because PATH holds only bin.
  dir.write("bin/unzip", "#!/bin/sh\nexec /bin/sleep 30\n", 0755);
  env.set("PATH", bin);
  PreviewWindow* other = open(1);
  // The job belongs to the other window, yet it freezes w as well. none.zip need not exist, since
  // this unzip never reads it.
  ASSERT_TRUE(zip::ExtractArchive(other->controller(), dir / "a/", "none.zip", SourceKind::Zip, true));
  ASSERT_NE(zip::ZipBusy(), 0);

  int before = preview::BeepsSoFar();
  // Either input would move the selection from 1 to 0, so a value still at 1 shows that both were
  // refused.
  QTest::mouseClick(w->view().surface(), Qt::LeftButton, {}, QPoint(2, 2));
  QTest::keyClick(w->view().surface(), Qt::Key_Left);
  EXPECT_EQ(preview::BeepsSoFar(), before + 2);
  EXPECT_EQ(w->data().selected, 1) << "nothing else happened";

  zip::AbandonArchiver();
  QTest::mouseClick(w->view().surface(), Qt::LeftButton, {}, QPoint(2, 2));
  EXPECT_EQ(w->data().selected, 0);
  EXPECT_EQ(preview::BeepsSoFar(), before + 2);
}

TEST_F(PreviewWindowTest, InstallPutsTheIconIntoALauncher) {
  // User launchers are looked for under XDG_DATA_HOME, which points the test at its own folder.
  // With PATH set to an empty folder, no tool looked up by name is found.
  env.set("XDG_DATA_HOME", dir / "data");
  env.set("PATH", dir.dir("no-tools"));
  std::string launcher = dir.write("data/applications/ed.desktop", "[Desktop Entry]\nName=Ed\nExec=ed\n");
  SetLauncherChooser([&](QWidget*, const install::LauncherPlaces& places) -> std::optional<std::string> {
    EXPECT_EQ(places.userApplications(), dir / "data/applications");
    return launcher;
  });
  icoFiles("a", {"pen.ico"});
  PreviewWindow* w = show(0, "a", "*.ico", SourceKind::Ico);
  answerBoxes(QMessageBox::Ok);
  w->command(CmdPreviewInstall);
  // Ed is the launcher's Name entry. No select call is needed, as the folder's only icon is
  // selected from the start.
  EXPECT_EQ(boxTexts(), std::vector<std::string>{"Ready to install icon " + (dir / "a/pen.ico") +
                                                 "\n\nAssure that Ed icon to be replaced has been highlighted."});
  // The Icon line goes in right below the group's heading and the other lines stay as they were.
  // The picture file checked next bears the same name, ravelle-ed.
  EXPECT_EQ(dir.read("data/applications/ed.desktop"), "[Desktop Entry]\nIcon=ravelle-ed\nName=Ed\nExec=ed\n");
  EXPECT_TRUE(fs::exists(dir / "data/icons/hicolor/32x32/apps/ravelle-ed.png"));

  // A library icon must first become an ICO file; a deleted one cannot.
  dir.write("lib/l.rvl", bytes(rvlFile({{"x", 0, sampleIcon(1)}, {"~DELETED", 0, sampleIcon(2)}})));
  PreviewWindow* lib = show(1, "lib", "l.rvl", SourceKind::Library);
  boxes.clear();
  // Cancel turns down the offer to save, so the first command ends at its question. The deleted
  // icon is refused without being offered a save.
  answerBoxes(QMessageBox::Cancel);
  lib->controller().select(0);
  lib->command(CmdPreviewInstall);
  lib->controller().select(1);
  lib->command(CmdPreviewInstall);
  EXPECT_EQ(boxTexts(), (std::vector<std::string>{
                            "A library or ZIP icon must be saved as an ICO before it can be installed.\n\nSave now?",
                            "Can not install a deleted icon!"}));
}

TEST_F(PreviewWindowTest, EditingAnIconLinksItAndChangingItUnlinks) {
  icoFiles("a", {"a.ico", "b.ico", "c.ico"});
  PreviewWindow* w = show(0, "a", "*.ico", SourceKind::Ico);
  w->controller().select(1);
  w->command(CmdEditIcon);
  EditWindow* edit = Windows().edit;
  ASSERT_NE(edit, nullptr) << "made for the icon";
  ASSERT_TRUE(edit->previewLink());
  EXPECT_EQ(edit->previewLink()->index, 1);
  EXPECT_EQ(edit->workingImage(), imageOf(sampleIcon(1), DefaultColorTable));

  answerBoxes(QMessageBox::Yes);
  w->controller().select(0);
  // Deleting icon 0 leaves its entry in place, so index 1 still means b.ico and the link holds.
  // Deleting the linked icon itself breaks the link and leaves the Edit window untitled.
  w->command(CmdDelete);
  EXPECT_TRUE(edit->previewLink()) << "another icon changed";
  w->controller().select(1);
  w->command(CmdDelete);
  EXPECT_FALSE(edit->previewLink()) << "the edited icon is gone from the window";
  EXPECT_EQ(edit->windowTitle(), "Ravelle - [Untitled]");
}

TEST_F(PreviewWindowTest, MenuStatesFollowWhatIsShown) {
  PreviewWindow* w = open(0);
  // The states are worked out as a menu is about to show, so the test emits that signal by hand
  // before it reads them, without opening the menu.
  w->menu().popup(1)->aboutToShow();
  for (int id : {CmdRename, CmdCopyTo, CmdMoveTo, CmdDelete, CmdEditIcon, CmdPreviewInstall})
    EXPECT_FALSE(w->menuItem(id)->isEnabled()) << id;
  w->menu().popup(0)->aboutToShow();
  EXPECT_FALSE(w->menuItem(CmdPreviewSaveAs)->isEnabled());
  EXPECT_TRUE(w->menuItem(CmdRefresh)->isEnabled()) << "the scratch library can be read again";

  icoFiles("a", {"a.ico"});
  PreviewWindow* v = show(1, "a", "*.ico", SourceKind::Ico);
  v->menu().popup(1)->aboutToShow();
  for (int id : {CmdRename, CmdCopyTo, CmdMoveTo, CmdDelete, CmdEditIcon, CmdPreviewInstall})
    EXPECT_TRUE(v->menuItem(id)->isEnabled()) << id;
}

}  // namespace
}  // namespace icon::frame_test
