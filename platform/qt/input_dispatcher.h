#pragma once
// Serialises the window procedure's input: statements run inside one
// procedure call, and while they run (or while a modal box or a pump lets
// the window system in) every input is queued and delivered afterwards, in
// arrival order, so the procedure is never entered twice. Timer ticks are
// low-priority and coalesced, as WM_TIMER is: one pending tick at most,
// delivered when no input is waiting. A Ctrl+Break press that comes while
// statements run is remembered for breakPressed() instead of queued.
#include <QObject>

#include <deque>
#include <functional>

#include "platform/platform.h"

namespace platform::qt {

struct Input {
  enum class Kind { LButtonDown, KeyDown, Char, Command, Close };
  Kind kind;
  int a = 0, b = 0;  // x, y / virtual key / character / id
  friend bool operator==(const Input&, const Input&) = default;
};

class InputDispatcher {
 public:
  void setProcedure(WindowProcedure* procedure) { procedure_ = procedure; }
  // What a Close input does (the main window's destruction).
  void setCloseHandler(std::function<void()> onClose) { onClose_ = std::move(onClose); }

  void post(Input input);
  void tick();
  void controlBreak();
  bool takeBreak();

  // While a Hold lives, input only queues (a nested event loop runs on the
  // interpreter's behalf: pump, a modal box, waiting for a started program).
  class Hold {
   public:
    explicit Hold(InputDispatcher& d) : d_(&d) { ++d_->holds_; }
    Hold(Hold&& other) noexcept : d_(other.d_) { other.d_ = nullptr; }
    ~Hold() {
      if (d_) d_->release();
    }
    Hold(const Hold&) = delete;
    Hold& operator=(const Hold&) = delete;

   private:
    InputDispatcher* d_;
  };
  Hold hold() { return Hold(*this); }

  bool busy() const { return holds_ > 0 || delivering_; }
  // The window is gone: drop what waits, deliver nothing more.
  void stop();
  // Delivers what waits when the procedure is free; called from the event loop.
  void drain();

 private:
  void release();
  void deliver(const Input& input);
  void drainLater();

  WindowProcedure* procedure_ = nullptr;
  std::function<void()> onClose_;
  std::deque<Input> queue_;
  bool tickPending_ = false;
  bool breakPending_ = false;
  bool delivering_ = false;
  bool stopped_ = false;
  bool drainScheduled_ = false;
  int holds_ = 0;
  QObject context_;  // scheduled drains die with the dispatcher
};

}  // namespace platform::qt
