// The Preview commands that go through the file dialogs, driven as a user
// would: Open, Save As into an archive and back, Move to.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <filesystem>
#include <optional>

#include "iconeditor/app/window_set.h"
#include "iconeditor/dialogs/dialog_templates.h"
#include "iconeditor/model/commands.h"
#include "iconeditor/preview/preview_window.h"
#include "iconeditor/zip/archive_jobs.h"
#include "tests/iconeditor/fixtures/icon_fixtures.h"
#include "tests/iconeditor_frame/frame_test_support.h"
#include "tests/platform_qt/qt_test_support.h"

namespace icon::frame_test {
namespace {

using namespace frame;
using namespace app;
using namespace fixtures;
namespace fs = std::filesystem;

std::string bytes(const Bytes& b) { return std::string(b.begin(), b.end()); }

// The answer to a file dialog has to be queued with inDialog before the command that opens it,
// because the command runs the dialog to its end. Saving to or opening an archive also needs
// waitForArchiver before the window is checked.
class PreviewDialogsTest : public FrameTest {
 protected:
  PreviewDialogsTest() {
    answerBoxes();
    EXPECT_TRUE(OpenPreviewWindow(true));
    w = Windows().previews[0];
  }
  // A test can stop with an archiver still running, so the job is dropped here rather than left
  // for the next test.
  ~PreviewDialogsTest() override { zip::AbandonArchiver(); }

  // Answers the next file dialog: a type button (or none), a name, OK.
  void inDialog(std::optional<SourceKind> type, const std::string& name) {
    // Both values are captured by copy, since the answer runs after inDialog has returned and the
    // caller's temporary path string is gone.
    tavix_test::whenModal([type, name](QWidget* d) {
      if (type) d->findChild<QRadioButton*>(QStringLiteral("control%1").arg(TypeControl(*type)))->click();
      d->findChild<QLineEdit*>(QStringLiteral("control%1").arg(ControlFileName))->setText(QString::fromStdString(name));
      d->findChild<QPushButton*>(QStringLiteral("control%1").arg(ControlOk))->click();
    });
  }
  std::vector<std::string> names() {
    std::vector<std::string> out;
    for (const auto& e : w->data().entries) out.push_back(e.name);
    return out;
  }
  void waitForArchiver() {
    // The wait runs the event loop and gives up after 10 seconds. The extra pass below it delivers
    // what was posted as the job ended.
    ASSERT_TRUE(QTest::qWaitFor([] { return zip::ZipBusy() == 0; }, 10000));
    QCoreApplication::processEvents();
  }

  PreviewWindow* w = nullptr;
};

TEST_F(PreviewDialogsTest, OpenALibrarySaveItAsAnRvzAndOpenThat) {
  // The library stores two before one, so the order expected below shows that the window sorts by
  // name.
  dir.write("lib/set.rvl", bytes(rvlFile({{"two", 0, sampleIcon(2)}, {"one", 0, sampleIcon(1)}})));
  inDialog(SourceKind::Library, dir / "lib/set.rvl");
  w->command(CmdPreviewOpen);
  EXPECT_EQ(w->data().kind, SourceKind::Library);
  EXPECT_EQ(names(), (std::vector<std::string>{"one", "two"}));
  EXPECT_EQ(w->windowTitle(), "Ravelle - .../set.rvl");

  inDialog(SourceKind::Rvz, dir / "lib/pack.rvz");
  w->command(CmdPreviewSaveAs);
  waitForArchiver();
  EXPECT_EQ(w->data().kind, SourceKind::Rvz);
  EXPECT_EQ(w->data().sourceFile, "pack.rvz");
  EXPECT_FALSE(w->data().contentsChanged);
  ASSERT_TRUE(fs::exists(dir / "lib/pack.rvz"));

  // The scratch empties the window, so the names checked below can only come from the archive.
  w->command(CmdNewScratch);
  EXPECT_EQ(w->data().count(), 0);
  inDialog(SourceKind::Rvz, dir / "lib/pack.rvz");
  w->command(CmdPreviewOpen);
  waitForArchiver();
  EXPECT_EQ(w->data().kind, SourceKind::Rvz);
  EXPECT_EQ(names(), (std::vector<std::string>{"one", "two"}));
  EXPECT_EQ(w->windowTitle(), "Ravelle - .../pack.rvz");
}

TEST_F(PreviewDialogsTest, MoveToWritesAnIcoAndDeletesTheSource) {
  dir.write("lib/set.rvl", bytes(rvlFile({{"one", 0, sampleIcon(1)}})));
  dir.dir("out");
  inDialog(SourceKind::Library, dir / "lib/set.rvl");
  w->command(CmdPreviewOpen);
  w->controller().select(0);
  inDialog(std::nullopt, dir / "out/moved.ico");
  w->command(CmdMoveTo);
  EXPECT_TRUE(fs::exists(dir / "out/moved.ico"));
  EXPECT_EQ(names(), std::vector<std::string>{"~DELETED"});
  // The mark is in the file too: the first icon's name starts after two bytes, and ~DELETED fills
  // its 8 characters.
  EXPECT_EQ(dir.read("lib/set.rvl").substr(2, 8), "~DELETED");
}

}  // namespace
}  // namespace icon::frame_test
