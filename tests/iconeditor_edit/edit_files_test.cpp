// The Edit window's file commands on real files: open, save, save as, the
// save question, install's refusal and icons taken from a Preview slot.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "iconeditor/edit/edit_files.h"
#include "iconeditor/model/ico_directory.h"
#include "iconeditor/model/icon_loading.h"
#include "iconeditor/model/library.h"
#include "iconeditor/model/palettes.h"
#include "tests/iconeditor/fixtures/icon_fixtures.h"
#include "tests/iconeditor/fixtures/scripted_ui.h"

namespace icon::edit {
namespace {

namespace fx = icon::fixtures;

// The window side, as far as the file commands reach it.
class FakeWindow : public EditHost, public EditFileHost {
 public:
  // EditHost
  void invalidate(const gdi::Rect&) override {}
  gdi::Point cursorPosition() override { return {}; }
  void setCursorPosition(gdi::Point) override {}
  void setCursorShape(EditCursor) override {}
  void confineCursor(const gdi::Rect*) override {}
  void setBusy(bool) override {}
  void captureMouse(bool) override {}
  gdi::Bitmap grabScreen(gdi::Point) override { return gdi::Bitmap(32, 32); }
  void setCaptureButtonDown(bool) override {}
  bool askSaveChanges() override { return files->askSaveChanges(); }
  void makeUntitled() override { files->makeUntitled(); }
  // EditFileHost
  std::optional<ChosenFile> chooseIconToOpen(std::string_view) override { return take(); }
  std::optional<ChosenFile> chooseIconToSave(std::string_view, std::string_view) override { return take(); }
  void setTitle(std::string_view directory, std::string_view name) override {
    title = std::string(directory) + "|" + std::string(name);
  }
  void refreshPreview(int slot) override { refreshed.push_back(slot); }
  void install(const std::string& path, int index) override { installed.push_back(path + "#" + std::to_string(index)); }

  // The answer is handed out once and then cleared, so a test that sets chosen for one dialog gets
  // Cancel from the next unless it sets it again.
  std::optional<ChosenFile> take() {
    std::optional<ChosenFile> c = chosen;
    chosen.reset();
    return c;
  }

  // Set by the fixture. The host calls askSaveChanges and makeUntitled go through it back to the
  // file commands, so it must point to them before the editor uses either.
  EditFiles* files = nullptr;
  std::optional<ChosenFile> chosen;  // the next dialog's answer; none is Cancel
  std::string title;
  std::vector<int> refreshed;
  std::vector<std::string> installed;
};

class EditFilesTest : public ::testing::Test {
 protected:
  // The body runs after the members below are built, so the window gets the address of a finished
  // EditFiles.
  EditFilesTest() { window.files = &files; }

  // Writes a file with a single image. Different seeds let a test tell which icon was loaded, and
  // sample() with the same seed gives the image to expect.
  void writeIco(const std::string& name, int seed) {
    fx::writeFile(dir.file(name), fx::icoFile({fx::icoImage(fx::sampleIcon(seed), DefaultColorTable)}));
  }
  IconImage sample(int seed) { return fx::imageOf(fx::sampleIcon(seed), DefaultColorTable); }
  EditDocument& document() { return editor.document(); }
  // Makes one undoable change: pixel (3, 3) becomes colour 4, which a later test looks for after
  // reopening the file. The change flag is set here by hand because the document is painted
  // directly, not through a tool.
  void drawSomething() {
    document().beginChange().paint(3, 3, 4);
    document().setDirty(true);
  }

  // The order of these members matters. C++ builds them from the top down and destroys them in
  // reverse: the workspace is given ui, the editor is given the window, and files is given the
  // editor, the workspace and the window.
  fx::TempDir dir;
  fx::ScriptedUi ui;
  IconWorkspace workspace{ui};
  FakeWindow window;
  EditController editor{window};
  EditFiles files{editor, workspace, window};
};

TEST_F(EditFilesTest, SaveAsWritesAnIcoFileThatOpensAgainAsTheSameIcon) {
  document().load(sample(3));
  drawSomething();
  window.chosen = ChosenFile{dir.path(), "Drawn.ICO"};
  ASSERT_TRUE(files.saveAs());
  // One 32 x 32 image of 16 colours: 6 + 16 bytes of ICO directory, a 40-byte header, 64 bytes of
  // colour table, 512 of pixels and 128 of mask make 766.
  EXPECT_EQ(std::filesystem::file_size(dir.file("Drawn.ICO")), 766u);
  EXPECT_EQ(files.fileName(), "Drawn.ICO");
  EXPECT_FALSE(document().dirty());
  // Saving also ends the undo step that drawSomething began.
  EXPECT_FALSE(document().undoEnabled());
  EXPECT_EQ(window.title, dir.path() + "|Drawn.ICO");
  // A copy taken after the save. The document is emptied next, so the comparison after openFile
  // can succeed only with what was read from disk.
  const IconImage saved = document().work();

  files.newIcon();
  EXPECT_EQ(document().work(), IconImage());
  EXPECT_TRUE(files.directory().empty());
  ASSERT_TRUE(files.openFile(dir.path(), "Drawn.ICO"));
  EXPECT_EQ(document().work(), saved);
  EXPECT_EQ(document().stored(), saved);
  // Covers the whole round trip: neither saving to a new name nor opening the result may show a
  // box.
  EXPECT_TRUE(ui.shown.empty());
}

TEST_F(EditFilesTest, SaveAsOverAnExistingFileAsksFirst) {
  writeIco("old.ico", 1);
  const fx::Bytes before = fx::readFile(dir.file("old.ico"));
  drawSomething();
  // Cancel at the replace question must leave three things alone: the bytes on disk, the change
  // flag and the untitled state, which shows as an empty directory.
  ui.answers = {Answer::Cancel};
  window.chosen = ChosenFile{dir.path(), "old.ico"};
  EXPECT_FALSE(files.saveAs());
  ASSERT_EQ(ui.shown.size(), 1u);
  EXPECT_EQ(ui.shown[0].text, "File " + dir.path() + "old.ico already exists.\n\nReplace?");
  EXPECT_EQ(ui.shown[0].caption, "Save As");
  EXPECT_EQ(fx::readFile(dir.file("old.ico")), before);
  EXPECT_TRUE(document().dirty());
  EXPECT_TRUE(files.directory().empty());

  // A name with a wildcard is refused with its own message, and saveAs fails as it does on Cancel.
  window.chosen = ChosenFile{dir.path(), "*.ico"};
  EXPECT_FALSE(files.saveAs());
  EXPECT_EQ(ui.shown.back().text, "Wildcards not allowed!");

  // Over an ICO file of several images the question says what goes.
  fx::writeFile(dir.file("multi.ico"), fx::icoFile({{16, 16, 16, 0, 1, 4, fx::Bytes(296, 0)},
                                                   fx::icoImage(fx::sampleIcon(1), DefaultColorTable)}));
  // The file just written holds a 16 x 16 image ahead of the 32 x 32 one, so the longer question
  // is expected. The answer is scripted again for this second question.
  ui.answers = {Answer::Cancel};
  window.chosen = ChosenFile{dir.path(), "multi.ico"};
  EXPECT_FALSE(files.saveAs());
  EXPECT_EQ(ui.shown.back().text, "File " + dir.path() +
                                      "multi.ico already exists.\nIt holds more than 1 icon form: only one 32 X 32 "
                                      "icon will be left.\n\nReplace?");
}

// Each refused file must leave both the drawn image and the name mine.ico in place, so that a
// later Save still goes to the file the image came from.
TEST_F(EditFilesTest, OpenRefusalsKeepTheImageAndTheCurrentFile) {
  writeIco("mine.ico", 2);
  ASSERT_TRUE(files.openFile(dir.path(), "mine.ico"));
  drawSomething();
  const IconImage kept = document().work();
  fx::writeFile(dir.file("prog.exe"), fx::NeBuilder().build());
  // Only the width and height given for the directory entry become 16. The image bytes stay as the
  // fixture made them for a 32 x 32 icon.
  fx::writeFile(dir.file("small.ico"), fx::icoFile({[&] {
                  fx::IcoImage i = fx::icoImage(fx::sampleIcon(1), DefaultColorTable);
                  i.width = i.height = 16;
                  return i;
                }()}));
  // An empty caption is compared too: the two refusals without one must pass no caption of their
  // own.
  struct Case {
    std::string name, text, caption;
  } cases[] = {
      {"prog.exe", "Use a Preview window to open multi-icon files.", "Open"},
      {"small.ico", "Not a 32 x 32 color icon!", ""},
      {"missing.ico", "Error 2 opening " + dir.path() + "missing.ico", ""},
  };
  for (const Case& c : cases) {
    // Cleared for each case, so the size check below means exactly one box for this file.
    ui.shown.clear();
    EXPECT_FALSE(files.openFile(dir.path(), c.name)) << c.name;
    ASSERT_EQ(ui.shown.size(), 1u) << c.name;
    EXPECT_EQ(ui.shown[0].text, c.text);
    EXPECT_EQ(ui.shown[0].caption, c.caption);
    EXPECT_EQ(document().work(), kept) << c.name;
    EXPECT_EQ(files.fileName(), "mine.ico") << c.name;
  }
}

// The 32 x 32 image comes second in the file and is still the one loaded. The document is left
// untitled, so saving asks for a name and does not write one icon over a file of several.
TEST_F(EditFilesTest, OpenOfSeveralImagesWarnsAndEditsUntitled) {
  fx::IcoImage small = fx::icoImage(fx::sampleIcon(1), DefaultColorTable);
  small.width = small.height = 16;
  fx::writeFile(dir.file("multi.ico"), fx::icoFile({small, fx::icoImage(fx::sampleIcon(5), DefaultColorTable)}));
  ASSERT_TRUE(files.openFile(dir.path(), "multi.ico"));
  EXPECT_EQ(document().work(), sample(5));
  EXPECT_TRUE(files.directory().empty());
  // Directory and name are both empty; the bar is what FakeWindow puts between them.
  EXPECT_EQ(window.title, "|");
  ASSERT_EQ(ui.shown.size(), 1u);
  EXPECT_EQ(ui.shown[0].caption, "Warning");
}

TEST_F(EditFilesTest, TheSaveQuestionAnswers) {
  writeIco("q.ico", 1);
  ASSERT_TRUE(files.openFile(dir.path(), "q.ico"));
  EXPECT_TRUE(files.askSaveChanges()) << "no changes, no question";
  EXPECT_TRUE(ui.shown.empty());

  editor.runEditCommand(CmdHorizFlip);
  // The answers are used in order. Cancel returns false, so the caller must stop. No returns true
  // but leaves the change flag set, which is why the next call asks again. Yes saves, returns true
  // and clears the flag.
  ui.answers = {Answer::Cancel, Answer::No, Answer::Yes};
  EXPECT_FALSE(files.askSaveChanges());
  EXPECT_EQ(ui.shown.back().text, "Save edit changes to q.ico ?");
  EXPECT_EQ(ui.shown.back().caption, "Ravelle");
  EXPECT_EQ(ui.shown.back().buttons, Buttons::YesNoCancel);
  EXPECT_TRUE(files.askSaveChanges());
  EXPECT_TRUE(document().dirty());
  EXPECT_TRUE(files.askSaveChanges());
  EXPECT_FALSE(document().dirty());
  IconImage flipped = sample(1);
  {
    // The expected image is made in a separate document, so it does not depend on the state of the
    // one being saved.
    EditDocument reference;
    reference.load(flipped);
    reference.flipHorizontal();
    flipped = reference.work();
  }
  ASSERT_TRUE(files.openFile(dir.path(), "q.ico"));
  EXPECT_EQ(document().work(), flipped);

  // No dialog answer is set here, so the Save As that follows Yes is cancelled. The question must
  // then return false, or the caller would go on and lose the drawing.
  files.makeUntitled();
  drawSomething();
  ui.shown.clear();
  ui.answers = {Answer::Yes};
  EXPECT_FALSE(files.askSaveChanges()) << "untitled goes to Save As, cancelled here";
  EXPECT_EQ(ui.shown[0].text, "Save edit changes to [Untitled] ?");
}

TEST_F(EditFilesTest, AFailedSaveKeepsTheChangeFlag) {
  writeIco("ro.ico", 1);
  ASSERT_TRUE(files.openFile(dir.path(), "ro.ico"));
  drawSomething();
  std::filesystem::remove(dir.file("ro.ico"));
  // A directory under the file's name makes the write fail whatever rights the test runs with; a
  // read-only file would not stop root.
  std::filesystem::create_directory(dir.file("ro.ico"));  // cannot be written as a file
  EXPECT_FALSE(files.save());
  EXPECT_TRUE(document().dirty());
  EXPECT_EQ(ui.shown.back().text, "Cannot write to " + dir.path() + "ro.ico");
}

TEST_F(EditFilesTest, InstallNeedsASavedIcon) {
  drawSomething();
  files.install();
  ASSERT_EQ(ui.shown.size(), 1u);
  EXPECT_EQ(ui.shown[0].text, "Edited or untitled icon!\nMust be saved to a file before it can be installed.");
  EXPECT_EQ(ui.shown[0].caption, "Install");
  EXPECT_EQ(ui.shown[0].icon, BoxIcon::Warning);
  EXPECT_TRUE(window.installed.empty());
  // Saving under a name removes both obstacles at once: the icon is no longer untitled and no
  // longer changed.
  window.chosen = ChosenFile{dir.path(), "inst.ico"};
  ASSERT_TRUE(files.saveAs());
  EXPECT_TRUE(files.installAllowed());
  files.install();
  // The index is -1 for an icon that is a whole ICO file. An icon in a library passes its record
  // number.
  EXPECT_EQ(window.installed, std::vector<std::string>{dir.path() + "inst.ico#-1"});
}

TEST_F(EditFilesTest, AnIconFromALibrarySavesBackIntoItsRecord) {
  fx::writeFile(dir.file("Lib.RVL"), fx::rvlFile({{"alpha", 0, fx::sampleIcon(1)}, {"beta", 0, fx::sampleIcon(2)}}));
  SlotTable slots;
  PreviewSlot& slot = slots[1];
  // For a library opened directly, the displayed file and the source are the same. They differ for
  // an archive member.
  slot.displayDirectory = slot.sourceDirectory = dir.path();
  slot.displayFile = slot.sourceFile = "Lib.RVL";
  // The slot's entries must be read before one is selected and loaded. Index 1 is the second
  // record, beta.
  ASSERT_TRUE(ReadLibrary(workspace, slots, 1, SourceKind::Library));
  slot.selected = 1;
  files.loadFromPreview(slots, 1);
  EXPECT_EQ(document().work(), sample(2));
  EXPECT_EQ(window.title, dir.path() + "|Lib.RVL:beta");
  ASSERT_TRUE(files.previewLink().has_value());
  EXPECT_EQ(*files.previewLink(), (PreviewLink{1, 1}));
  EXPECT_FALSE(document().dirty());

  drawSomething();
  ui.answers = {Answer::Ok};
  ASSERT_TRUE(files.save());
  // A save into a previewed library asks the window to refresh that slot, once.
  EXPECT_EQ(window.refreshed, std::vector<int>{1});
  // Two records of 649 bytes after the first 2 bytes make 1300. An appended copy would make it
  // 1949.
  EXPECT_EQ(std::filesystem::file_size(dir.file("Lib.RVL")), 2u + 2 * 649u) << "written over, not appended";
  // A fresh table holds no images yet, so what is compared below was read back from the file.
  SlotTable again;
  again[0].displayDirectory = dir.path();
  again[0].displayFile = "Lib.RVL";
  ASSERT_TRUE(ReadLibrary(workspace, again, 0, SourceKind::Library));
  // Reading a library does not by itself promise the image, so it is loaded before the
  // pointer-like member is dereferenced.
  ASSERT_TRUE(EnsureIconLoaded(workspace, again, 0, 1));
  EXPECT_EQ(*again[0].entries[1].image, document().work());
  files.install();
  EXPECT_EQ(window.installed, std::vector<std::string>{dir.path() + "Lib.RVL#1"});
}

TEST_F(EditFilesTest, AnIcoFileFromAPreviewSavesAsItselfAndAZipMemberIsTitledByItsArchive) {
  writeIco("face.ico", 3);
  SlotTable slots;
  PreviewSlot& slot = slots[2];
  slot.kind = SourceKind::Ico;
  slot.displayDirectory = dir.path();
  // The pattern lists the folder, where face.ico is the only file, so entry 0 is that file.
  slot.displayFile = "*.ico";
  ASSERT_TRUE(ReadIcoDirectory(workspace, slots, 2));
  slot.selected = 0;
  files.loadFromPreview(slots, 2);
  EXPECT_EQ(window.title, dir.path() + "|face.ico");
  drawSomething();
  ASSERT_TRUE(files.save());
  EXPECT_EQ(window.refreshed, std::vector<int>{2});
  ASSERT_TRUE(files.openFile(dir.path(), "face.ico"));
  // Colour 4 at (3, 3) is the pixel from drawSomething, now read back from disk.
  EXPECT_EQ(document().work().drawIndexAt(3, 3), 4);
  files.install();
  EXPECT_EQ(window.installed, std::vector<std::string>{dir.path() + "face.ico#-1"});

  // The members of an archive live unpacked in a folder of their own.
  slot.kind = SourceKind::Zip;
  // The display fields still name the real folder, and the source fields name the archive. The
  // title follows the source, while the directory used for saving follows the display side.
  slot.sourceDirectory = "/archives/";
  slot.sourceFile = "set.zip";
  files.loadFromPreview(slots, 2);
  EXPECT_EQ(window.title, "/archives/|set.zip:face");
  EXPECT_EQ(files.directory(), dir.path()) << "Save writes the unpacked member";
}

TEST_F(EditFilesTest, AnIconFromAReadOnlyIcaLibrarySavesAsAnIcoFile) {
  fx::writeFile(dir.file("old.ica"), fx::icaFile({fx::sampleIcon(7)}));
  const fx::Bytes before = fx::readFile(dir.file("old.ica"));
  SlotTable slots;
  slots[0].displayDirectory = dir.path();
  slots[0].displayFile = "old.ica";
  ASSERT_TRUE(ReadLibrary(workspace, slots, 0, SourceKind::Ica));
  slots[0].kind = SourceKind::Ica;
  slots[0].selected = 0;
  files.loadFromPreview(slots, 0);
  EXPECT_EQ(document().work(), sample(7));
  drawSomething();
  window.chosen = ChosenFile{dir.path(), "new.ico"};
  // save() turns into Save As here: it takes the name from the dialog's answer and leaves the old
  // library's bytes as they were. The document then belongs to new.ico.
  ASSERT_TRUE(files.save());
  EXPECT_EQ(fx::readFile(dir.file("old.ica")), before);
  EXPECT_EQ(std::filesystem::file_size(dir.file("new.ico")), 766u);
  EXPECT_EQ(files.fileName(), "new.ico");
  EXPECT_FALSE(document().dirty());
}

TEST_F(EditFilesTest, ADeletedIconFromAPreviewIsAnUntitledChangedIcon) {
  // The record's name marks it as deleted, although its image can still be read.
  fx::writeFile(dir.file("d.rvl"), fx::rvlFile({{"~DELETED", 0, fx::sampleIcon(4)}}));
  SlotTable slots;
  slots[0].displayDirectory = dir.path();
  slots[0].displayFile = "d.rvl";
  ASSERT_TRUE(ReadLibrary(workspace, slots, 0, SourceKind::Library));
  slots[0].selected = 0;
  files.loadFromPreview(slots, 0);
  EXPECT_EQ(document().work(), sample(4));
  // The change flag is set without any drawing, so leaving the icon brings up the save question.
  // With no directory and no link, a save cannot go back into the deleted record.
  EXPECT_TRUE(document().dirty());
  EXPECT_TRUE(files.directory().empty());
  EXPECT_FALSE(files.previewLink().has_value());
  EXPECT_EQ(window.title, "|");
}

}  // namespace
}  // namespace icon::edit
