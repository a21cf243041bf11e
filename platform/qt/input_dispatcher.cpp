#include "platform/qt/input_dispatcher.h"

#include <QTimer>

namespace platform::qt {

void InputDispatcher::post(Input input) {
  if (stopped_) return;
  queue_.push_back(input);
  drain();
}

void InputDispatcher::tick() {
  if (stopped_) return;
  tickPending_ = true;
  drain();
}

void InputDispatcher::controlBreak() {
  if (stopped_) return;
  if (busy()) {
    breakPending_ = true;  // the statement loop asks before its next statement
  } else {
    post({Input::Kind::KeyDown, static_cast<int>(VK_CANCEL)});
  }
}

bool InputDispatcher::takeBreak() { return std::exchange(breakPending_, false); }

void InputDispatcher::stop() {
  stopped_ = true;
  queue_.clear();
  tickPending_ = false;
}

void InputDispatcher::release() {
  --holds_;
  if (!busy() && (!queue_.empty() || tickPending_)) drainLater();
}

void InputDispatcher::drainLater() {
  // From the event loop, never from inside the statements that just let go:
  // they are still running when a pump or a box returns.
  if (drainScheduled_) return;
  drainScheduled_ = true;
  QTimer::singleShot(0, &context_, [this] {
    drainScheduled_ = false;
    drain();
  });
}

void InputDispatcher::drain() {
  if (busy() || stopped_ || !procedure_) return;
  delivering_ = true;
  while (!stopped_ && !queue_.empty()) {
    const Input input = queue_.front();
    queue_.pop_front();
    deliver(input);
  }
  // One tick per round, after the input: the timer fires again soon enough,
  // and the event loop gets its turn in between.
  if (!stopped_ && tickPending_) {
    tickPending_ = false;
    procedure_->onTimer();
  }
  delivering_ = false;
  if (!stopped_ && !queue_.empty()) drainLater();
}

void InputDispatcher::deliver(const Input& input) {
  switch (input.kind) {
    case Input::Kind::LButtonDown:
      procedure_->onLButtonDown(input.a, input.b);
      break;
    case Input::Kind::KeyDown:
      procedure_->onKeyDown(static_cast<unsigned>(input.a));
      break;
    case Input::Kind::Char:
      procedure_->onChar(static_cast<unsigned char>(input.a));
      break;
    case Input::Kind::Command:
      procedure_->onCommand(static_cast<unsigned>(input.a));
      break;
    case Input::Kind::Close:
      if (onClose_) onClose_();
      break;
  }
}

}  // namespace platform::qt
