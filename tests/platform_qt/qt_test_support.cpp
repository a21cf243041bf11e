/*
 * Creates the one application object on first use, and hands an open modal box to a test's action
 * from a polling timer that runs inside the box's own event loop.
 */
#include "tests/platform_qt/qt_test_support.h"

#include <memory>

namespace tavix_test {

QApplication& testApp() {
  static int argc = 1;
  static char name[] = "platform_qt_tests";
  static char* argv[] = {name, nullptr};
  static QApplication* app = [] {
    if (auto* existing = qobject_cast<QApplication*>(QCoreApplication::instance())) return existing;
    return new QApplication(argc, argv);
  }();
  return *app;
}

void whenModal(std::function<void(QWidget*)> action, int timeoutMs) {
  auto* timer = new QTimer;
  auto left = std::make_shared<int>(timeoutMs / 10);
  QObject::connect(timer, &QTimer::timeout, [timer, left, action = std::move(action)] {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal && modal->isVisible()) {
      // Stopped before the action, which may itself run an event loop: further ticks would call
      // the action again.
      timer->stop();
      timer->deleteLater();
      action(modal);
    } else if (--*left <= 0) {
      timer->stop();
      timer->deleteLater();
    }
  });
  timer->start(10);
}

}  // namespace tavix_test
