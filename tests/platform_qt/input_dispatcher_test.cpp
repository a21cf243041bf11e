/*
 * Checks when posted input reaches the procedure: at once while it is free, otherwise later from
 * the event loop. The dispatcher is busy while the guard from hold() lives or while a delivery is
 * running. Tests post during such a span, let it end, call settle() and compare the order in the
 * log.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>

#include "platform/qt/input_dispatcher.h"
#include "tests/platform_qt/qt_test_support.h"

namespace platform::qt {
namespace {

using tavix_test::RecordingProcedure;
using Log = std::vector<std::string>;

class InputDispatcherTest : public ::testing::Test {
 protected:
  void SetUp() override {
    tavix_test::testApp();
    input.setProcedure(&procedure);
  }
  // Handles the pending events, which is when input that had to wait is delivered.
  void settle() { QCoreApplication::processEvents(); }
  RecordingProcedure procedure;
  InputDispatcher input;
};

TEST_F(InputDispatcherTest, InputWhenFreeIsDeliveredAtOnce) {
  input.post({Input::Kind::LButtonDown, 3, 4});
  input.post({Input::Kind::KeyDown, 65});
  input.post({Input::Kind::Char, 'a'});
  input.post({Input::Kind::Command, 7});
  EXPECT_EQ(procedure.log, (Log{"click 3,4", "key 65", "char 97", "command 7"}));
}

TEST_F(InputDispatcherTest, InputDuringAHoldWaitsAndKeepsItsOrder) {
  {
    auto hold = input.hold();
    input.post({Input::Kind::KeyDown, 65});
    input.tick();
    input.post({Input::Kind::LButtonDown, 1, 2});
    input.tick();
    input.post({Input::Kind::Command, 30001});
    EXPECT_TRUE(procedure.log.empty());
  }
  // Not from inside the statements that let go: only from the event loop.
  EXPECT_TRUE(procedure.log.empty());
  settle();
  // The two ticks became one, after all the input.
  EXPECT_EQ(procedure.log, (Log{"key 65", "click 1,2", "command 30001", "timer"}));
}

TEST_F(InputDispatcherTest, InputDuringADeliveryWaitsForItsEnd) {
  procedure.onCommandHook = [&](unsigned id) {
    // Without this, command 2 would post itself again on each delivery and never end.
    if (id != 1) return;
    input.post({Input::Kind::Char, 'x'});
    input.post({Input::Kind::Command, 2});
    procedure.log.push_back("end of command 1");
  };
  input.post({Input::Kind::Command, 1});
  settle();
  EXPECT_EQ(procedure.log, (Log{"command 1", "end of command 1", "char 120", "command 2"}));
}

TEST_F(InputDispatcherTest, CtrlBreakWhileBusyIsRememberedOnceNotQueued) {
  {
    auto hold = input.hold();
    input.controlBreak();
    // Taking the break clears it, so the second call gives false.
    EXPECT_TRUE(input.takeBreak());
    EXPECT_FALSE(input.takeBreak());
    // Left untaken to show that it outlives the hold and still doesn't turn into a key.
    input.controlBreak();
  }
  settle();
  EXPECT_TRUE(procedure.log.empty());
  EXPECT_TRUE(input.takeBreak());
  // When the procedure is free, Ctrl+Break is its key-down.
  input.controlBreak();
  EXPECT_EQ(procedure.log, (Log{"key 3"}));
  EXPECT_FALSE(input.takeBreak());
}

TEST_F(InputDispatcherTest, CloseRunsTheHandlerAndStopDropsTheRest) {
  int closes = 0;
  // Close is queued ahead of key 65, so stop() runs while that key is still waiting and must drop
  // it. Input posted after the stop is ignored as well.
  input.setCloseHandler([&] {
    ++closes;
    input.stop();
  });
  {
    auto hold = input.hold();
    input.post({Input::Kind::Close});
    input.post({Input::Kind::KeyDown, 65});
  }
  settle();
  EXPECT_EQ(closes, 1);
  EXPECT_TRUE(procedure.log.empty());
  input.post({Input::Kind::KeyDown, 66});
  EXPECT_TRUE(procedure.log.empty());
}

}  // namespace
}  // namespace platform::qt
