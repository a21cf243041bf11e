// The file dialogs driven as a user would: typing, choosing in the lists and
// the type buttons, OK and Cancel, and the messages they give.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include <filesystem>
#include <functional>

#include "iconeditor/dialogs/create_dir_dialog.h"
#include "iconeditor/dialogs/dialog_paths.h"
#include "iconeditor/dialogs/dialog_templates.h"
#include "iconeditor/dialogs/open_dialog.h"
#include "iconeditor/dialogs/rename_dialog.h"
#include "iconeditor/dialogs/save_as_dialog.h"
#include "tests/iconeditor_frame/frame_test_support.h"
#include "tests/platform_qt/qt_test_support.h"

namespace icon::frame_test {
namespace {

// The open dialog's controls, by number.
struct Controls {
  QWidget* dialog;
  template <typename W>
  W* at(int id) const {
    // Children are found by object name, so id 5 looks for "control5". A missing child, or one of
    // another class than W, gives null; the Save As test relies on that to show that a type has no
    // button.
    return dialog->findChild<W*>(QStringLiteral("control%1").arg(id));
  }
  QLineEdit* edit() const { return at<QLineEdit>(ControlFileName); }
  QListWidget* files() const { return at<QListWidget>(ControlFiles); }
  QListWidget* directories() const { return at<QListWidget>(ControlDirectories); }
  QPushButton* ok() const { return at<QPushButton>(ControlOk); }
  QRadioButton* type(SourceKind t) const { return at<QRadioButton>(TypeControl(t)); }
  // The label's text may be shortened to fit, as the long path test shows, so the full path is
  // read from the tool tip.
  std::string path() const { return at<QLabel>(ControlPath)->toolTip().toStdString(); }
  void type(const QString& text) const { edit()->setText(text); }
  void choose(QListWidget* list, const QString& text) const {
    // value(0) gives null when nothing matches, so a wrong text leaves no current item instead of
    // reading past an empty list.
    list->setCurrentItem(list->findItems(text, Qt::MatchExactly).value(0));
  }
  void activate(QListWidget* list, const QString& text) const {
    QListWidgetItem* item = list->findItems(text, Qt::MatchExactly).value(0);
    list->setCurrentItem(item);
    // No mouse event is sent: the signal is emitted directly, after the item has been made current
    // as a real double-click would have done.
    Q_EMIT list->itemDoubleClicked(item);
  }
  void cancel() const { at<QPushButton>(ControlCancel)->click(); }
};

// Keeps the rows in the order shown, so comparing with a vector checks the sorting as well as the
// content.
std::vector<std::string> texts(QListWidget* list) {
  std::vector<std::string> out;
  for (int i = 0; i < list->count(); ++i) out.push_back(list->item(i)->text().toStdString());
  return out;
}

// Each test starts from the same small tree: icon files in both letter cases, a library, a hidden
// file, a hidden folder and a subfolder. The block is both input and output, so a test that runs
// several dialogs carries the values of one run into the next unless it sets them again.
class RavelleDialogsTest : public FrameTest {
 protected:
  RavelleDialogsTest() {
    dir.write("icons/a.ico");
    dir.write("icons/B.ICO");
    dir.write("icons/lib.rvl");
    dir.write("icons/.hidden.ico");
    dir.dir("icons/sub");
    dir.write("icons/sub/c.ico");
    dir.dir("icons/.cache");
    block.path = dir / "icons/";
    // A message box runs its own event loop inside the dialog's. Without the answering timer, the
    // click that raised it would not return and the test would hang.
    answerBoxes();
  }
  // Runs the dialog; `user` acts in it once it shows.
  int run(const std::function<int()>& dialog, const std::function<void(const Controls&)>& user) {
    // Has to be arranged before dialog() is called, because that call returns only when the dialog
    // closes. For the same reason `user` must end with an accepted OK or with cancel().
    tavix_test::whenModal([&](QWidget* w) { user(Controls{w}); });
    return dialog();
  }
  FileDialogBlock block;
};

TEST_F(RavelleDialogsTest, OpenForTheEditWindowOffersOnlyIcoAndTakesAPattern) {
  block.icoOnly = true;
  // A type that icoOnly rules out: the dialog has to open on ICO instead and hand ICO back in the
  // block.
  block.type = SourceKind::Library;
  block.caption = "Open";
  int result = run([&] { return RunOpenDialog(nullptr, block); }, [&](const Controls& c) {
    EXPECT_EQ(c.dialog->windowTitle(), "Open");
    EXPECT_TRUE(c.type(SourceKind::Ico)->isChecked());
    for (SourceKind t : kDialogKinds) {
      if (t != SourceKind::Ico) {
        EXPECT_FALSE(c.type(t)->isEnabled()) << KindCode(t);
      }
    }
    EXPECT_EQ(c.edit()->text(), "*.ICO");
    // The order ignores case too: by byte value "B" (66) would come before "a" (97).
    EXPECT_EQ(texts(c.files()), (std::vector<std::string>{"a.ico", "B.ICO"})) << "any case, no hidden files";
    // The parent entry comes first, and the hidden .cache is left out just as the hidden file is.
    EXPECT_EQ(texts(c.directories()), (std::vector<std::string>{"[..]", "[sub]"}));
    EXPECT_EQ(c.path(), dir / "icons/");
    c.type("*.ico");
    c.ok()->click();
  });
  EXPECT_EQ(result, 1);
  EXPECT_EQ(block.path, dir / "icons/");
  EXPECT_EQ(block.name, "*.ico") << "a pattern is a valid answer for ICO";
  EXPECT_EQ(block.type, SourceKind::Ico);
}

TEST_F(RavelleDialogsTest, OpenWithAnotherTypeListsThePatternAndFindsTheFile) {
  block.type = SourceKind::Ico;
  int result = run([&] { return RunOpenDialog(nullptr, block); }, [&](const Controls& c) {
    c.type(SourceKind::Library)->click();
    EXPECT_EQ(c.edit()->text(), "*.RVL");
    EXPECT_EQ(texts(c.files()), (std::vector<std::string>{"lib.rvl"}));
    // Folder and pattern in one entry: OK moves the dialog to icons/sub/ and leaves only "*.rvl"
    // in the field.
    c.type("sub/*.rvl");
    c.ok()->click();  // a pattern: look there, and stay
    EXPECT_EQ(c.path(), dir / "icons/sub/");
    EXPECT_EQ(c.edit()->text(), "*.rvl");
    // The subfolder holds just c.ico, which the library pattern does not match.
    EXPECT_TRUE(c.files()->count() == 0);
    c.type("..");  // a folder's name goes there
    c.ok()->click();
    EXPECT_EQ(c.path(), dir / "icons/");
    // Going to a folder by name puts the type's own pattern back, in place of the "*.rvl" typed
    // before.
    EXPECT_EQ(c.edit()->text(), "*.RVL");
    c.type("LIB");  // no extension: the type's is added, and case does not matter
    c.ok()->click();
  });
  EXPECT_EQ(result, 1);
  EXPECT_EQ(block.path, dir / "icons/");
  // The result is the name found on disk: "LIB" gains the extension, matches lib.rvl whatever the
  // case, and comes back as lib.rvl.
  EXPECT_EQ(block.name, "lib.rvl");
  EXPECT_EQ(block.type, SourceKind::Library);
}

TEST_F(RavelleDialogsTest, OpenListsChoicesAndRefusesAMissingFile) {
  int result = run([&] { return RunOpenDialog(nullptr, block); }, [&](const Controls& c) {
    c.choose(c.files(), "B.ICO");
    EXPECT_EQ(c.edit()->text(), "B.ICO");
    // Choosing a folder only writes it into the field, in front of a pattern; the dialog moves
    // there on the double-click below.
    c.choose(c.directories(), "[sub]");
    EXPECT_EQ(c.edit()->text(), "sub/*.ICO") << "not a pattern: the type's pattern";
    c.activate(c.directories(), "[sub]");
    EXPECT_EQ(c.path(), dir / "icons/sub/");
    EXPECT_EQ(texts(c.files()), (std::vector<std::string>{"c.ico"}));
    c.type("nope.ico");
    c.ok()->click();
    // The refused name leaves the dialog open, so it still has to be closed; that is why the
    // result is 0 and not 1.
    c.cancel();
  });
  EXPECT_EQ(result, 0);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, "Error 2 opening " + dir / "icons/sub/nope.ico");
}

TEST_F(RavelleDialogsTest, NoFolderGivenStartsInTheCurrentOne) {
  block.path.clear();
  block.type = SourceKind::Scratch;  // not a dialog type: ICO
  std::string current = std::filesystem::current_path().string();
  // The block's paths end in a slash; the root already does, and would otherwise become "//".
  if (current != "/") current += "/";
  int result = run([&] { return RunOpenDialog(nullptr, block); }, [&](const Controls& c) {
    EXPECT_EQ(c.path(), current);
    EXPECT_TRUE(c.type(SourceKind::Ico)->isChecked());
    EXPECT_EQ(c.edit()->text(), "*.ICO");
    c.cancel();
  });
  EXPECT_EQ(result, 0);
}

TEST_F(RavelleDialogsTest, ALongPathShowsItsEnd) {
  // The folders add 98 characters (20 + 1 + 40 + 1 + 30 + 6) to the scratch folder's own path,
  // more than the label can show.
  block.path = dir.dir(std::string(20, 'a') + "/" + std::string(40, 'b') + "/" + std::string(30, 'c') + "/last") + "/";
  run([&] { return RunOpenDialog(nullptr, block); }, [&](const Controls& c) {
    auto* label = c.at<QLabel>(ControlPath);
    // U+2026 is the single ellipsis character, so the cut is made at the front and the innermost
    // folder stays readable.
    EXPECT_TRUE(label->text().startsWith(QChar(0x2026))) << label->text().toStdString();
    EXPECT_TRUE(label->text().endsWith("/last/"));
    EXPECT_EQ(label->toolTip().toStdString(), block.path);
    c.cancel();
  });
}

TEST_F(RavelleDialogsTest, SaveAsProposesNamesByType) {
  // Name and type disagree here: the ICO type shows a pattern at first, but the name is kept and
  // its stem returns once another type is clicked.
  block.name = "mylib.rvl";
  block.type = SourceKind::Ico;
  int result = run([&] { return RunSaveAsDialog(nullptr, block); }, [&](const Controls& c) {
    EXPECT_EQ(c.edit()->text(), "*.ICO") << "ICO from a Preview window: every icon";
    EXPECT_EQ(c.type(SourceKind::Executable), nullptr) << "only the four types it can write";
    c.type(SourceKind::Library)->click();
    EXPECT_EQ(c.edit()->text(), "mylib.RVL") << "the remembered name";
    c.type(SourceKind::Zip)->click();
    EXPECT_EQ(c.edit()->text(), "mylib.ZIP");
    c.type(SourceKind::Library)->click();
    c.ok()->click();
  });
  EXPECT_EQ(result, 1);
  EXPECT_EQ(block.path, dir / "icons/");
  // The field showed "mylib.RVL", but no such file exists, so the name comes back in lower case.
  // An existing file keeps its own case, as the Edit window test below shows.
  EXPECT_EQ(block.name, "mylib.rvl") << "a new name is lower case";
  EXPECT_EQ(block.extension, "rvl");
  EXPECT_EQ(block.type, SourceKind::Library);

  // A typed name's extension wins over the type checked, where it names
  // one on offer.
  for (const auto& [typed, type] : {std::pair{"pack.zip", SourceKind::Zip}, std::pair{"pack.Rvl", SourceKind::Library},
                                    std::pair{"pack.txt", SourceKind::Rvz}}) {
    // Set again in each round because the dialog writes its choice back: after "pack.zip" the
    // block would otherwise start the next round as Zip.
    block.type = SourceKind::Rvz;
    ASSERT_EQ(run([&] { return RunSaveAsDialog(nullptr, block); },
                  [&](const Controls& c) {
                    c.type(typed);
                    c.ok()->click();
                  }),
              1);
    // "pack.zip" and "pack.Rvl" override the checked Rvz, the second whatever its case; ".txt"
    // belongs to no type on offer, so Rvz stays.
    EXPECT_EQ(block.type, type) << typed;
  }
}

TEST_F(RavelleDialogsTest, SaveAsMessagesAndCancel) {
  block.multipleIco = true;
  block.type = SourceKind::Ico;
  int result = run([&] { return RunSaveAsDialog(nullptr, block); }, [&](const Controls& c) {
    EXPECT_FALSE(c.files()->isEnabled()) << "several ICO files are saved by pattern";
    c.type("one.ico");
    // Refused, since a single name cannot serve several icons. The dialog stays open, and the next
    // steps go on in the same run.
    c.ok()->click();
    c.type(SourceKind::Library)->click();
    EXPECT_TRUE(c.files()->isEnabled());
    c.type("x*.rvl");
    c.ok()->click();
    c.cancel();
  });
  // Cancel gives 2 here, whereas the open, create and rename dialogs give 0; a caller cannot treat
  // all the dialogs' results alike.
  EXPECT_EQ(result, 2);
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[0].text, "Multiple ICO saves require file name of '*.xxx'");
  EXPECT_EQ(boxes[1].text, "Wildcards not allowed!");
}

TEST_F(RavelleDialogsTest, SaveAsForTheEditWindowKeepsTheNameAndAnExistingFilesCase) {
  block.icoOnly = true;
  block.name = "b.ico";
  block.type = SourceKind::Library;
  int result = run([&] { return RunSaveAsDialog(nullptr, block); }, [&](const Controls& c) {
    EXPECT_FALSE(c.type(SourceKind::Library)->isEnabled());
    // The proposal joins the stem with the type's upper-case extension. "b.ICO" is thus neither
    // the name given nor the one on disk, and OK turns it into the latter.
    EXPECT_EQ(c.edit()->text(), "b.ICO");
    c.ok()->click();
  });
  EXPECT_EQ(result, 1);
  EXPECT_EQ(block.name, "B.ICO") << "the file that is there";
}

TEST_F(RavelleDialogsTest, CreateDirectoryTakesThirteenCharacters) {
  int result = run([&] { return RunCreateDirDialog(nullptr, block); }, [&](const Controls& c) {
    EXPECT_EQ(c.at<QLabel>(ControlCurrentDirectory)->toolTip().toStdString(), dir / "icons/");
    // 16 characters go in; the folder is made from the first 13, "a" to "m", and the block's path
    // then points into it.
    c.at<QLineEdit>(ControlNewDirectory)->setText("abcdefghijklmnop");
    c.ok()->click();
  });
  EXPECT_EQ(result, 1);
  EXPECT_EQ(block.path, dir / "icons/abcdefghijklm/");
  EXPECT_TRUE(DirectoryExists(block.path));

  result = run([&] { return RunCreateDirDialog(nullptr, block); }, [&](const Controls& c) {
    // An empty name leaves the current folder itself as the one to create. It exists since the
    // first run, so creation fails and the message names it without an addition.
    c.at<QLineEdit>(ControlNewDirectory)->setText("");
    c.ok()->click();
  });
  EXPECT_EQ(result, 0);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, "Could not create " + dir / "icons/abcdefghijklm/");

  result = run([&] { return RunCreateDirDialog(nullptr, block); }, [](const Controls& c) { c.cancel(); });
  EXPECT_EQ(result, 0);
}

TEST_F(RavelleDialogsTest, RenameRefusesPathsAndTakesThirteenCharacters) {
  std::string name = "smile";
  // `name` goes in as the old name and comes out as the new one; it changes only when the dialog
  // is accepted.
  int result = run([&] { return RunRenameDialog(nullptr, name); }, [&](const Controls& c) {
    EXPECT_EQ(c.at<QLabel>(ControlRenameFrom)->text(), "smile");
    auto* to = c.at<QLineEdit>(ControlRenameTo);
    // The old name is selected as a whole, so that typing replaces it.
    EXPECT_EQ(to->selectedText(), "smile");
    for (const char* bad : {"a:b", "a\\b", "a/b"}) {
      to->setText(bad);
      // Each refusal shows one box and keeps the dialog open, so the three bad names account for
      // the three boxes counted below.
      c.ok()->click();
    }
    // Another 16 characters cut to 13: the ten digits and "abc".
    to->setText("0123456789abcdef");
    c.ok()->click();
  });
  EXPECT_EQ(result, 1);
  EXPECT_EQ(name, "0123456789abc");
  ASSERT_EQ(boxes.size(), 3u);
  EXPECT_EQ(boxes[0].text, "Rename can not have drive or path components!");
  EXPECT_EQ(boxes[0].caption, "Rename");

  result = run([&] { return RunRenameDialog(nullptr, name); }, [](const Controls& c) {
    c.at<QLineEdit>(ControlRenameTo)->setText("other");
    c.cancel();
  });
  EXPECT_EQ(result, 0);
  EXPECT_EQ(name, "0123456789abc");
}

}  // namespace
}  // namespace icon::frame_test
