// stampw's dialog and the TVX_embd it runs, offscreen.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QApplication>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeView>
#include <QtTest/QTest>

#include <fstream>

#include "tests/platform_qt/qt_test_support.h"
#include "tests/support/scratch_dir.h"
#include "tools/stampw/stamp_dialog.h"
#include "tools/stampw/stamper_search.h"
#include "tools/stampw/start_folder.h"

namespace {

// Made once and never destroyed: Qt's input devices must outlive exit's
// static destructors.
QApplication& app() {
  static int argc = 1;
  static char name[] = "stampw_dialog_test";
  static char* argv[] = {name, nullptr};
  static QApplication* instance = new QApplication(argc, argv);
  return *instance;
}

QLabel* labelNamed(QWidget& dialog, const QString& text) {
  for (QLabel* label : dialog.findChildren<QLabel*>())
    if (label->text() == text) return label;
  return nullptr;
}

// Every underlined letter of the dialog's labels takes the focus to its field.
TEST(StampwDialog, EachLabelsAltLetterGoesToItsField) {
  app();
  tools::stampw::StampDialog dialog("/tmp", "/bin/true");
  dialog.show();
  QApplication::setActiveWindow(&dialog);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
  const struct {
    Qt::Key key;
    const char* label;
  } cases[] = {{Qt::Key_R, "&Runtime:"}, {Qt::Key_I, "&Icon file:"}, {Qt::Key_N, "&Name:"}, {Qt::Key_W, "&Window:"}};
  for (const auto& c : cases) {
    QLabel* label = labelNamed(dialog, c.label);
    ASSERT_TRUE(label) << c.label;
    ASSERT_TRUE(label->buddy()) << c.label;
    QTest::keyClick(&dialog, c.key, Qt::AltModifier);
    EXPECT_EQ(QApplication::focusWidget(), label->buddy()) << c.label;
  }
}

// Without the kit's TVX_embd the dialog says so and starts nothing.
TEST(StampwDialog, WithoutTheKitsStamperItSaysSo) {
  app();
  tools::stampw::StampDialog dialog("/tmp", QString());
  QTest::keyClick(labelNamed(dialog, "&Runtime:")->buddy(), Qt::Key_A);
  for (QPushButton* b : dialog.findChildren<QPushButton*>())
    if (b->text() == "&Check") b->click();
  const QString said = dialog.findChild<QPlainTextEdit*>()->toPlainText();
  EXPECT_TRUE(said.contains("TVX_embd is not installed beside stampw")) << said.toStdString();
}

// Browse opens the kit's file dialog where the dialogs begin: whole names in
// its list (Qt's own showed "my ...exe"), and a name typed there comes back
// as its path.
TEST(StampwDialog, BrowseShowsWholeNamesAndTakesATypedOne) {
  app();
  tavix_test::ScratchDir dir;
  const QString name = QStringLiteral("my notes runtime, made today.exe");
  dir.write(name.toStdString(), "");
  tools::stampw::StampDialog dialog(QString::fromStdString(dir.path()), "/bin/true");
  QPushButton* browse = nullptr;
  for (QPushButton* b : dialog.findChildren<QPushButton*>())
    if (!browse && b->text() == "Browse...") browse = b;  // the runtime's, the first
  ASSERT_TRUE(browse);
  QString shownIn;
  bool whole = false;
  tavix_test::whenModal([&](QWidget* w) {
    auto* files = qobject_cast<QFileDialog*>(w);
    auto* view = w->findChild<QTreeView*>("treeView");
    auto* field = w->findChild<QLineEdit*>("fileNameEdit");
    if (!files || !view || !field) {
      w->close();
      return;
    }
    shownIn = files->directory().absolutePath();
    whole = QTest::qWaitFor(
        [&] { return view->header()->sectionSize(0) > view->fontMetrics().horizontalAdvance(name); }, 5000);
    field->setText(name);
    QTest::keyClick(field, Qt::Key_Return);
  });
  browse->click();
  EXPECT_EQ(shownIn.toStdString(), dir.path());
  EXPECT_TRUE(whole) << "the name column shows the whole name";
  auto* runtime = qobject_cast<QLineEdit*>(labelNamed(dialog, "&Runtime:")->buddy());
  ASSERT_TRUE(runtime);
  EXPECT_EQ(runtime->text().toStdString(), dir.path(name.toStdString()));
}

// The stamper is looked for beside stampw, then in the kit's bin folder:
// a TVX_embd in any other folder (one the clipboard names) is never run.
TEST(StampwStamper, OnlyTheKitsOwnIsFound) {
  tavix_test::ScratchDir kit, elsewhere;
  for (const std::string& dir : {kit.path(), elsewhere.path()}) {
    std::ofstream(dir + "/TVX_embd") << "#!/bin/sh\n";
    chmod((dir + "/TVX_embd").c_str(), 0755);
  }
  EXPECT_EQ(tools::stampw::findStamper(kit.path()), kit.path() + "/TVX_embd");
  const std::vector<std::string> places = tools::stampw::stamperCandidates(kit.path());
  ASSERT_FALSE(places.empty());
  EXPECT_EQ(places.front(), kit.path() + "/TVX_embd");
  for (const std::string& place : places) EXPECT_EQ(place.find(elsewhere.path()), std::string::npos) << place;
  // A folder without one finds only the installed kit's, if there is one.
  tavix_test::ScratchDir empty;
  std::optional<std::string> found = tools::stampw::findStamper(empty.path());
  if (found) {
    EXPECT_EQ(*found, places.back());
  }
}

// The dialogs begin in the shell's working folder, the clipboard's second
// line, where TVX_make put the program: in the installation folder they
// showed only the shell's own files. Either line may be in DOS form.
TEST(StampwStartFolder, TheShellsWorkingFolderElseItsInstallationFolder) {
  tavix_test::ScratchDir dir;
  const std::string kit = dir.path("kit"), work = dir.path("my work \xC3\xA9");
  ASSERT_EQ(mkdir(kit.c_str(), 0755), 0);
  ASSERT_EQ(mkdir(work.c_str(), 0755), 0);
  dir.write("a file", "");
  // The clipboard's text is Windows-1252; C:\ is the root.
  auto board = [](std::string host) { return host.replace(host.find("\xC3\xA9"), 2, "\xE9"); };
  auto dos = [](std::string host) {
    for (char& c : host)
      if (c == '/') c = '\\';
    return "C:" + host;
  };
  struct Case {
    const char* what;
    std::optional<std::string> text;
    std::string folder;
  } cases[] = {
      {"both, as the shell leaves them", dos(kit) + "\n" + dos(board(work)), work},
      {"both, host paths and CR LF", kit + "\r\n" + board(work) + "\r\n", work},
      {"the installation folder alone", dos(kit), kit},
      {"a working folder that is gone", dos(kit) + "\n" + dir.path("gone"), kit},
      {"a file, not a folder", dir.path("a file"), "/fallback"},
      {"no text", std::nullopt, "/fallback"},
  };
  for (const Case& c : cases) EXPECT_EQ(tools::stampw::dialogsFolder(c.text, "/fallback"), c.folder) << c.what;
}

}  // namespace
