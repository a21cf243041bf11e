/*
 * Runs each dialog of the Qt platform for real and plays the user. A test first hands whenModal a
 * callback, then makes the platform call that opens the dialog and returns only once it is closed.
 * In between, the callback gets the open dialog, copies what it shows into locals captured by
 * reference, and answers or cancels it. The checks after the call compare those locals and the
 * returned value. Text goes in and comes back as Windows-1252 bytes, while the widgets hold
 * Unicode.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTreeView>
#include <QtTest/QTest>

#include "platform/qt/dialog_template.h"
#include "platform/qt/dialogs.h"
#include "platform/qt/qt_platform.h"
#include "tests/platform_qt/qt_test_support.h"

namespace platform {
namespace {

using tavix_test::whenModal;

// Gives every test a platform of its own. A failed ASSERT in SetUp keeps the test body from
// running, so bodies use the pointer unchecked.
class DialogsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    tavix_test::testApp();
    int argc = 0;
    platform = createQtPlatform(argc, nullptr);
    ASSERT_NE(platform, nullptr);
  }
  std::unique_ptr<Platform> platform;
};

// How the user answers a message box.
enum class Answer { Return, Escape, EscapeThenFirst, Click };

// One message box to open, how it is answered and the id code that must come back. The first field
// only labels failures.
struct BoxCase {
  const char* what;
  uint32_t style;
  Answer answer;
  QMessageBox::StandardButton click;  // for Answer::Click
  int expected;
};

// Style flags combine a button set with the number of the default button. MB_YESNOCANCEL with
// MB_DEFBUTTON3 makes Cancel the default, so Return gives IDCANCEL; MB_YESNO has only two buttons,
// so the same flag falls back to Yes. Sets without a Cancel button must ignore Escape, except a
// lone OK, where Escape counts as OK.
const BoxCase kBoxCases[] = {
    {"OK", MB_OK, Answer::Return, QMessageBox::NoButton, IDOK},
    {"Escape in an OK box is OK", MB_OK, Answer::Escape, QMessageBox::NoButton, IDOK},
    {"Escape is Cancel", MB_OKCANCEL, Answer::Escape, QMessageBox::NoButton, IDCANCEL},
    {"second button as default", MB_OKCANCEL | MB_DEFBUTTON2, Answer::Return, QMessageBox::NoButton, IDCANCEL},
    {"No", MB_YESNOCANCEL, Answer::Click, QMessageBox::No, IDNO},
    {"third button as default", MB_YESNOCANCEL | MB_DEFBUTTON3, Answer::Return, QMessageBox::NoButton, IDCANCEL},
    {"Escape does nothing in Yes/No", MB_YESNO, Answer::EscapeThenFirst, QMessageBox::NoButton, IDYES},
    {"No as default", MB_YESNO | MB_DEFBUTTON2 | MB_ICONEXCLAMATION, Answer::Return, QMessageBox::NoButton, IDNO},
    {"default past the last button is the first", MB_YESNO | MB_DEFBUTTON3, Answer::Return, QMessageBox::NoButton,
     IDYES},
    {"Retry as default", MB_ABORTRETRYIGNORE | MB_DEFBUTTON2, Answer::Return, QMessageBox::NoButton, IDRETRY},
    {"Ignore", MB_ABORTRETRYIGNORE, Answer::Click, QMessageBox::Ignore, IDIGNORE},
    {"Escape does nothing in Abort/Retry/Ignore", MB_ABORTRETRYIGNORE, Answer::EscapeThenFirst,
     QMessageBox::NoButton, IDABORT},
    {"Retry/Cancel escapes to Cancel", MB_RETRYCANCEL, Answer::Escape, QMessageBox::NoButton, IDCANCEL},
};

TEST_F(DialogsTest, MessageBoxAnswersAreTheIdCodes) {
  for (const BoxCase& c : kBoxCases) {
    bool stillOpenAfterEscape = false;
    whenModal([&](QWidget* w) {
      auto* box = qobject_cast<QMessageBox*>(w);
      ASSERT_NE(box, nullptr);
      switch (c.answer) {
        case Answer::Return:
          QTest::keyClick(box, Qt::Key_Return);
          break;
        case Answer::Escape:
          QTest::keyClick(box, Qt::Key_Escape);
          break;
        // The key is delivered before keyClick returns, so visibility can be read at once. These
        // rows set no default flag, so the default button is the first one, and clicking it ends a
        // box that Escape left open.
        case Answer::EscapeThenFirst:
          QTest::keyClick(box, Qt::Key_Escape);
          stillOpenAfterEscape = box->isVisible();
          box->defaultButton()->click();
          break;
        case Answer::Click:
          box->button(c.click)->click();
          break;
      }
    });
    EXPECT_EQ(platform->messageBox("text", "caption", c.style, true), c.expected) << c.what;
    // The flag is set in that one branch only; for other answers it stays false and says nothing.
    if (c.answer == Answer::EscapeThenFirst) {
      EXPECT_TRUE(stillOpenAfterEscape) << c.what;
    }
  }
}

TEST_F(DialogsTest, MessageBoxShowsPlainTextWithWindowsLineBreaksAndItsIcon) {
  QString text, title;
  // Starts at a value the test does not expect, so a callback that never ran cannot pass.
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  whenModal([&](QWidget* w) {
    auto* box = qobject_cast<QMessageBox*>(w);
    text = box->text();
    title = box->windowTitle();
    icon = box->icon();
    EXPECT_EQ(box->textFormat(), Qt::PlainText);
    box->defaultButton()->click();
  });
  // Covers each kind of line break: CR LF becomes one newline, not two, a lone CR becomes one as
  // well, and a lone LF stays. The tags must come through literally, and byte E9 must turn into é
  // in both text and caption.
  platform->messageBox("one\r\ntwo\rthree\nfour <b>\xe9</b>", "Tavix - \xe9", MB_OK | MB_ICONQUESTION, true);
  EXPECT_EQ(text, QString::fromUtf8("one\ntwo\nthree\nfour <b>\xc3\xa9</b>"));
  EXPECT_EQ(title, QString::fromUtf8("Tavix - \xc3\xa9"));
  EXPECT_EQ(icon, QMessageBox::Question);
}

// The text is a single short word, so only the caption can demand this width.
TEST_F(DialogsTest, MessageBoxIsAtLeastAsWideAsItsCaption) {
  const QString caption = "TVX_make 2.5 Runtime Creation";
  int width = 0;
  whenModal([&](QWidget* w) {
    width = w->width();
    QTest::keyClick(w, Qt::Key_Return);
  });
  platform->messageBox("Done.", caption.toStdString(), MB_OK, false);
  // The title is drawn by the window system, in a font Qt does not report for the dialog. The
  // application font in bold serves as an estimate, with 60 pixels on top.
  QFont bold = QApplication::font();
  bold.setBold(true);
  EXPECT_GT(width, QFontMetrics(bold).horizontalAdvance(caption) + 60) << "room for the title and its buttons";
}

// The shell's own captions, wider than the templates.
TEST_F(DialogsTest, TextAndListBoxesAreAtLeastAsWideAsTheirCaptions) {
  for (const bool list : {false, true}) {
    const QString caption = list ? "Active text or image editors" : "Change the Development Directory";
    // Opposite extremes, so that the first child measured replaces both.
    int width = 0, leftmost = INT_MAX, rightmost = 0;
    whenModal([&](QWidget* w) {
      width = w->width();
      // Direct children only: geometry() is relative to the parent, so deeper widgets would be
      // measured from another origin.
      for (QWidget* child : w->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        leftmost = std::min(leftmost, child->geometry().left());
        rightmost = std::max(rightmost, child->geometry().right());
      }
      QTest::keyClick(w, Qt::Key_Escape);
    });
    if (list) platform->listBox(caption.toStdString(), {"a"});
    else platform->textBox(caption.toStdString(), "p", "");
    EXPECT_GE(width, qt::widthForCaption(caption)) << caption.toStdString();
    // QRect::right() is the last pixel inside, hence the 1. In a dialog 300 wide with controls
    // from 10 to 289, the left margin is 10 and the right one 299 - 289 = 10. Up to 6 pixels of
    // difference are allowed.
    EXPECT_NEAR(leftmost, width - 1 - rightmost, 6) << "the controls stand in the middle";
  }
}

// Everything to be checked is copied out before Return closes the dialog. The cast to
// TemplateDialog is not checked at run time, so it belongs only in callbacks for dialogs built
// from a template.
TEST_F(DialogsTest, TextBoxIsLaidOutFromItsTemplateAndReturnsTheText) {
  QRect editGeometry, dialogRect;
  QString prompt, shown, caption;
  whenModal([&](QWidget* w) {
    auto* dialog = static_cast<qt::TemplateDialog*>(w);
    caption = dialog->windowTitle();
    prompt = dialog->control<QLabel>(qt::kIdPrompt)->text();
    auto* edit = dialog->control<QLineEdit>(qt::kIdEdit);
    shown = edit->text();
    editGeometry = edit->geometry();
    dialogRect = dialog->rect();
    edit->setText(QString::fromUtf8("new caf\xc3\xa9"));
    QTest::keyClick(edit, Qt::Key_Return);  // the default button is OK
  });
  // The é typed as Unicode comes back as the single byte E9.
  EXPECT_EQ(platform->textBox("Name", "Your &name:", "old"), std::optional<std::string>("new caf\xe9"));
  EXPECT_EQ(caption, "Name");
  EXPECT_EQ(prompt, "Your &name:");
  EXPECT_EQ(shown, "old");
  // Template coordinates scale with the font, so the expected pixels are worked out from the
  // current application font and not written as fixed numbers.
  const qt::DialogUnits units = qt::DialogUnits::forFont(QApplication::font());
  EXPECT_EQ(editGeometry, units.toPixels(5, 41, 164, 12));
  EXPECT_EQ(dialogRect.size(), units.toPixels(0, 0, 175, 82).size());
}

// Cancelling and confirming an empty text are different answers: the first gives no value, even
// though the field held "keep", the second gives a value that is the empty string.
TEST_F(DialogsTest, TextBoxCancelAndEscapeGiveNothing) {
  whenModal([](QWidget* w) {
    static_cast<qt::TemplateDialog*>(w)->control<QPushButton>(qt::kIdCancel)->click();
  });
  EXPECT_EQ(platform->textBox("c", "p", "keep"), std::nullopt);
  whenModal([](QWidget* w) { QTest::keyClick(w, Qt::Key_Escape); });
  EXPECT_EQ(platform->textBox("c", "p", "keep"), std::nullopt);
  whenModal([](QWidget* w) {
    auto* dialog = static_cast<qt::TemplateDialog*>(w);
    dialog->control<QLineEdit>(qt::kIdEdit)->clear();
    dialog->control<QPushButton>(qt::kIdOk)->click();
  });
  EXPECT_EQ(platform->textBox("c", "p", "gone"), std::optional<std::string>(""));
}

// The empty first entry must keep its row. If it were dropped, the last entry would come back as 1
// instead of 2, as indexes count from zero in the order the caller gave.
TEST_F(DialogsTest, ListBoxKeepsTheOrderAndReturnsTheChosenIndex) {
  QStringList shown;
  whenModal([&](QWidget* w) {
    auto* list = static_cast<qt::TemplateDialog*>(w)->control<QListWidget>(qt::kIdList);
    for (int i = 0; i < list->count(); ++i) shown << list->item(i)->text();
    list->setCurrentRow(2);
    static_cast<qt::TemplateDialog*>(w)->control<QPushButton>(qt::kIdOk)->click();
  });
  EXPECT_EQ(platform->listBox("Pick", {"", "a", "\xe9t\xe9"}), std::optional<size_t>(2));
  EXPECT_EQ(shown, (QStringList{"", "a", QString::fromUtf8("\xc3\xa9t\xc3\xa9")}));
}

// Nothing is selected when the box opens, so OK has no index to return and must not close it.
TEST_F(DialogsTest, ListBoxOkWithoutSelectionStaysOpenAndDoubleClickChooses) {
  bool openAfterOk = false;
  whenModal([&](QWidget* w) {
    auto* dialog = static_cast<qt::TemplateDialog*>(w);
    auto* list = dialog->control<QListWidget>(qt::kIdList);
    dialog->control<QPushButton>(qt::kIdOk)->click();
    openAfterOk = dialog->isVisible();
    // visualItemRect is in viewport coordinates, so the mouse events go to the viewport and not to
    // the list itself. The plain click comes first, as it does in a real double click.
    const QRect row = list->visualItemRect(list->item(1));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, row.center());
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, row.center());
  });
  EXPECT_EQ(platform->listBox("Pick", {"x", "y", "z"}), std::optional<size_t>(1));
  EXPECT_TRUE(openAfterOk);
}

TEST_F(DialogsTest, ListBoxReturnInTheListChoosesAsOkDoes) {
  whenModal([](QWidget* w) {
    auto* list = static_cast<qt::TemplateDialog*>(w)->control<QListWidget>(qt::kIdList);
    list->setCurrentRow(1);
    // The key goes to the list, which has the focus in ordinary use, and must still reach the
    // default action.
    QTest::keyClick(list, Qt::Key_Return);
  });
  EXPECT_EQ(platform->listBox("Pick", {"x", "y", "z"}), std::optional<size_t>(1));
}

// A row is selected first, to show that a selection counts for nothing without a confirmation.
TEST_F(DialogsTest, ListBoxCancelGivesNothing) {
  whenModal([](QWidget* w) {
    auto* dialog = static_cast<qt::TemplateDialog*>(w);
    dialog->control<QListWidget>(qt::kIdList)->setCurrentRow(0);
    dialog->control<QPushButton>(qt::kIdCancel)->click();
  });
  EXPECT_EQ(platform->listBox("Pick", {"x"}), std::nullopt);
}

// Adds a temporary folder with three files and a request that points to it. Each test gets a new
// fixture, so it may change the request or add files without affecting others; the folder is
// removed with the fixture.
class OpenFileTest : public DialogsTest {
 protected:
  void SetUp() override {
    DialogsTest::SetUp();
    ASSERT_TRUE(dir.isValid());
    // The capitals differ from the lower-case patterns below on purpose: a match that minds case
    // would miss Demo.TVX and pic.BMP.
    for (const char* name : {"Demo.TVX", "notes.txt", "pic.BMP"}) {
      QFile f(dir.filePath(name));
      ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    request.title = "Select a file";
    // Each pair is the label shown and then the patterns that do the filtering, separated by
    // semicolons.
    request.filters = {{"Script Files(*.TVX;*.TXT)", "*.tvx;*.txt"}, {"All Files(*.*)", "*.*"}};
    request.initialDir = dir.path().toStdString();
  }
  // Names the dialog lists (and does not gray out) once its directory is read.
  static QStringList listedNames(QFileDialog* dialog) {
    auto* model = dialog->findChild<QFileSystemModel*>();
    QStringList names;
    if (!model) return names;
    const QString path = dialog->directory().absolutePath();
    const QModelIndex root = model->index(path);
    // Read means every entry the model's filters let through is there: a
    // selected file stands in the model at once, the rest comes later from
    // its reading thread in batches, late on a busy machine.
    const QDir dir(path);
    // When the model disables names that do not match, they remain as rows, so every entry counts;
    // otherwise they are hidden and only matches count. With *.tvx and *.txt on the three files
    // that is 3 rows or 2. Waiting for the wrong number would time out or stop too early.
    const qsizetype onDisk = model->nameFilterDisables() ? dir.entryList(model->filter()).size()
                                                         : dir.entryList(model->nameFilters(), model->filter()).size();
    // The count on disk is taken once, before the wait, so files must not change meanwhile. A
    // folder with no matching entry runs into the 10 seconds and gives an empty list.
    if (!QTest::qWaitFor([&] { return model->rowCount(root) >= onDisk && onDisk > 0; }, 10000)) return names;
    for (int i = 0; i < model->rowCount(root); ++i) {
      const QModelIndex index = model->index(i, 0, root);
      // Rows grayed out by the filter are disabled, so leaving them out gives the same names in
      // both modes.
      if (model->flags(index) & Qt::ItemIsEnabled) names << index.data().toString();
    }
    // Sorted so that expectations do not depend on the view's order. Capitals sort before small
    // letters, so Demo.TVX precedes notes.txt.
    names.sort();
    return names;
  }
  QTemporaryDir dir;
  OpenFileRequest request;
};

TEST_F(OpenFileTest, FiltersMatchWithoutCaseAndTheChosenPathComesBack) {
  QStringList names;
  QString title, filter;
  whenModal([&](QWidget* w) {
    auto* dialog = qobject_cast<QFileDialog*>(w);
    ASSERT_NE(dialog, nullptr);
    // The tests reach into the dialog by the object names of Qt's own child widgets, which a
    // native dialog would not have.
    EXPECT_TRUE(dialog->testOption(QFileDialog::DontUseNativeDialog));
    title = dialog->windowTitle();
    filter = dialog->selectedNameFilter();
    names = listedNames(dialog);
    auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
    name->setText("Demo.TVX");
    QTest::keyClick(name, Qt::Key_Return);
  });
  // Only the bare name was typed; the full path has to be returned.
  EXPECT_EQ(platform->openFile(request), std::optional<std::string>(dir.filePath("Demo.TVX").toStdString()));
  EXPECT_EQ(title, "Select a file");
  // Only the beginning is compared, because the patterns are appended to the label.
  EXPECT_TRUE(filter.startsWith("Script Files(*.TVX;*.TXT)"));
  EXPECT_EQ(names, (QStringList{"Demo.TVX", "notes.txt"}));
}

// What the dialog shows when it opens: the name field, the filters offered
// and the one chosen, and the files listed.
struct OpenFileLooks {
  QString name;
  QStringList filters;
  QString chosenFilter;
  bool filterShown = false;
  QStringList names;
};

// With *.bmp the list shows only pic.BMP, although the chosen filter is still the script one. The
// count of two filters shows that the pattern was not added as a third.
TEST_F(OpenFileTest, TheInitialFileStandsInTheNameFieldAndTheFirstPairIsChosen) {
  struct Case {
    const char* initialFile;
    const char* nameField;
    QStringList names;
  } cases[] = {
      {"notes.txt", "notes.txt", {"Demo.TVX", "notes.txt"}},
      // A pattern filters the list as well, but is no filter of its own.
      {"*.bmp", "*.bmp", {"pic.BMP"}},
  };
  for (const Case& c : cases) {
    request.initialFile = c.initialFile;
    OpenFileLooks looks;
    whenModal([&](QWidget* w) {
      auto* dialog = qobject_cast<QFileDialog*>(w);
      looks.name = dialog->findChild<QLineEdit*>("fileNameEdit")->text();
      looks.filters = dialog->nameFilters();
      looks.chosenFilter = dialog->selectedNameFilter();
      looks.names = listedNames(dialog);
      dialog->reject();
    });
    EXPECT_EQ(platform->openFile(request), std::nullopt) << "cancelled";
    EXPECT_EQ(looks.name, c.nameField) << c.initialFile;
    EXPECT_EQ(looks.filters.size(), 2) << c.initialFile;
    EXPECT_TRUE(looks.chosenFilter.startsWith("Script Files(*.TVX;*.TXT)")) << c.initialFile;
    EXPECT_EQ(looks.names, c.names) << c.initialFile;
  }
}

TEST_F(OpenFileTest, AnEmptyFilterOffersNoFilterAndListsEveryFile) {
  request.filters.clear();
  OpenFileLooks looks;
  whenModal([&](QWidget* w) {
    auto* dialog = qobject_cast<QFileDialog*>(w);
    auto* combo = dialog->findChild<QWidget*>("fileTypeCombo");
    // A missing combo box and a hidden one both count as no filter shown.
    looks.filterShown = combo && combo->isVisible();
    looks.names = listedNames(dialog);
    dialog->reject();
  });
  platform->openFile(request);
  EXPECT_FALSE(looks.filterShown) << "no \"All Files\" or any other filter";
  EXPECT_EQ(looks.names, (QStringList{"Demo.TVX", "notes.txt", "pic.BMP"}));
}

TEST_F(OpenFileTest, NamesSizesAndDatesAreShownWhole) {
  QFile long_(dir.filePath("a rather long file name for a script.tvx"));
  ASSERT_TRUE(long_.open(QIODevice::WriteOnly));
  // A six-digit size, so that the size column needs room too. Closing the file writes it out
  // before the dialog reads its size.
  long_.write(QByteArray(123456, 'x'));
  long_.close();
  std::vector<std::pair<int, int>> columns;  // width shown, width needed
  whenModal([&](QWidget* w) {
    auto* dialog = qobject_cast<QFileDialog*>(w);
    // Called only for its wait until the folder has been read; the names are not needed.
    listedNames(dialog);
    auto* view = dialog->findChild<QTreeView*>("treeView");
    ASSERT_NE(view, nullptr);
    QTest::qWait(50);
    // The widest text of each column (names after their icon) must fit it.
    const QModelIndex root = view->rootIndex();
    // Name, size and date in Qt's file system model; column 2, the type, is left out.
    for (int column : {0, 1, 3}) {
      int needed = 0;
      for (int row = 0; row < view->model()->rowCount(root); ++row) {
        const QString text = view->model()->index(row, column, root).data().toString();
        needed = std::max(needed, view->fontMetrics().horizontalAdvance(text) + (column == 0 ? view->iconSize().width() : 0));
      }
      columns.emplace_back(view->columnWidth(column), needed);
    }
    dialog->reject();
  });
  platform->openFile(request);
  // Without this check, a callback that stopped early would leave no columns and the loop below
  // would pass.
  ASSERT_EQ(columns.size(), 3u);
  for (const auto& [shown, needed] : columns) EXPECT_GE(shown, needed);
}

TEST_F(OpenFileTest, SecondFilterCanBeTheFirstShown) {
  // Filters are numbered from 1, so 2 picks the *.* pair.
  request.filterIndex = 2;
  QStringList names;
  whenModal([&](QWidget* w) {
    auto* dialog = qobject_cast<QFileDialog*>(w);
    names = listedNames(dialog);
    dialog->reject();
  });
  platform->openFile(request);
  EXPECT_EQ(names, (QStringList{"Demo.TVX", "notes.txt", "pic.BMP"}));
}

// What the user types into the name field and confirms with Return, as in
// Windows' dialog: a pattern filters the list and the dialog stays open
// (the shell's editors were handed "C:\WORK\*.BMP"); a name is read in the
// folder the dialog shows, not in the program's working directory.
TEST_F(OpenFileTest, TypedNamesAreReadInTheDialogsFolderAndPatternsFilterTheList) {
  const QDir sub(dir.filePath("sub"));
  ASSERT_TRUE(QDir(dir.path()).mkdir("sub"));
  for (const char* name : {"inner.bmp", "inner.txt", "inner.tvx"}) {
    QFile f(sub.filePath(name));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  }
  // The dialog starts one level below the fixture's files, so a result in the parent folder shows
  // that ".." was resolved from the dialog's folder.
  request.initialDir = sub.path().toStdString();
  // The last text typed has to close the dialog; those before it must not. An empty
  // listedAfterFirst means that no list is checked. In the parent-folder pattern case "sub" stays
  // listed, as folders are not subject to name patterns, and the plain name typed next is read in
  // that parent. A name need not exist to be accepted, as the last case shows.
  struct Typed {
    const char* what;
    QStringList typed;  // each followed by Return
    QStringList listedAfterFirst;
    QString chosen;
  } cases[] = {
      {"a pattern, then a name", {"*.bmp", "inner.bmp"}, {"inner.bmp"}, "sub/inner.bmp"},
      {"two patterns at once", {"*.txt;*.bmp", "inner.txt"}, {"inner.bmp", "inner.txt"}, "sub/inner.txt"},
      {"a pattern in the parent folder", {"../*.tvx", "Demo.TVX"}, {"Demo.TVX", "sub"}, "Demo.TVX"},
      {"a name in the parent folder", {"../notes.txt"}, {}, "notes.txt"},
      {"a new name in the parent folder", {"../new script.tvx"}, {}, "new script.tvx"},
  };
  for (const Typed& c : cases) {
    // Assigned anew on each poll, so after a timeout it holds the last list seen, for the failure
    // message.
    QStringList listed;
    bool stayedOpen = true;
    whenModal([&](QWidget* w) {
      auto* dialog = qobject_cast<QFileDialog*>(w);
      auto* field = dialog->findChild<QLineEdit*>("fileNameEdit");
      for (qsizetype i = 0; i < c.typed.size(); ++i) {
        field->setText(c.typed[i]);
        QTest::keyClick(field, Qt::Key_Return);
        // Leaves before the visibility check, since the final Return is meant to close the dialog.
        if (i + 1 == c.typed.size()) break;
        stayedOpen = stayedOpen && dialog->isVisible();
        // The list is filtered anew a moment later.
        if (i == 0) (void)QTest::qWaitFor([&] { return (listed = listedNames(dialog)) == c.listedAfterFirst; }, 5000);
      }
      // A dialog left open would keep openFile from returning. Rejecting it turns that into a
      // failed comparison.
      if (dialog->isVisible()) dialog->reject();
    });
    EXPECT_EQ(platform->openFile(request), std::optional<std::string>(dir.filePath(c.chosen).toStdString()))
        << c.what;
    EXPECT_TRUE(stayedOpen) << c.what;
    if (!c.listedAfterFirst.isEmpty()) {
      EXPECT_EQ(listed, c.listedAfterFirst) << c.what;
    }
  }
}

// The label is kept whole, including its own parentheses, and the patterns follow in a last pair,
// separated by spaces as Qt expects.
TEST(NameFilter, PatternsComeFromTheSecondHalf) {
  EXPECT_EQ(qt::qtNameFilter("Script Files(*.TVX;*.TXT)", "*.tvx;*.txt"), "Script Files(*.TVX;*.TXT) (*.tvx *.txt)");
  EXPECT_EQ(qt::qtNameFilter("All", "*.*"), "All (*.*)");
}

TEST_F(DialogsTest, AboutBoxShowsItsTextsAndClosesWithOk) {
  QStringList texts;
  QString caption;
  whenModal([&](QWidget* w) {
    caption = w->windowTitle();
    // Labels without text are skipped. The others are compared in child order, so the test also
    // fixes the order of the lines.
    for (QLabel* label : w->findChildren<QLabel*>())
      if (!label->text().isEmpty()) texts << label->text();
    QTest::keyClick(w, Qt::Key_Return);
  });
  platform->aboutBox("About Tavix...", "Tavix for Windows", "Version 2.5", {"line one", "line two"});
  EXPECT_EQ(caption, "About Tavix...");
  EXPECT_EQ(texts, (QStringList{"Tavix for Windows", "Version 2.5", "line one", "line two"}));
}

}  // namespace
}  // namespace platform
