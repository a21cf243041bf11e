/*
 * Gives each test private settings and temporary folders, and clears up the windows it leaves
 * behind. Message boxes are answered by a repeating timer, which also fires inside a box's own
 * event loop; it records the box first and then clicks.
 */
#include "tests/iconeditor_frame/frame_test_support.h"

#include <QApplication>
#include <QPushButton>
#include <QTimer>

#include "iconeditor/app/window_set.h"
#include "iconeditor/edit/edit_window.h"
#include "iconeditor/preview/preview_window.h"
#include "tests/platform_qt/qt_test_support.h"

namespace icon::frame_test {

FrameTest::FrameTest() {
  env.set("XDG_CONFIG_HOME", dir / "config");
  env.set("TEMP", dir.dir("temp"));
  tavix_test::testApp();
  app::Windows().quit = [this] { ++quitCalls; };
}

FrameTest::~FrameTest() {
  // Whatever a test left open goes without questions.
  app::WindowSet& set = app::Windows();
  if (set.edit) set.edit->destroyWindow();
  for (PreviewWindow* p : set.previews)
    if (p) p->destroyWindow();
  settle();
  // The window set outlives the fixture, and the callback holds the fixture's `this`.
  set.quit = nullptr;
  delete answerer_;
}

void FrameTest::settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

void FrameTest::answerBoxes(QMessageBox::StandardButton button) {
  delete answerer_;
  auto* timer = answerer_ = new QTimer;
  QObject::connect(timer, &QTimer::timeout, [this, button] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    // With no message box on top, this tick does nothing and the next one looks again.
    if (!box || !box->isVisible()) return;
    boxes.push_back({box->windowTitle().toStdString(), box->text().toStdString()});
    QAbstractButton* b = box->button(button);
    if (!b) b = box->buttons().value(0);
    b->click();
  });
  timer->start(10);
}

}  // namespace icon::frame_test
