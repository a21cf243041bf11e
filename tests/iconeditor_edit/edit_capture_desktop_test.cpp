// Screen capture on a real X display: the grid follows the screen under the
// pointer, and a real click takes the 32 x 32 area around it as the icon.
#include <gtest/gtest.h>

#include <QCursor>
#include <QLabel>
#include <QPainter>
#include <QPixmap>

#include "iconeditor/model/palettes.h"
#include "tests/iconeditor_edit/edit_test_support.h"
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
  XvfbDesktop::run("xdotool click 1");
  ASSERT_TRUE(QTest::qWaitFor([&] { return !shown.editor().capturing(); }, 5000));

  const IconImage& image = shown.work();
  for (int y = 0; y < kIconSize; ++y) {
    for (int x = 0; x < kIconSize; ++x) {
      const bool left = x < 15, top = y < 15;
      const gdi::ColorRef expected = top ? (left ? gdi::rgb(255, 0, 0) : gdi::rgb(0, 255, 0))
                                         : (left ? gdi::rgb(0, 0, 255) : gdi::rgb(255, 255, 255));
      ASSERT_EQ(image.color(x, y), expected) << x << "," << y;
      ASSERT_EQ(image.mask(x, y), gdi::rgb(0, 0, 0)) << "every grabbed pixel is opaque";
    }
  }
  EXPECT_EQ(shown.editor().document().stored(), image);
  EXPECT_TRUE(shown.editor().document().dirty());
}

}  // namespace
}  // namespace icon::edit
