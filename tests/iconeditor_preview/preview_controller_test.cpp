// The Preview windows' controller without a toolkit, on real files: the
// grid's keys, the drag's decisions and drops between windows, deleting and
// renaming, the guard of the icon the Edit window took.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "iconeditor/model/commands.h"
#include "iconeditor/model/palettes.h"
#include "iconeditor/preview/preview_controller.h"
#include "tests/iconeditor/fixtures/icon_fixtures.h"
#include "tests/iconeditor/fixtures/scripted_ui.h"
#include "tests/support/env_guard.h"
#include "tests/support/scratch_dir.h"

namespace icon::preview {
namespace {

using namespace fixtures;

// Drives PreviewController through commands, keys, drags and drops, with fake windows and a fake
// Edit window around it and real files below a scratch directory. The controllers of a test share
// one SlotTable and one FakeEditor, while each has a FakeWindow of its own that answers boxes from
// a script and records what it was told. A test writes its files, calls show() to read them into a
// slot, sets the answers, acts, and then compares the slot's entries, the box texts and the files.
// The order counts: files must exist before show(), and answers must be set before the command
// that asks.
std::string bytes(const Bytes& b) { return std::string(b.begin(), b.end()); }
// The seed alone decides the picture, so calling this again with the same seed gives the bytes to
// compare a file with.
std::string ico(int seed) { return bytes(icoFile({icoImage(sampleIcon(seed), DefaultColorTable)})); }

// A file dialog that chooses the ICO file or pattern `name` in `folder`.
std::function<bool(FileDialogBlock&)> chosen(const std::string& folder, const std::string& name) {
  // Captures copies, because the function is stored in a window and called later, when the
  // arguments may be gone.
  return [folder, name](FileDialogBlock& block) {
    block.path = folder;
    block.name = name;
    block.type = SourceKind::Ico;
    return true;
  };
}

// A window as the controller sees it: boxes answered from a script, and
// what it was asked to show.
class FakeWindow final : public PreviewHost, public PreviewFileHost {
 public:
  void message(std::string_view text, std::string_view caption, BoxIcon icon) override {
    ui.message(text, caption, icon);
  }
  Answer ask(std::string_view text, std::string_view caption, Buttons buttons, Answer preferred) override {
    return ui.ask(text, caption, buttons, preferred);
  }
  void showStatus(std::string_view text) override { ui.showStatus(text); }
  void beep() override { ++beeps; }
  void repaint(bool) override { ++repaints; }
  void setTitle(std::string_view directory, std::string_view name) override {
    title = std::string(directory) + std::string(name);
  }
  void setBusy(bool) override {}
  void startPollTimer(const zip::PollJob&) override {}
  void stopPollTimer(const zip::PollJob&) override {}
  // Commands queued for later are dropped, so a test sees only the effects of the call it makes.
  void queueCommand(int, long) override {}
  // A dialog for which the test has set no function behaves as if the user had cancelled it.
  bool chooseToOpen(FileDialogBlock& block) override { return openDialog && openDialog(block); }
  bool chooseToSave(FileDialogBlock& block) override { return saveDialog && saveDialog(block); }
  bool chooseNewName(std::string& name) override {
    // Without a name set beforehand the rename dialog counts as cancelled.
    if (!newName) return false;
    name = *newName;
    return true;
  }
  std::optional<bool> checkArchiveTarget(std::string_view) override { return false; }
  // Nothing is installed; the icon's path and index are kept for comparison.
  void install(const IconImage&, const std::string& path, int index) override { installed.push_back({path, index}); }

  ScriptedUi ui;
  int beeps = 0, repaints = 0;
  std::string title;
  std::function<bool(FileDialogBlock&)> openDialog, saveDialog;
  std::optional<std::string> newName;
  std::vector<std::pair<std::string, int>> installed;
};

// The Edit window, holding the icon `linked` and answering its save
// question with `keepsEdit` (Cancel).
class FakeEditor final : public EditorLink {
 public:
  std::optional<LinkedIcon> linkedIcon() const override { return linked; }
  // False means the user chose Cancel to keep the edit, and the change that led to the question
  // must not happen. The count shows whether the question was asked at all.
  bool askSaveChanges() override {
    ++questions;
    return !keepsEdit;
  }
  // Dropping the link is how a test can tell that the Edit window has let go of the icon.
  void makeUntitled() override { linked.reset(); }
  void editIcon(int slot) override { edited.push_back(slot); }

  std::optional<LinkedIcon> linked;
  bool keepsEdit = false;
  int questions = 0;
  std::vector<int> edited;
};

// Refused what root could do anyway: as nobody while it lasts, when the
// test runs as root (modes alone stop everyone else).
class AsNobody {
 public:
  AsNobody() {
    // The group has to go first: once the user is no longer root, the process may not change its
    // group. active_ is set only when both calls succeeded.
    if (::geteuid() == 0) active_ = ::setegid(65534) == 0 && ::seteuid(65534) == 0;
  }
  ~AsNobody() {
    // The reverse order: the user becomes root again first, because that right is needed to set
    // the group back.
    if (active_ && ::seteuid(0) == 0) {
      EXPECT_EQ(::setegid(0), 0);
    }
  }
  // A copy would give root back when it ends, while the original still counts on being nobody.
  AsNobody(const AsNobody&) = delete;
  AsNobody& operator=(const AsNobody&) = delete;

 private:
  bool active_ = false;
};

class PreviewControllerTest : public ::testing::Test {
 protected:
  // Temporary files, such as a scratch library, then land inside the test's own directory.
  PreviewControllerTest() { env.set("TEMP", dir.dir("temp")); }
  ~PreviewControllerTest() override {
    // Each controller that was opened is told to finish while the slots, windows and editor are
    // all still there.
    for (auto& c : controllers)
      if (c) c->destroy();
  }

  // A window in `slot`, 600 x 400 pixels of cells 80 x 60 (7 columns,
  // 6 rows).
  PreviewController& open(int slot) {
    auto& c = controllers[static_cast<size_t>(slot)];
    // Made at the first call only; later calls for the slot return the same controller with its
    // contents as they are.
    if (!c) {
      auto& w = windows[static_cast<size_t>(slot)];
      // The one window is passed twice because it plays both host roles, PreviewHost and
      // PreviewFileHost.
      c = std::make_unique<PreviewController>(slot, slots, w, w, editor);
      // 600 / 80 gives 7 whole columns and 400 / 60 gives 6 whole rows; the strips right of x =
      // 560 and below y = 360 belong to no cell.
      c->setCellMetrics({80, 60, 24, 6, 40, 40});
      c->resized(600, 400);
      c->command(CmdNewScratch);
    }
    return *c;
  }
  // Shows a folder, library or executable of the scratch directory.
  PreviewController& show(int slot, const std::string& folder, const std::string& file, SourceKind kind) {
    PreviewController& c = open(slot);
    // Fills in the slot's fields directly, as if a dialog had chosen them, and lets Refresh read
    // the files.
    PreviewSlot& s = c.data();
    s.kind = kind;
    // The closing slash is part of the directory, since names are appended to it as they are.
    s.displayDirectory = s.sourceDirectory = dir.dir(folder) + "/";
    s.displayFile = s.sourceFile = file;
    c.command(CmdRefresh);
    return c;
  }
  FakeWindow& window(int slot) { return windows[static_cast<size_t>(slot)]; }
  std::vector<std::string> names(PreviewController& c) {
    // In the order of the grid, so comparing these lists checks the sorting and the indexes as
    // well.
    std::vector<std::string> out;
    for (const auto& e : c.data().entries) out.push_back(e.name);
    return out;
  }
  void icoFiles(const std::string& folder, const std::vector<std::string>& files) {
    // Seeds follow the position in the list and not the sorted order: the first file named gets
    // picture 0.
    int seed = 0;
    for (const auto& f : files) dir.write(folder + "/" + f, ico(seed++));
  }
  // The centre of the icon in `column`, `row` of a grid.
  static gdi::Point cellCentre(int column, int row) { return {column * 80 + 40, row * 60 + 30}; }

  tavix_test::ScratchDir dir;
  tavix_test::EnvGuard env;
  SlotTable slots;
  FakeEditor editor;
  std::array<FakeWindow, kSlotCount> windows;
  // Declared last and so destroyed first, before the table, the windows and the editor that were
  // handed to the controllers.
  std::array<std::unique_ptr<PreviewController>, kSlotCount> controllers;
};

TEST_F(PreviewControllerTest, ArrowsMoveTheSelectionOnlyToIconsThatExist) {
  std::vector<std::string> files;
  for (int i = 0; i < 10; ++i) files.push_back("i" + std::to_string(i) + ".ico");
  icoFiles("a", files);
  PreviewController& c = show(0, "a", "*.ico", SourceKind::Ico);
  ASSERT_EQ(c.data().count(), 10);
  // The cases below are worked out for rows of seven and would be wrong for any other width.
  ASSERT_EQ(c.grid().columns, 7);
  // Ten icons in rows of seven: 0..6, then 7..9.
  struct Case {
    int from;
    GridKey key;
    int to;
  } cases[] = {
      {0, GridKey::Left, 0},  {0, GridKey::Right, 1}, {9, GridKey::Right, 9}, {8, GridKey::Right, 9},
      {6, GridKey::Right, 7}, {2, GridKey::Down, 9},  {3, GridKey::Down, 3},  {9, GridKey::Down, 9},
      {9, GridKey::Up, 2},    {4, GridKey::Up, 4},    {7, GridKey::Left, 6},
  };
  // Down adds 7: from 2 it reaches 9, the last icon, but from 3 it would need icon 10, which does
  // not exist, so the selection stays. Left and Right ignore the ends of rows and go from 6 to 7
  // and back.
  for (const Case& k : cases) {
    c.select(k.from);
    c.key(k.key);
    EXPECT_EQ(c.data().selected, k.to) << "from " << k.from << " key " << static_cast<int>(k.key);
  }
}

TEST_F(PreviewControllerTest, PagesAndTheEndsScrollByRowsWithinTheList) {
  std::vector<std::string> files;
  // Starting at 100 gives every name three digits, so that sorting by name keeps the order of the
  // numbers.
  for (int i = 0; i < 100; ++i) files.push_back("i" + std::to_string(100 + i) + ".ico");
  icoFiles("a", files);
  PreviewController& c = show(0, "a", "*.ico", SourceKind::Ico);
  const int lastTop = MaxTop(c.grid());
  // If everything fitted on one screen, the checks below would pass without any scrolling.
  ASSERT_GT(lastTop, 0);
  c.key(GridKey::End);
  EXPECT_EQ(c.data().top, lastTop);
  c.key(GridKey::PageDown);
  EXPECT_EQ(c.data().top, lastTop) << "no further than the last screen";
  c.key(GridKey::Home);
  EXPECT_EQ(c.data().top, 0);
  c.key(GridKey::PageDown);
  // `top` is the index of the first icon shown and not a row number: a page of 6 rows of 7 moves
  // it by 42.
  EXPECT_EQ(c.data().top, 6 * 7);
  // An arrow that leaves the rows shown scrolls one row.
  c.key(GridKey::Home);
  // Icon 41 is the last one on the first screen. Down selects 48, one row below the view, and the
  // view follows by a single row, so top becomes 7.
  c.select(6 * 7 - 1);
  c.key(GridKey::Down);
  EXPECT_EQ(c.data().selected, 6 * 7 - 1 + 7);
  EXPECT_EQ(c.data().top, 7);
}

TEST_F(PreviewControllerTest, TheIconTheEditWindowWroteBackStaysSelectedWhereItWasShown) {
  std::vector<std::string> files;
  for (int i = 0; i < 100; ++i) files.push_back("i" + std::to_string(100 + i) + ".ico");
  icoFiles("a", files);
  PreviewController& c = show(0, "a", "*.ico", SourceKind::Ico);
  // Brings icon 42 to the top, so that 50, in the second row shown, is selected without scrolling.
  c.key(GridKey::PageDown);
  c.select(50);
  const int top = c.data().top;
  ASSERT_GT(top, 0);
  // The argument tells this refresh from the user's own: the folder is read again, but the
  // selection and the scroll position are kept.
  c.command(CmdRefresh, kRefreshAfterEditWrite);
  EXPECT_EQ(c.data().selected, 50);
  EXPECT_EQ(c.data().top, top);
  // The user's own Refresh reads the folder from its start.
  c.command(CmdRefresh);
  EXPECT_EQ(c.data().selected, 0);
  EXPECT_EQ(c.data().top, 0);
}

TEST_F(PreviewControllerTest, TheDragsCursorSaysWhatADropWouldDo) {
  icoFiles("a", {"one.ico"});
  dir.write("lib/l.rvl", bytes(rvlFile({{"a", 0, sampleIcon(1)}, {"b", 0, sampleIcon(2)}})));
  NeBuilder ne;
  ne.group(1, {{32, 32, 16, 1}}).icon(1, imageBlock(sampleIcon(1), DibColorTable));
  dir.write("exe/app.exe", bytes(ne.build()));
  PreviewController& from = show(0, "a", "*.ico", SourceKind::Ico);
  PreviewController& folder = show(1, "a", "*.ico", SourceKind::Ico);
  PreviewController& lib = show(2, "lib", "l.rvl", SourceKind::Library);
  PreviewController& exe = show(3, "exe", "app.exe", SourceKind::Executable);
  // The first member is Shift and the second Ctrl.
  const DragKeys none, shift{true, false}, ctrl{false, true};
  // Right of the seven columns and below the six rows, so it never meets a cell, however many
  // icons there are.
  const gdi::Point nowhere{590, 390};
  struct Case {
    const char* what;
    DropTarget target;
    // Set only for a drop on a Preview window; the other targets have no controller.
    PreviewController* other;
    gdi::Point at;
    DragKeys keys;
    DragCursor cursor;
  } cases[] = {
      {"its own window", DropTarget::Self, nullptr, {}, none, DragCursor::CopyMove},
      {"the Edit window", DropTarget::Edit, nullptr, {}, none, DragCursor::Edit},
      {"a launcher", DropTarget::Shell, nullptr, {}, none, DragCursor::Install},
      {"nothing", DropTarget::Nothing, nullptr, {}, none, DragCursor::Vanish},
      {"another folder", DropTarget::Preview, &folder, {}, none, DragCursor::Move},
      {"another folder, Shift", DropTarget::Preview, &folder, {}, shift, DragCursor::Copy},
      {"another folder, Ctrl", DropTarget::Preview, &folder, {}, ctrl, DragCursor::Copy},
      {"a library, over no icon", DropTarget::Preview, &lib, nowhere, none, DragCursor::Move},
      {"an executable's icon", DropTarget::Preview, &exe, cellCentre(0, 0), none, DragCursor::Move},
      {"an executable, over no icon", DropTarget::Preview, &exe, nowhere, none, DragCursor::CopyMove},
  };
  // dragOver only answers which cursor to show and may move the target's selection; no file
  // changes, so the same windows serve for all cases.
  for (const Case& k : cases) EXPECT_EQ(from.dragOver(k.target, k.other, k.at, k.keys), k.cursor) << k.what;

  // Starts from record 0, so the check two lines on can only pass if the drag itself moved the
  // selection.
  lib.select(0);
  EXPECT_EQ(from.dragOver(DropTarget::Preview, &lib, cellCentre(1, 0), none), DragCursor::Move);
  EXPECT_EQ(lib.data().selected, 1) << "the record a drop would replace is selected";
  // No key is held, which would mean a move from a folder, but an executable cannot lose an icon.
  EXPECT_EQ(exe.dragOver(DropTarget::Preview, &folder, {}, none), DragCursor::Copy)
      << "an executable's icons are only ever copied";
}

TEST_F(PreviewControllerTest, ADropMovesUnlessShiftOrCtrlIsHeld) {
  icoFiles("a", {"one.ico", "two.ico", "three.ico"});
  dir.dir("b");
  PreviewController& from = show(0, "a", "*.ico", SourceKind::Ico);
  PreviewController& to = show(1, "b", "*.ico", SourceKind::Ico);
  // Sorted by name, so index 1 is three.ico and index 2 two.ico, unlike the order in which they
  // were written.
  ASSERT_EQ(names(from), (std::vector<std::string>{"one.ico", "three.ico", "two.ico"}));
  struct Case {
    int icon;
    DragKeys keys;
    bool moved;
  } cases[] = {{0, {}, true}, {1, {true, false}, false}, {2, {false, true}, false}};
  // The indexes stay right from pass to pass because a moved icon is not taken out of the list:
  // its entry remains as a deleted one.
  for (const Case& k : cases) {
    from.select(k.icon);
    const std::string name = from.data().entries[static_cast<size_t>(k.icon)].name;
    from.drop(DropTarget::Preview, &to, {1, 1}, k.keys);
    EXPECT_TRUE(tavix_test::fileExists(dir / ("b/" + name))) << name;
    // The file must be missing from the source folder exactly when the drop was a move.
    EXPECT_EQ(!tavix_test::fileExists(dir / ("a/" + name)), k.moved) << name;
    EXPECT_EQ(from.data().entries[static_cast<size_t>(k.icon)].deleted(), k.moved) << name;
  }
  EXPECT_EQ(names(to), (std::vector<std::string>{"one.ico", "three.ico", "two.ico"}));
  // Pictures are read when needed, so the entry's image may be used only after this succeeded.
  ASSERT_TRUE(to.ensureIconLoaded(0));
  EXPECT_EQ(*to.data().entries[0].image, imageOf(sampleIcon(0), DefaultColorTable)) << "written into the folder";
  EXPECT_TRUE(to.data().contentsChanged);

  // Out of a library, a move marks the record.
  dir.write("lib/l.rvl", bytes(rvlFile({{"rec", 0, sampleIcon(5)}})));
  PreviewController& lib = show(2, "lib", "l.rvl", SourceKind::Library);
  // A record called `rec` gets the extension when it goes into a folder and appears as rec.ico at
  // its sorted place.
  lib.select(0);
  lib.drop(DropTarget::Preview, &to, {1, 1}, {});
  EXPECT_EQ(names(to), (std::vector<std::string>{"one.ico", "rec.ico", "three.ico", "two.ico"}));
  EXPECT_EQ(names(lib), std::vector<std::string>{"~DELETED"});
  // Two bytes stand before the first record, and the record begins with its name, so the mark is
  // found at offset 2.
  EXPECT_EQ(dir.read("lib/l.rvl").substr(2, 8), "~DELETED");

  window(1).ui.shown.clear();
  lib.select(0);
  // The selected record is the one just marked as deleted. The refusal appears in the target's
  // window, not in the library's.
  lib.drop(DropTarget::Preview, &to, {1, 1}, {true, false});
  EXPECT_EQ(window(1).ui.texts(),
            std::vector<std::string>{"Can't make a DELETED icon into an ICO or ZIP.\nRename icon first."});
}

TEST_F(PreviewControllerTest, DropsElsewhereEditInstallOrBeep) {
  icoFiles("a", {"one.ico"});
  PreviewController& c = show(0, "a", "*.ico", SourceKind::Ico);
  c.select(0);
  // Dropping an icon on its own window does nothing, not even a beep; the count is still 0 further
  // down.
  c.drop(DropTarget::Self, nullptr, {}, {});
  c.drop(DropTarget::Edit, nullptr, {}, {});
  EXPECT_EQ(editor.edited, std::vector<int>{0});
  c.drop(DropTarget::Shell, nullptr, {}, {});
  ASSERT_EQ(window(0).installed.size(), 1u);
  // The index -1 goes with a plain ICO file, where the path alone names the icon.
  EXPECT_EQ(window(0).installed[0], std::make_pair(dir / "a/one.ico", -1));
  EXPECT_EQ(window(0).beeps, 0);
  c.drop(DropTarget::Nothing, nullptr, {}, {});
  EXPECT_EQ(window(0).beeps, 1);
  // An icon dropped on nothing stays where it was.
  EXPECT_EQ(names(c), std::vector<std::string>{"one.ico"});
}

TEST_F(PreviewControllerTest, ADropOnALibraryReplacesOrAppends) {
  icoFiles("a", {"new.ico"});
  dir.write("lib/l.rvl", bytes(rvlFile({{"old", 0, sampleIcon(7)}})));
  PreviewController& from = show(0, "a", "*.ico", SourceKind::Ico);
  PreviewController& to = show(1, "lib", "l.rvl", SourceKind::Library);
  from.select(0);
  ScriptedUi& ui = window(1).ui;

  ui.answers = {Answer::No};
  // The last argument, true, makes this a copy, so the source keeps its icon and can be dropped
  // again below.
  to.dropIcon(from, cellCentre(0, 0), true);
  EXPECT_EQ(ui.texts(), std::vector<std::string>{"Replace selected icon? (else append)"});
  EXPECT_EQ(ui.shown[0].caption, "Copy - Move");
  // The record was appended, but the grid is sorted by name, so `new` comes before `old` and is
  // icon 0.
  EXPECT_EQ(names(to), (std::vector<std::string>{"new", "old"})) << "appended and sorted";
  EXPECT_EQ(to.data().selected, 0) << "the new icon selected";
  // A library is 2 bytes and 649 for each record: two records make 1300.
  EXPECT_EQ(dir.read("lib/l.rvl").size(), 2u + 2 * 649);

  // The drop is now on `new` itself, so Yes replaces that record and `old` is left as it was.
  ui.answers = {Answer::Yes};
  to.dropIcon(from, cellCentre(0, 0), true);
  EXPECT_EQ(names(to), (std::vector<std::string>{"new", "old"}));
  EXPECT_EQ(dir.read("lib/l.rvl").size(), 2u + 2 * 649) << "the record was written over";

  ui.answers = {Answer::Cancel};
  to.dropIcon(from, cellCentre(0, 0), true);
  // Cancel neither replaces nor appends.
  EXPECT_EQ(to.data().count(), 2);

  // Nothing open, or full: refused with their messages.
  PreviewController& empty = open(2);
  // An empty displayDirectory is how a slot says that nothing is open in it.
  empty.data().displayDirectory.clear();
  empty.dropIcon(from, {1, 1}, true);
  PreviewController& full = open(3);
  // Fills the slot to its limit with bare entries; the drop has to be refused on their number
  // alone.
  full.data().entries.resize(kMaxSlotIcons);
  full.dropIcon(from, {1, 1}, true);
  EXPECT_EQ(window(2).ui.texts(), std::vector<std::string>{"No directory or file open in target window!"});
  EXPECT_EQ(window(3).ui.texts(), std::vector<std::string>{"Too many icons in target window!"});
  EXPECT_EQ(window(3).ui.shown[0].caption, "Copy - Move");
  full.data().entries.clear();
}

TEST_F(PreviewControllerTest, AnExecutableTakesAnIconOnlyOverOneOfItsOwnInPlace) {
  // The two group numbers, 1 and 2, become the names of the icons in the grid.
  NeBuilder ne;
  ne.group(1, {{32, 32, 16, 1}}).icon(1, imageBlock(sampleIcon(1), DibColorTable));
  ne.group(2, {{32, 32, 16, 2}}).icon(2, imageBlock(sampleIcon(2), DibColorTable));
  dir.write("exe/app.exe", bytes(ne.build()));
  const std::string before = dir.read("exe/app.exe");
  icoFiles("a", {"new.ico"});
  PreviewController& from = show(0, "a", "*.ico", SourceKind::Ico);
  PreviewController& exe = show(1, "exe", "app.exe", SourceKind::Executable);
  ASSERT_EQ(names(exe), (std::vector<std::string>{"1", "2"}));
  from.select(0);

  // Only two icons are there, so the cell in column 5 is empty, and an executable has no way to
  // append.
  exe.dropIcon(from, cellCentre(5, 0), false);
  EXPECT_EQ(window(1).beeps, 1) << "no icon there to replace";

  // Two questions follow each other here, first whether to replace and then whether to write into
  // the file, so two answers are needed.
  window(1).ui.answers = {Answer::Yes, Answer::Ok};
  exe.dropIcon(from, cellCentre(1, 0), false);
  EXPECT_EQ(window(1).ui.texts(), (std::vector<std::string>{"Replace selected icon? (else append)",
                                                            "Confirm save icon into " + (dir / "exe/app.exe") + " ?"}));
  EXPECT_EQ(names(exe), (std::vector<std::string>{"1", "2"})) << "its names stay";
  // An equal size shows that nothing in the file was shifted, and the next check that it did
  // change.
  EXPECT_EQ(dir.read("exe/app.exe").size(), before.size()) << "written in place";
  EXPECT_NE(dir.read("exe/app.exe"), before);
  // Reads the file again, so the picture compared comes from the disk and not from what the drop
  // left in memory.
  exe.command(CmdRefresh);
  ASSERT_TRUE(exe.ensureIconLoaded(1));
  EXPECT_EQ(*exe.data().entries[1].image, imageOf(sampleIcon(0), DefaultColorTable));
  EXPECT_FALSE(tavix_test::fileExists(dir / "a/new.ico")) << "without Shift a move, into an executable too";

  // Its icons cannot be deleted or renamed.
  window(1).ui.shown.clear();
  exe.command(CmdDelete);
  // Delete ends without a question, and the checks below show why a user cannot choose it: the
  // command is off, while copying out stays possible.
  EXPECT_TRUE(window(1).ui.shown.empty());
  EXPECT_FALSE(exe.enabled(CmdDelete));
  EXPECT_FALSE(exe.enabled(CmdRename));
  EXPECT_TRUE(exe.enabled(CmdCopyTo));
  EXPECT_EQ(dir.read("exe/app.exe").size(), before.size());
}

TEST_F(PreviewControllerTest, ALibraryKeepsDeletedRecordsInPlace) {
  dir.write("lib/set.rvl",
            bytes(rvlFile({{"b", 0, sampleIcon(1)}, {"~DELETED", 0, sampleIcon(2)}, {"a", 0, sampleIcon(3)}})));
  PreviewController& c = show(0, "lib", "set.rvl", SourceKind::Library);
  // The file's order is b, ~DELETED, a. The grid sorts by name, and the tilde, which follows the
  // letters in ASCII, puts deleted records at the end.
  EXPECT_EQ(names(c), (std::vector<std::string>{"a", "b", "~DELETED"}));
  ScriptedUi& ui = window(0).ui;

  // Icon 1 in the grid is `b`, the first record of the file, which is why the mark is looked for
  // at offset 2 below.
  c.select(1);
  ui.answers = {Answer::Yes};
  c.key(GridKey::Delete);
  EXPECT_EQ(ui.texts(), std::vector<std::string>{"Delete icon b ?"});
  EXPECT_EQ(ui.shown[0].caption, "Delete");
  EXPECT_EQ(names(c), (std::vector<std::string>{"a", "~DELETED", "~DELETED"}));
  EXPECT_TRUE(c.data().contentsChanged);
  const std::string file = dir.read("lib/set.rvl");
  // Three records still make 2 + 3 * 649 = 1949 bytes, so nothing was moved up to close the gap.
  EXPECT_EQ(file.size(), 2u + 3 * 649) << "the record stays in the file";
  EXPECT_EQ(file.substr(2, 8), "~DELETED") << "marked where it was";

  ui.shown.clear();
  // The selection is still on entry 1, which is now marked as deleted.
  c.command(CmdDelete);
  EXPECT_TRUE(ui.shown.empty()) << "a deleted entry is not asked about again";
}

TEST_F(PreviewControllerTest, AChangeTheFileRefusesLeavesTheWindowAsTheFileIs) {
  // The scratch directory has to be open to others, or nobody could not even reach the files and
  // the errors would be different ones.
  ASSERT_EQ(::chmod(dir.path().c_str(), 0755), 0);
  dir.write("lib/set.rvl", bytes(rvlFile({{"a", 0, sampleIcon(1)}, {"b", 0, sampleIcon(2)}})));
  icoFiles("ico", {"x.ico"});
  PreviewController& lib = show(0, "lib", "set.rvl", SourceKind::Library);
  PreviewController& ico = show(1, "ico", "*.ico", SourceKind::Ico);
  const std::string before = dir.read("lib/set.rvl");
  // A library is changed by writing into the file, so the file is made read-only. For ICO files
  // the folder decides, since deleting and renaming change the folder's entries; hence 0555 there.
  ASSERT_EQ(::chmod((dir / "lib/set.rvl").c_str(), 0444), 0);
  ASSERT_EQ(::chmod((dir / "ico").c_str(), 0555), 0);
  window(0).ui.shown.clear();
  window(1).ui.shown.clear();
  {
    // Lasts to the end of this block only; the checks after it run with the test's own rights
    // again.
    AsNobody nobody;
    lib.select(1);
    window(0).ui.answers = {Answer::Yes};
    lib.command(CmdDelete);
    window(0).newName = "c";
    lib.command(CmdRename);
    window(1).ui.answers = {Answer::Yes};
    ico.command(CmdDelete);
    window(1).newName = "y";
    ico.command(CmdRename);
  }
  ::chmod((dir / "ico").c_str(), 0755);
  // The grids must agree with the disk: an entry may not show as deleted or renamed after the file
  // refused it.
  EXPECT_EQ(names(lib), (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(names(ico), std::vector<std::string>{"x.ico"});
  EXPECT_FALSE(lib.data().contentsChanged);
  EXPECT_FALSE(ico.data().contentsChanged);
  EXPECT_EQ(dir.read("lib/set.rvl"), before);
  EXPECT_TRUE(tavix_test::fileExists(dir / "ico/x.ico"));
  const std::string library = dir / "lib/set.rvl";
  // Delete puts its question and then one error; the rename that follows gives two, the file that
  // cannot be written and then the refusal itself.
  EXPECT_EQ(window(0).ui.texts(), (std::vector<std::string>{"Delete icon b ?", "Cannot write to " + library,
                                                            "Cannot write to " + library, "Access denied!"}));
  EXPECT_EQ(window(1).ui.texts(), (std::vector<std::string>{"Delete icon x.ico ?", "Access denied!",
                                                            "Cannot write to " + (dir / "ico/y.ico"),
                                                            "Access denied!"}));
}

TEST_F(PreviewControllerTest, ReplacingAnIcoFileOfSeveralImagesSaysTheOthersGo) {
  icoFiles("a", {"one.ico", "two.ico"});
  dir.write("b/one.ico",
            bytes(icoFile({icoImage(sampleIcon(5), DefaultColorTable), icoImage(sampleIcon(6), DefaultColorTable)})));
  dir.write("b/two.ico", ico(7));
  // The contents before any question, to prove at the end that no Cancel let anything through.
  const std::string several = dir.read("b/one.ico");
  PreviewController& from = show(0, "a", "*.ico", SourceKind::Ico);
  PreviewController& to = show(1, "b", "*.ico", SourceKind::Ico);
  const std::string one = dir / "b/one.ico", two = dir / "b/two.ico";
  const std::string goes = "It holds more than 1 icon form: only one 32 X 32 icon will be left.";
  // Only one.ico, which holds two images, gets the extra sentence; two.ico has a single image and
  // the plain question.
  const std::vector<std::string> questions{"Replace existing " + one + " ?\n\n" + goes,
                                           "Replace existing " + two + " ?"};

  // Dropped there, each answered Cancel.
  window(1).ui.shown.clear();
  window(1).ui.answers = {Answer::Cancel, Answer::Cancel};
  // The dropped icon has the same name as a file in the target folder, which is what leads to the
  // question.
  from.select(0);
  to.dropIcon(from, {1, 1}, true);
  from.select(1);
  to.dropIcon(from, {1, 1}, true);
  EXPECT_EQ(window(1).ui.texts(), questions);
  EXPECT_EQ(window(1).ui.shown[0].caption, "Write");

  // Copied there as one file.
  window(0).ui.shown.clear();
  window(0).ui.answers = {Answer::Cancel};
  window(0).saveDialog = chosen(dir / "b/", "one.ico");
  from.select(0);
  from.command(CmdCopyTo);
  // Copying a single file uses a wording of its own, but the warning about the other images is the
  // same.
  EXPECT_EQ(window(0).ui.texts(), std::vector<std::string>{"File " + one + " already exists.\n" + goes + "\n\nReplace?"});

  // Saved there whole.
  window(0).ui.shown.clear();
  // One answer for each file: Cancel for the first skips that file only, and the question for the
  // second still comes.
  window(0).ui.answers = {Answer::Cancel, Answer::Cancel};
  // The pattern in place of a name means that all icons of the window are saved into the folder.
  window(0).saveDialog = chosen(dir / "b/", "*.ico");
  from.command(CmdPreviewSaveAs);
  EXPECT_EQ(window(0).ui.texts(), questions);
  EXPECT_EQ(dir.read("b/one.ico"), several) << "refused each time";
}

TEST_F(PreviewControllerTest, AnOpeningSaysOnceWhichIcoFilesItSkippedAndWhy) {
  icoFiles("a", {"good1.ico", "good2.ico"});
  // The right size but 32 bits deep: 32 * 32 * 4 bytes of pixels and 40 for the header.
  IcoImage deep{32, 32, 0, 0, 1, 32, Bytes(32 * 32 * 4 + 40, 0)};
  dir.write("a/true.ico", bytes(icoFile({deep})));
  IcoImage big = icoImage(sampleIcon(3), DefaultColorTable);
  // Changes only the size stated for the image and not its data; that is enough for it to count as
  // another size.
  big.width = big.height = 48;
  dir.write("a/big.ico", bytes(icoFile({big})));
  // An ICO file starts with 6 bytes and 16 for each image, so the first 100 bytes hold the whole
  // directory and only part of the picture.
  dir.write("a/cut.ico", bytes(icoFile({icoImage(sampleIcon(4), DefaultColorTable)})).substr(0, 100));
  dir.write("a/notes.ico", "not an icon");
  PreviewController& c = open(0);
  window(0).openDialog = chosen(dir / "a/", "*.ico");
  window(0).ui.shown.clear();
  c.command(CmdPreviewOpen);
  EXPECT_EQ(names(c), (std::vector<std::string>{"good1.ico", "good2.ico"}));
  // true.ico and big.ico make up the first 2, cut.ico and notes.ico the second. One box sums them
  // up, however many files were skipped.
  ASSERT_EQ(window(0).ui.texts(),
            std::vector<std::string>{"Files skipped in " + (dir / "a/*.ico") +
                                     ":\n2 without a 32 x 32 color icon (another size or depth)"
                                     "\n2 damaged or cut off, or not an icon file"});
  EXPECT_EQ(window(0).ui.shown[0].caption, "Preview");
  EXPECT_EQ(window(0).ui.shown[0].icon, BoxIcon::Information);

  // A refresh is no opening; a folder without such files says nothing.
  c.command(CmdRefresh);
  icoFiles("b", {"one.ico"});
  window(0).openDialog = chosen(dir / "b/", "*.ico");
  c.command(CmdPreviewOpen);
  // Still the one box from the first opening: neither the refresh nor the folder with only good
  // files added another.
  EXPECT_EQ(window(0).ui.shown.size(), 1u);
  EXPECT_EQ(names(c), std::vector<std::string>{"one.ico"});
}

TEST_F(PreviewControllerTest, RenameRefusesAnExistingIcoName) {
  icoFiles("a", {"a.ico", "b.ico"});
  PreviewController& c = show(0, "a", "*.ico", SourceKind::Ico);
  c.select(0);
  // Typed without extension and in upper case, it still collides with b.ico: the extension is
  // added and the case ignored.
  window(0).newName = "B";
  c.command(CmdRename);
  EXPECT_EQ(window(0).ui.texts(), std::vector<std::string>{"Can not rename to an existing ICO name!"});
  EXPECT_EQ(window(0).ui.shown[0].caption, "Rename");
  EXPECT_EQ(names(c), (std::vector<std::string>{"a.ico", "b.ico"}));
  EXPECT_TRUE(tavix_test::fileExists(dir / "a/a.ico"));
  EXPECT_FALSE(c.data().contentsChanged);

  window(0).newName = "c";
  c.command(CmdRename);
  // The renamed icon keeps its place in the grid; the list is not sorted again, so c.ico stands
  // before b.ico.
  EXPECT_EQ(names(c), (std::vector<std::string>{"c.ico", "b.ico"}));
  EXPECT_FALSE(tavix_test::fileExists(dir / "a/a.ico"));
  // Picture 0 was written for a.ico, so the same bytes under the new name show that the file was
  // only renamed.
  EXPECT_EQ(dir.read("a/c.ico"), ico(0));
  EXPECT_TRUE(c.data().contentsChanged);
}

TEST_F(PreviewControllerTest, TheEditedIconIsGuardedBeforeItChanges) {
  icoFiles("a", {"a.ico", "b.ico", "c.ico"});
  PreviewController& c = show(0, "a", "*.ico", SourceKind::Ico);
  c.select(1);
  c.doubleClicked();
  EXPECT_EQ(editor.edited, std::vector<int>{0}) << "a double click edits the icon";
  // Slot 0, icon 1: from here on b.ico counts as the icon being edited.
  editor.linked = LinkedIcon{0, 1};

  window(0).ui.answers = {Answer::Yes};
  c.select(0);
  c.command(CmdDelete);
  // Deleting icon 0 does not touch the linked icon, so the Edit window is left alone.
  EXPECT_EQ(editor.questions, 0) << "another icon changed";
  EXPECT_TRUE(editor.linked);

  editor.keepsEdit = true;
  // Yes confirms the deletion itself; the Edit window's own question comes on top and is refused
  // through keepsEdit.
  window(0).ui.answers = {Answer::Yes};
  c.select(1);
  c.command(CmdDelete);
  EXPECT_EQ(editor.questions, 1);
  EXPECT_EQ(names(c), (std::vector<std::string>{"~DELETED", "b.ico", "c.ico"})) << "the user kept the edit";
  EXPECT_TRUE(tavix_test::fileExists(dir / "a/b.ico"));

  editor.keepsEdit = false;
  window(0).ui.answers = {Answer::Yes};
  // b.ico is still selected, since the refused deletion changed nothing.
  c.command(CmdDelete);
  EXPECT_FALSE(editor.linked) << "the edited icon is gone from the window";
  EXPECT_EQ(names(c), (std::vector<std::string>{"~DELETED", "~DELETED", "c.ico"}));
  // A linked icon of another window is not this window's to guard.
  editor.linked = LinkedIcon{1, 2};
  EXPECT_TRUE(c.guardEditLink(true));
  // One question for each of the two tries on b.ico; the guard passed slot 1's icon without a
  // third.
  EXPECT_EQ(editor.questions, 2);
}

TEST_F(PreviewControllerTest, IconsAndLibrariesAreSavedByDefaultWhereTheyLastOutsideTheTemporaryFolder) {
  icoFiles("unpacked", {"x.ico"});
  PreviewController& zip = show(0, "unpacked", "*.ico", SourceKind::Zip);
  // Sets the slot up like an opened archive: the display fields lead to the unpacked files, the
  // source fields to the archive itself.
  zip.data().sourceDirectory = dir.dir("archives") + "/";
  zip.data().sourceFile = "set.zip";
  std::vector<std::string> starts;
  // Notes the folder in which the dialog would start and then cancels, so nothing is written
  // anywhere.
  window(0).saveDialog = [&](FileDialogBlock& block) {
    starts.push_back(block.path);
    return false;
  };
  window(0).ui.answers = {Answer::Ok};  // "must be saved as an ICO": Save now
  zip.command(CmdPreviewInstall);
  zip.command(CmdCopyTo);
  // Both commands start at the archive's folder and not at the one with the unpacked files.
  EXPECT_EQ(starts, std::vector<std::string>(2, dir.path("archives/")));

  // A scratch library lives in the temporary folder: no start there.
  icoFiles("a", {"y.ico"});
  show(1, "a", "*.ico", SourceKind::Ico).select(0);
  PreviewController& scratch = open(2);
  // The scratch window keeps its icons in a library, so y.ico arrives there as a record called
  // `y`.
  scratch.dropIcon(open(1), {1, 1}, true);
  ASSERT_EQ(names(scratch), std::vector<std::string>{"y"});
  starts.clear();
  // The copied function still refers to the same `starts`, which was emptied just before.
  window(2).saveDialog = window(0).saveDialog;
  scratch.command(CmdCopyTo);
  // Nor does the library's own Save As, which would leave it there.
  scratch.command(CmdPreviewSaveAs);
  EXPECT_EQ(starts, (std::vector<std::string>{"", ""}));
}

}  // namespace
}  // namespace icon::preview
