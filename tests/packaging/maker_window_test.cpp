// TVX_make's window on the offscreen platform: the three step dialogs
// through a whole pass and a second one, their lists and checks, the
// script's check before a program is made of it, and closing the main
// window while one of their boxes is open.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <filesystem>
#include <functional>
#include <memory>

#include "dosfs/dosfs.h"
#include "interpreter/check/script_check.h"
#include "packaging/windows/maker_window.h"
#include "tests/packaging/runtime_images.h"
#include "tests/platform_qt/qt_test_support.h"

namespace {

using packaging::maker::MakerWindow;
using packaging::maker::StepDialog;
using tavix_test::ScratchDir;
using tavix_test::writeFile;

// The check TVX_make is given: the one tavix --check runs.
std::vector<packaging::maker::ScriptFinding> kitCheck(const std::string& hostPath, const std::string& shownName) {
  std::vector<packaging::maker::ScriptFinding> found;
  // The script is read by its host path, but the finished lines carry shownName, the name the user
  // knows it by. Severity shrinks to a bool here: true for an error, false for anything milder.
  for (const interp::check::Finding& f : interp::check::checkScript(tavix_test::readFile(hostPath)))
    found.push_back({f.severity == interp::check::Finding::Severity::Error, f.line, f.text,
                     interp::check::findingLine(shownName, f)});
  return found;
}

// What a message box showed, copied out because the box is gone by the time the test looks. If
// shown is still false, no box was answered through this record.
struct BoxSeen {
  QString text;
  QString caption;
  QMessageBox::StandardButtons buttons;
  bool shown = false;
};

// Answers the next message box with button; whileOpen runs first, inside it.
void answerNextBox(QMessageBox::StandardButton button, BoxSeen* seen = nullptr,
                   std::function<void()> whileOpen = {}) {
  // Call this before the click that opens the box, since that click does not return until the box
  // is closed. The lambda copies the pointer and not the record, so seen must live until the box
  // has been answered.
  tavix_test::whenModal([=](QWidget* modal) {
    auto* box = qobject_cast<QMessageBox*>(modal);
    // A modal widget that is not a message box is left alone, unanswered and unrecorded.
    if (!box) return;
    // The record is filled before whileOpen and the click, either of which may bring the box to
    // its end. The whole struct is replaced, so it can be used again for a later box.
    if (seen) *seen = {box->text(), box->windowTitle(), box->standardButtons(), true};
    if (whileOpen) whileOpen();
    // button() gives null when the box does not offer that button, and then nothing is clicked.
    if (QAbstractButton* b = box->button(button)) b->click();
  });
}

QStringList entries(QListWidget* list) {
  QStringList out;
  for (int i = 0; i < list->count(); ++i) out << list->item(i)->text();
  return out;
}

class MakerWindowTest : public ::testing::Test {
 protected:
  // Order matters: the application must exist before any widget, and the files and current
  // directory must be in place before step 11 opens, because the dialog lists that directory.
  void SetUp() override {
    tavix_test::testApp();
    std::filesystem::copy_file(tavix_test::builtProgram("tavix"), dir / "tavix.exe");
    writeFile(dir / "demo.tvx", tavix_test::messageScript("made in the dialogs"));
    writeFile(dir / "notes.txt", "not a script");
    std::filesystem::create_directories(dir / "sub");
    writeFile(dir / "sub/other.tvx", tavix_test::messageScript("second pass"));
    ASSERT_TRUE(dosfs::fs().changeDir(dir.path()));
    window = std::make_unique<MakerWindow>(kitCheck);
    window->show();
    window->openStep(11);
  }
  // dosfs::fs() outlives a single test, so its current directory is moved out of this test's
  // scratch folder before the next one starts.
  void TearDown() override { dosfs::fs().changeDir("/"); }

  // The current dialog is asked for afresh on each use, because an accepted OK replaces it with
  // the next step's. The casts below are unchecked, so each id has to belong to the widget type
  // named with it.
  StepDialog* step() { return window->currentStep(); }
  QLineEdit* name() { return static_cast<QLineEdit*>(step()->control(packaging::maker::kIdName)); }
  QListWidget* files() { return static_cast<QListWidget*>(step()->control(packaging::maker::kIdFileList)); }
  QListWidget* dirs() { return static_cast<QListWidget*>(step()->control(packaging::maker::kIdDirList)); }
  QPushButton* button(int id) { return static_cast<QPushButton*>(step()->control(id)); }
  QString currentDir() {
    return static_cast<QLabel*>(step()->control(packaging::maker::kIdCurrentDir))->text();
  }
  // Works like typing a name and pressing OK, then lets queued events run. If the name will raise
  // a box, answerNextBox must already have been called.
  void enter(const QString& text) {
    name()->setText(text);
    button(packaging::maker::kIdOk)->click();
    QCoreApplication::processEvents();
  }
  // Runs the program's message loop until it ends (or 10 s have passed).
  int runUntilEnd(std::function<void()> first) {
    // The zero timer makes first run inside the loop, since an exit requested before exec() starts
    // would have no effect. A loop that never ends by itself returns 99, which callers tell apart
    // from the expected 0.
    QTimer::singleShot(0, first);
    QTimer::singleShot(10000, [] { QCoreApplication::exit(99); });
    return QCoreApplication::exec();
  }

  // Members are destroyed in reverse order, so the window goes before the folder it has been
  // listing.
  ScratchDir dir;
  std::unique_ptr<MakerWindow> window;  // made after the application
};

TEST_F(MakerWindowTest, AWholePassAndASecondOne) {
  ASSERT_EQ(step()->number(), 11);
  EXPECT_EQ(name()->text(), "*.exe");
  EXPECT_EQ(entries(files()), QStringList{"tavix.exe"});
  EXPECT_TRUE(entries(dirs()).contains("[sub]"));
  EXPECT_TRUE(entries(dirs()).contains("[..]"));
  EXPECT_TRUE(entries(dirs()).contains("[-c-]"));
  EXPECT_EQ(currentDir().toStdString(), dosfs::fs().toDos(dir.path()));

  // Selecting the row is enough to fill the field; OK then takes the name as if it had been typed.
  files()->setCurrentRow(0);  // a selection puts the name into the field
  EXPECT_EQ(name()->text(), "tavix.exe");
  button(packaging::maker::kIdOk)->click();
  ASSERT_EQ(step()->number(), 22);
  EXPECT_EQ(name()->text(), "*.TVX");
  EXPECT_EQ(entries(files()), QStringList{"demo.tvx"});
  enter("*.TXT");  // a pattern lists and stays the dialog's pattern
  EXPECT_EQ(entries(files()), QStringList{"notes.txt"});
  EXPECT_EQ(step()->pattern(), "*.TXT");
  enter("demo.tvx");
  ASSERT_EQ(step()->number(), 33);
  EXPECT_EQ(name()->text(), "demo.exe");  // proposed from the script's name

  BoxSeen success;
  // Yes answers the question about creating another program, which is what leads back to step 11
  // for the second pass.
  answerNextBox(QMessageBox::Yes, &success);
  button(packaging::maker::kIdOk)->click();
  EXPECT_EQ(success.text.toStdString(), "Final Runtime EXE file successfully created. \nDo you want to create another?");
  EXPECT_EQ(success.caption, "TVX_make 2.5 Runtime Creation");
  // WM_USER opens step 1 again.
  ASSERT_TRUE(QTest::qWaitFor([&] { return step() && step()->number() == 11; }, 5000));
  ASSERT_EQ(step()->number(), 11);
  EXPECT_EQ(name()->text(), "*.exe");
  const auto run = tavix_test::runHeadless(dir / "demo.exe");
  EXPECT_NE(run.out.find("title=\"Tavix Runtime\""), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("made in the dialogs"), std::string::npos) << run.out;

  // The second pass accepts the same template and overwrites the output when told.
  enter("TAVIX.EXE");
  ASSERT_EQ(step()->number(), 22);
  // The script may be given with a folder. The name proposed from it drops that folder:
  // sub\other.tvx gives other.exe.
  enter("sub\\other.tvx");
  ASSERT_EQ(step()->number(), 33);
  EXPECT_EQ(name()->text(), "other.exe");
  BoxSeen overwrite, another;
  // The success box opens within the same OK click, right after the overwrite box is answered, so
  // its answer has to be prepared while the first box is still open.
  answerNextBox(QMessageBox::Yes, &overwrite, [&] { answerNextBox(QMessageBox::No, &another); });
  // The name finds the first pass's demo.exe in the starting folder, despite the capitals and
  // although the script came from sub.
  enter("DEMO.EXE");
  EXPECT_EQ(overwrite.text, "This file already exists. Overwrite it?");
  EXPECT_TRUE(another.shown);
  EXPECT_TRUE(window->ending());
  EXPECT_FALSE(window->isVisible());
  // Running the file again shows that its contents were replaced, not just that the question was
  // asked.
  EXPECT_NE(tavix_test::runHeadless(dir / "demo.exe").out.find("second pass"), std::string::npos);
}

TEST_F(MakerWindowTest, ChecksKeepTheDialogWithItsMessage) {
  BoxSeen seen;
  answerNextBox(QMessageBox::Ok, &seen);
  enter("notes.txt");
  EXPECT_EQ(seen.text, "This is not the Tavix 2.5 interpreter file (TAVIX.EXE)");
  EXPECT_EQ(step()->number(), 11);
  answerNextBox(QMessageBox::Ok, &seen);
  enter("nowhere");
  EXPECT_EQ(seen.text, "File name or path is invalid");
  EXPECT_EQ(seen.buttons, QMessageBox::Ok);
  enter("tavix.exe");
  enter("demo.tvx");
  ASSERT_EQ(step()->number(), 33);
  // None of these ends in .exe: one has no extension, one has another, and one has .exe only in
  // the middle. Each leaves the dialog at step 33.
  for (const char* notExe : {"demo", "demo.com", "demo.exe.bak"}) {
    SCOPED_TRACE(notExe);
    answerNextBox(QMessageBox::Ok, &seen);
    enter(notExe);
    EXPECT_EQ(seen.text, "File name or path is invalid");
    EXPECT_EQ(step()->number(), 33);
  }
  EXPECT_FALSE(tavix_test::fileExists(dir / "demo"));
  // The name is good this time, so the box to answer is the one offering to create another
  // program.
  answerNextBox(QMessageBox::No);
  enter("Upper.EXE");  // any case of .exe names the output
  EXPECT_TRUE(tavix_test::fileExists(dir / "Upper.EXE"));
}

// A clean script asks nothing (the passes above); one with errors lists them
// and the user makes it anyway or chooses again.
TEST_F(MakerWindowTest, AScriptThatCannotRunAsksBeforeItIsMade) {
  writeFile(dir / "bad.tvx", "MessageBox(OK, 1, NOICON, \"hi\", \"t\", R)\nFrobnicate(1,2)\nGoto nowhere\n");
  std::string many;
  for (int i = 0; i < 10; ++i) many += "Frobnicate\n";
  writeFile(dir / "many.tvx", many);
  writeFile(dir / "warned.tvx", "End\nMessageBox(OK, 1, NOICON, \"never\", \"t\", R)\n");  // a warning only
  enter("tavix.exe");
  ASSERT_EQ(step()->number(), 22);

  BoxSeen seen;
  answerNextBox(QMessageBox::No, &seen);
  enter("bad.tvx");
  EXPECT_EQ(seen.text.toStdString(),
            "bad.tvx stops where a statement cannot run:\n\n"
            "Line 2: Syntax error: unknown command FROBNICATE\n"
            "Line 3: Label not found: no label is named NOWHERE\n\n"
            "Make the program anyway?");
  EXPECT_EQ(seen.caption, "TVX_make 2.5 Runtime Creation");
  EXPECT_EQ(seen.buttons, QMessageBox::Yes | QMessageBox::No);
  EXPECT_EQ(step()->number(), 22) << "No goes back to choosing the script";

  answerNextBox(QMessageBox::No, &seen);
  enter("many.tvx");
  EXPECT_TRUE(seen.text.contains("Line 8: Syntax error: unknown command FROBNICATE\n... and 2 more.\n"))
      << seen.text.toStdString();
  EXPECT_FALSE(seen.text.contains("Line 9")) << seen.text.toStdString();

  // Clears the record of the many.tvx box, whose shown would otherwise still be true.
  seen = {};
  enter("warned.tvx");
  EXPECT_FALSE(seen.shown) << "a warning holds nothing back";
  ASSERT_EQ(step()->number(), 33);
  EXPECT_EQ(name()->text(), "warned.exe");
  // Goes straight back to choosing a script, without passing through Cancel and its question.
  window->openStep(22);

  answerNextBox(QMessageBox::Yes, &seen);
  enter("bad.tvx");
  ASSERT_EQ(step()->number(), 33) << "Yes makes it anyway";
  answerNextBox(QMessageBox::No);
  enter("bad.exe");
  EXPECT_TRUE(tavix_test::fileExists(dir / "bad.exe"));
}

// The tavix beside TVX_make is proposed in the first step, in the user's
// folder where no interpreter is, and again for another pass.
TEST_F(MakerWindowTest, TheFirstStepProposesTheInterpreterBesideTheMaker) {
  // The fixture's window was made without an interpreter path, so it is replaced by one that gets
  // the path as its second argument.
  window.reset();
  std::filesystem::create_directories(dir / "home");
  ASSERT_TRUE(dosfs::fs().changeDir(dir / "home"));
  writeFile(dir / "home/hello.tvx", tavix_test::messageScript("proposed"));
  window = std::make_unique<MakerWindow>(kitCheck, dir / "tavix.exe");
  window->show();
  window->openStep(11);
  // The field holds the full host path, while the list and the pattern still belong to the user's
  // folder. The list is empty because home contains no .exe file.
  EXPECT_EQ(name()->text().toStdString(), dir / "tavix.exe");
  EXPECT_TRUE(entries(files()).isEmpty());
  EXPECT_EQ(step()->pattern(), "*.exe");
  // OK with nothing typed accepts the proposal, although the file lies outside the folder being
  // listed.
  button(packaging::maker::kIdOk)->click();
  ASSERT_EQ(step()->number(), 22);
  enter("hello.tvx");
  ASSERT_EQ(step()->number(), 33);
  answerNextBox(QMessageBox::Yes);
  button(packaging::maker::kIdOk)->click();
  // WM_USER opens step 1 again.
  ASSERT_TRUE(QTest::qWaitFor([&] { return step() && step()->number() == 11; }, 5000));
  EXPECT_EQ(name()->text().toStdString(), dir / "tavix.exe");
  EXPECT_NE(tavix_test::runHeadless(dir / "home/hello.exe").out.find("proposed"), std::string::npos);

  // None there: the pattern, as before.
  window.reset();
  // A path with no file behind it is not proposed, and the field falls back to the step's pattern.
  window = std::make_unique<MakerWindow>(kitCheck, dir / "no-such-tavix");
  window->show();
  window->openStep(11);
  EXPECT_EQ(name()->text(), "*.exe");
}

TEST_F(MakerWindowTest, DirectoriesTypedOrChosenAreListedWithThePattern) {
  // A folder's name typed into the field opens that folder and stays on the same step, with the
  // pattern put back in place of the name.
  enter("sub");
  EXPECT_EQ(currentDir().toStdString(), dosfs::fs().toDos(dir / "sub"));
  EXPECT_EQ(name()->text(), "*.exe");
  EXPECT_TRUE(entries(files()).isEmpty());
  const int up = static_cast<int>(entries(dirs()).indexOf("[..]"));
  // indexOf gives -1 when the entry is missing, and the row is used for item() below, so the test
  // stops here in that case.
  ASSERT_GE(up, 0);
  // Selecting a folder only writes it into the field, joined to the pattern; the double click
  // below is what goes there.
  dirs()->setCurrentRow(up);
  EXPECT_EQ(name()->text(), "..\\*.exe");
  // visualItemRect gives viewport coordinates, so the mouse events go to the viewport and not to
  // the list itself.
  const QPoint at = dirs()->visualItemRect(dirs()->item(up)).center();
  QTest::mouseClick(dirs()->viewport(), Qt::LeftButton, {}, at);
  QTest::mouseDClick(dirs()->viewport(), Qt::LeftButton, {}, at);
  EXPECT_EQ(currentDir().toStdString(), dosfs::fs().toDos(dir.path()));
  EXPECT_EQ(entries(files()), QStringList{"tavix.exe"});
  EXPECT_EQ(name()->text(), "*.exe");
}

TEST_F(MakerWindowTest, OkNeedsANameAndCancelAsksAsEachStepAsks) {
  name()->setText("");
  EXPECT_FALSE(button(packaging::maker::kIdOk)->isEnabled());
  name()->setText("x");
  EXPECT_TRUE(button(packaging::maker::kIdOk)->isEnabled());
  BoxSeen seen;
  // Step 11 offers Yes and No while step 22 offers Ok and Cancel. Declining either keeps the step
  // that was open.
  answerNextBox(QMessageBox::No, &seen);
  button(packaging::maker::kIdCancel)->click();
  EXPECT_EQ(seen.text, "Do you want to end the program?");
  EXPECT_EQ(seen.buttons, QMessageBox::Yes | QMessageBox::No);
  EXPECT_EQ(step()->number(), 11);
  enter("tavix.exe");
  answerNextBox(QMessageBox::Cancel, &seen);
  button(packaging::maker::kIdCancel)->click();
  EXPECT_EQ(seen.buttons, QMessageBox::Ok | QMessageBox::Cancel);
  EXPECT_EQ(step()->number(), 22);
  answerNextBox(QMessageBox::Ok);
  // Agreeing ends the program, so the click is made from within a running message loop; 0 means
  // that loop was ended by the window and not by the time limit.
  EXPECT_EQ(runUntilEnd([&] { button(packaging::maker::kIdCancel)->click(); }), 0);
  EXPECT_TRUE(window->ending());
}

TEST_F(MakerWindowTest, ClosingTheWindowUnderAGuardedBoxEndsOnceTheBoxIsGone) {
  BoxSeen seen;
  bool closedWhileOpen = false;
  // Closing hides the window and marks it as ending at once, even with the box still open. The
  // loop may end only after Ok has dismissed that box.
  answerNextBox(QMessageBox::Ok, &seen, [&] {
    window->close();
    closedWhileOpen = window->ending() && !window->isVisible();
  });
  EXPECT_EQ(runUntilEnd([&] { enter("nowhere"); }), 0);
  EXPECT_TRUE(closedWhileOpen);
  EXPECT_EQ(seen.text, "File name or path is invalid");
}

TEST_F(MakerWindowTest, AnAnswerGivenAfterTheWindowWasClosedDoesNothing) {
  // An existing file of that name is what brings up the overwrite question, and its text shows
  // afterwards whether anything was written.
  writeFile(dir / "demo.exe", "keep me");
  enter("tavix.exe");
  enter("demo.tvx");
  ASSERT_EQ(step()->number(), 33);
  // close() runs before the Yes click, so the consent reaches a window that is already ending and
  // must not lead to a write.
  answerNextBox(QMessageBox::Yes, nullptr, [&] { window->close(); });  // Yes to "Overwrite it?"
  EXPECT_EQ(runUntilEnd([&] { enter("demo.exe"); }), 0);
  EXPECT_EQ(tavix_test::readFile(dir / "demo.exe"), "keep me");
}

}  // namespace
