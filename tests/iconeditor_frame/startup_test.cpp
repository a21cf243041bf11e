// The file named on the command line decides the first window.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cctype>
#include <filesystem>

#include "iconeditor/app/startup.h"
#include "iconeditor/app/window_set.h"
#include "iconeditor/edit/edit_window.h"
#include "iconeditor/preview/preview_window.h"
#include "tests/iconeditor/fixtures/icon_fixtures.h"
#include "tests/iconeditor_frame/frame_test_support.h"

namespace icon::frame_test {
namespace {

using namespace frame;
using namespace app;
using namespace fixtures;

// Passes different names to OpenCommandLineFile and checks what the shared window set then holds:
// the Edit window, or a Preview window whose slot in slotTable tells the kind and the names of its
// source. Input files are written to the scratch directory first, and the boxes that come up are
// collected in `boxes`. The window set outlives a single call, so a test that loops over cases
// destroys its window and calls settle() at the end of each pass; the next pass then finds slot 0
// free and one window open.
class RavelleStartupTest : public FrameTest {
 protected:
  int openWindows() const {
    int n = Windows().edit ? 1 : 0;
    for (PreviewWindow* p : Windows().previews) n += p ? 1 : 0;
    return n;
  }
  std::string write(const std::string& name, const Bytes& bytes) {
    return dir.write(name, std::string(bytes.begin(), bytes.end()));
  }
};

TEST_F(RavelleStartupTest, NoFileOrANameWithoutADotOpensOneScratchPreview) {
  answerBoxes();
  // README exists on disk and `noext` does not, yet both end in a Scratch window: without a dot in
  // the name the argument is not treated as a file.
  for (std::string argument : {std::string(), dir.write("README", "x"), std::string("noext")}) {
    ASSERT_TRUE(OpenCommandLineFile(argument)) << argument;
    // The text after << is evaluated only when the check fails, so boxes[0] is read only when
    // there is a box.
    EXPECT_TRUE(boxes.empty()) << argument << ": " << boxes[0].text;
    EXPECT_EQ(openWindows(), 1);
    ASSERT_NE(Windows().previews[0], nullptr);
    EXPECT_EQ(Windows().previews[0]->windowTitle(), "Ravelle - [Scratch]");
    EXPECT_EQ(Windows().slotTable[0].kind, SourceKind::Scratch);
    Windows().previews[0]->destroyWindow();
    settle();
  }
}

TEST_F(RavelleStartupTest, AnIcoFileOpensOnlyTheEditWindowWithIt) {
  RawIcon raw = sampleIcon(3);
  // The upper-case extension counts as .ico, and the spelling on disk is kept in the title and in
  // fileName().
  std::string path = write("Icons/Smile.ICO", icoFile({icoImage(raw, DefaultColorTable)}));
  ASSERT_TRUE(OpenCommandLineFile(path));
  EXPECT_EQ(openWindows(), 1);
  EditWindow* edit = Windows().edit;
  ASSERT_NE(edit, nullptr);
  EXPECT_TRUE(edit->windowTitle().endsWith("/Smile.ICO")) << edit->windowTitle().toStdString();
  // The directory keeps its closing slash, so that directory() + fileName() is a whole path, which
  // later tests rely on.
  EXPECT_EQ(edit->directory(), dir / "Icons/");
  EXPECT_EQ(edit->fileName(), "Smile.ICO");
  EXPECT_EQ(edit->workingImage(), imageOf(raw, DefaultColorTable));
}

TEST_F(RavelleStartupTest, TheFilesOwnExtensionCountsWhateverDotsItsFoldersHold) {
  answerBoxes();
  // Dots in the folder and a second one in the name: only the last part, `.ico`, may decide.
  const std::string icon = write("my.icons/set.v2.ico", icoFile({icoImage(sampleIcon(2), DefaultColorTable)}));
  dir.write("my.icons/lib.rvl", "ZZ");
  const std::string below = dir.dir("my.icons/sub");
  const std::filesystem::path before = std::filesystem::current_path();
  // The relative arguments below are resolved against the process's working directory,
  // `my.icons/sub`; `../set.v2.ico` is then the file written as `my.icons/set.v2.ico`.
  std::filesystem::current_path(below);
  struct Case {
    std::string argument;
    bool edit;  // else a Preview window
    // The whole path for the Edit window, the folder for a library, and empty where a Scratch
    // window is expected.
    std::string shown;
  } cases[] = {
      {icon, true, icon},
      {"../set.v2.ico", true, icon},
      {"./../lib.rvl", false, dir / "my.icons/"},
      {"../../my.icons/sub", false, ""},  // no extension of its own: no file, as before
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.argument);
    ASSERT_TRUE(OpenCommandLineFile(c.argument));
    EXPECT_TRUE(boxes.empty()) << boxes[0].text;
    EXPECT_EQ(openWindows(), 1);
    if (c.edit) {
      ASSERT_NE(Windows().edit, nullptr);
      // The window holds the absolute path even when the argument was relative.
      EXPECT_EQ(Windows().edit->directory() + Windows().edit->fileName(), c.shown);
      Windows().edit->destroyWindow();
    } else {
      ASSERT_NE(Windows().previews[0], nullptr);
      const PreviewSlot& slot = Windows().slotTable[0];
      EXPECT_EQ(slot.kind, c.shown.empty() ? SourceKind::Scratch : SourceKind::Library);
      if (!c.shown.empty()) {
        EXPECT_EQ(slot.displayDirectory, c.shown);
      }
      Windows().previews[0]->destroyWindow();
    }
    settle();
  }
  // The working directory belongs to the whole process, so it is put back for the tests that run
  // later.
  std::filesystem::current_path(before);
}

TEST_F(RavelleStartupTest, ADosFormPathIsFoundWithoutRegardToCase) {
  std::string path = write("Icons/Smile.ico", icoFile({icoImage(sampleIcon(1), DefaultColorTable)}));
  std::string dos = "C:" + path;
  // `/tmp/Icons/Smile.ico`, for example, turns into `C:\TMP\ICONS\SMILE.ICO`. The cast to unsigned
  // char is needed because toupper is undefined for negative values, which a plain char can have.
  for (char& ch : dos) ch = ch == '/' ? '\\' : static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
  ASSERT_TRUE(OpenCommandLineFile(dos)) << dos;
  ASSERT_NE(Windows().edit, nullptr);
  // The window shows the names as they are on disk, not as they were typed.
  EXPECT_EQ(Windows().edit->directory() + Windows().edit->fileName(), path);
}

TEST_F(RavelleStartupTest, LibrariesAndArchivesOpenOnlyAPreviewWindow) {
  struct Case {
    const char* name;
    SourceKind kind;
  } cases[] = {{"lib.rvl", SourceKind::Library}, {"pack.RVZ", SourceKind::Rvz}, {"icons.zip", SourceKind::Zip}};
  for (const Case& c : cases) {
    // One byte is no readable library or archive, so the kind can come only from the extension;
    // `pack.RVZ` shows that its case does not matter.
    std::string path = dir.write(c.name, "x");
    ASSERT_TRUE(OpenCommandLineFile(path)) << c.name;
    EXPECT_EQ(openWindows(), 1);
    ASSERT_NE(Windows().previews[0], nullptr);
    const PreviewSlot& s = Windows().slotTable[0];
    EXPECT_EQ(s.kind, c.kind) << c.name;
    EXPECT_EQ(s.displayDirectory, dir.path() + "/");
    EXPECT_EQ(s.sourceDirectory, s.displayDirectory);
    EXPECT_EQ(s.displayFile, c.name);
    EXPECT_EQ(s.sourceFile, c.name);
    Windows().previews[0]->destroyWindow();
    settle();
  }
}

TEST_F(RavelleStartupTest, LaunchErrors) {
  std::string text = dir.write("notes.txt", "hello");
  std::string fakeIco = dir.write("fake.ico", std::string(100, 'x'));
  std::string folder = dir.dir("folder.ico");
  std::string pipe = dir / "pipe.rvl";
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0644), 0);
  struct Case {
    std::string argument;
    std::vector<std::string> texts;  // the boxes, in order
    std::string caption;             // of the last box
  } cases[] = {
      {text, {"File not found or incorrect file format: " + text}, "Ravelle Launch Error"},
      {fakeIco, {"Illegal file type!", "File not found or incorrect file format: " + fakeIco}, "Ravelle Launch Error"},
      {dir / "missing.ico", {"Error 2 opening " + dir / "missing.ico"}, ""},
      // Not a file: refused at once, a pipe without waiting for a writer.
      {folder, {"Error 5 opening " + folder}, ""},
      {pipe, {"Error 5 opening " + pipe}, ""},
  };
  answerBoxes();
  for (const Case& c : cases) {
    boxes.clear();
    EXPECT_FALSE(OpenCommandLineFile(c.argument)) << c.argument;
    // An ASSERT, because the loop below indexes c.texts by the number of boxes and back() needs at
    // least one.
    ASSERT_EQ(boxes.size(), c.texts.size()) << c.argument;
    for (size_t i = 0; i < boxes.size(); ++i) EXPECT_EQ(boxes[i].text, c.texts[i]);
    EXPECT_EQ(boxes.back().caption, c.caption) << c.argument;
    // A refused icon may still leave an Edit window; the next case must start without it.
    if (Windows().edit) Windows().edit->destroyWindow();
    settle();
  }
}

}  // namespace
}  // namespace icon::frame_test
