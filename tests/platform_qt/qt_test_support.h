#pragma once
// Shared pieces of the Qt platform tests: one application object for the
// test process, a window procedure that writes down what it gets, and a way
// to answer a modal box from inside its own event loop.
#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <string>
#include <vector>

#include "platform/platform.h"

namespace tavix_test {

// The process's QApplication, made on first use (after the test has chosen
// QT_QPA_PLATFORM and DISPLAY).
QApplication& testApp();

class RecordingProcedure : public platform::WindowProcedure {
 public:
  std::vector<std::string> log;
  // Runs inside onCommand, for tests of what happens while statements run.
  std::function<void(unsigned id)> onCommandHook;
  bool recordTimer = true;

  void onTimer() override {
    if (recordTimer) log.push_back("timer");
  }
  void onLButtonDown(int x, int y) override { log.push_back("click " + std::to_string(x) + "," + std::to_string(y)); }
  void onKeyDown(unsigned vk) override { log.push_back("key " + std::to_string(vk)); }
  void onChar(unsigned char c) override { log.push_back("char " + std::to_string(c)); }
  void onCommand(unsigned id) override {
    log.push_back("command " + std::to_string(id));
    if (onCommandHook) onCommandHook(id);
  }
  void onPaint() override {}
  void onDestroy() override { log.push_back("destroy"); }
};

// Calls action with the active modal widget once one is open (polling from
// the modal loop itself). Gives up after timeoutMs.
void whenModal(std::function<void(QWidget*)> action, int timeoutMs = 5000);

}  // namespace tavix_test
