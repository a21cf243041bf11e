// The Edit window on a real X display: the grid follows the screen under the
// pointer while capturing, the outline cursor shows wherever the pointer is,
// and a real click takes the 32 x 32 area around it; a click that activates
// the window draws nothing.
#include <gtest/gtest.h>

#include <QCursor>
#include <QLabel>
#include <QPainter>
#include <QPixmap>

#include "iconeditor/model/palettes.h"
#include "tests/iconeditor_edit/edit_test_support.h"
#include "tests/iconeditor_edit/shown_cursor.h"
#include "tests/support/xvfb_desktop.h"

namespace icon::edit {
namespace {

using tavix_test::XvfbDesktop;

// A window of four coloured quarters, its corner at a known place of the screen.
std::unique_ptr<QLabel> quarters(QPoint at) {
  QPixmap picture(64, 64);
  QPainter p(&picture);
  p.fillRect(0, 0, 32, 32, Qt::red);
  p.fillRect(32, 0, 32, 32, Qt::green);
  p.fillRect(0, 32, 32, 32, Qt::blue);
  p.fillRect(32, 32, 32, 32, Qt::white);
  p.end();
  auto label = std::make_unique<QLabel>();
  label->setWindowFlags(Qt::FramelessWindowHint | Qt::X11BypassWindowManagerHint);
  label->setPixmap(picture);
  label->setGeometry(at.x(), at.y(), 64, 64);
  label->show();
  return label;
}

TEST(EditCaptureDesktop, AClickTakesTheAreaAroundThePointer) {
  XvfbDesktop desktop;
  if (!desktop.start(true)) GTEST_SKIP() << desktop.whyNot();
  qputenv("QT_QPA_PLATFORM", "xcb");
  testing::testApp();
  ASSERT_EQ(QGuiApplication::platformName(), "xcb");

  const QPoint corner(600, 400);
  auto target = quarters(corner);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(target.get()));
  testing::ShownCanvas shown;
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&shown.canvas()));
  shown.editor().document().load(testing::imageFrom("123\n"));
  shown.editor().document().setDirty(false);

  // The pointer on the crossing of the quarters: the area starts 15 pixels up and left of it.
  QCursor::setPos(corner + QPoint(32, 32));
  QTest::qWait(100);
  shown.editor().startCapture();
  EXPECT_TRUE(shown.editor().capturing());
  QTest::qWait(100);
  // The grid already shows the screen: its top-left cell is red.
  EXPECT_EQ(shown.shown(shown.cell(0, 0)), gdi::rgb(255, 0, 0));
  // An arrow moves the pointer one pixel while capturing.
  XvfbDesktop::run("xdotool key Right");
  QTest::qWait(100);
  XvfbDesktop::run("xdotool click 1");
  ASSERT_TRUE(QTest::qWaitFor([&] { return !shown.editor().capturing(); }, 5000));

  const IconImage& image = shown.work();
  for (int y = 0; y < kIconSize; ++y) {
    for (int x = 0; x < kIconSize; ++x) {
      const bool left = x < 14, top = y < 15;
      const gdi::ColorRef expected = top ? (left ? gdi::rgb(255, 0, 0) : gdi::rgb(0, 255, 0))
                                         : (left ? gdi::rgb(0, 0, 255) : gdi::rgb(255, 255, 255));
      ASSERT_EQ(image.color(x, y), expected) << x << "," << y;
      ASSERT_EQ(image.mask(x, y), gdi::rgb(0, 0, 0)) << "every grabbed pixel is opaque";
    }
  }
  EXPECT_EQ(shown.editor().document().stored(), image);
  EXPECT_TRUE(shown.editor().document().dirty());
}

// The capture's outline: 32 x 32, its point at (15, 15), a frame round an
// empty inside.
bool isOutline(const testing::ShownCursor& c) {
  return c.width == 32 && c.height == 32 && c.hotX == 15 && c.hotY == 15 && c.opaqueAt(0, 0) &&
         c.opaqueAt(31, 31) && !c.opaqueAt(5, 5);
}

TEST(EditCaptureDesktop, TheOutlineCursorShowsWhereverThePointerIsWhileCapturing) {
  XvfbDesktop desktop;
  if (!desktop.start(true)) GTEST_SKIP() << desktop.whyNot();
  qputenv("QT_QPA_PLATFORM", "xcb");
  testing::testApp();

  // As in the Edit window, the canvas is a child of the window the user sees.
  testing::ShownCanvas shown;
  QWidget frame;
  frame.setWindowTitle("Ravelle");
  frame.setGeometry(40, 40, 380, 420);
  shown.canvas().setParent(&frame);
  shown.canvas().move(10, 30);
  shown.canvas().show();
  frame.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame));
  struct GiveBack {
    QWidget& child;
    ~GiveBack() { child.setParent(nullptr); }  // the canvas is ShownCanvas's to delete
  } giveBack{shown.canvas()};
  QWidget other;
  other.setWindowTitle("other");
  other.setGeometry(900, 600, 200, 200);
  other.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&other));
  const QRect editor = frame.frameGeometry();
  ASSERT_FALSE(editor.intersects(QRect(900, 600, 200, 200)));
  const QPoint bareDesktop = editor.right() < 600 ? QPoint(700, 100) : QPoint(50, 1000);
  ASSERT_FALSE(editor.contains(bareDesktop));

  auto pointerAt = [](QPoint p) {
    XvfbDesktop::run("xdotool mousemove " + std::to_string(p.x()) + " " + std::to_string(p.y()));
  };
  pointerAt(bareDesktop);
  QTest::qWait(200);
  EXPECT_FALSE(isOutline(testing::ReadShownCursor())) << "not before the capture";

  shown.editor().startCapture();
  ASSERT_TRUE(shown.editor().capturing());
  const struct {
    const char* where;
    QPoint at;
  } places[] = {
      {"over the bare desktop", bareDesktop},
      {"over another program's window", QPoint(1000, 700)},
      {"over the Edit window", shown.canvas().mapToGlobal(shown.cell(5, 5))},
      {"back over the desktop", bareDesktop + QPoint(3, 3)},
  };
  for (const auto& place : places) {
    pointerAt(place.at);
    EXPECT_TRUE(QTest::qWaitFor([] { return isOutline(testing::ReadShownCursor()); }, 3000)) << place.where;
  }
  XvfbDesktop::run("xdotool click 1");
  ASSERT_TRUE(QTest::qWaitFor([&] { return !shown.editor().capturing(); }, 5000));
  pointerAt(bareDesktop);
  EXPECT_TRUE(QTest::qWaitFor([] { return !isOutline(testing::ReadShownCursor()); }, 3000)) << "the capture is over";
}

TEST(EditCaptureDesktop, TheClickThatActivatesTheWindowDrawsNothing) {
  XvfbDesktop desktop;
  if (!desktop.start(true)) GTEST_SKIP() << desktop.whyNot();
  qputenv("QT_QPA_PLATFORM", "xcb");
  testing::testApp();

  testing::ShownCanvas shown;
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&shown.canvas()));
  QWidget other;
  other.setWindowTitle("other");
  other.setGeometry(900, 100, 200, 200);
  other.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&other));
  XvfbDesktop::run("xdotool search --name '^other$' windowactivate --sync");
  ASSERT_TRUE(QTest::qWaitFor([&] { return other.isActiveWindow(); }, 5000));

  auto clickAt = [&](QPoint p) {
    const QPoint g = shown.canvas().mapToGlobal(p);
    XvfbDesktop::run("xdotool mousemove " + std::to_string(g.x()) + " " + std::to_string(g.y()) + " click 1");
    QTest::qWait(200);
  };
  shown.editor().document().load(testing::imageFrom("4444\n"));
  clickAt(shown.cell(0, 0));
  ASSERT_TRUE(QTest::qWaitFor([&] { return shown.canvas().isActiveWindow(); }, 5000));
  EXPECT_EQ(shown.work().drawIndexAt(0, 0), 4) << "the activating click only activates";
  clickAt(shown.cell(1, 0));
  EXPECT_TRUE(QTest::qWaitFor([&] { return shown.work().drawIndexAt(1, 0) == 8; }, 5000))
      << "the next click draws: " << shown.work().drawIndexAt(1, 0);
}

}  // namespace
}  // namespace icon::edit
