/*
 * Exercises the clipboard against a live X server, with leaveText on one side and readText or
 * xclip on the other. Callers pass and get single-byte text, which crosses X as UTF-8 or Latin-1.
 * X keeps no clipboard contents itself, so after leaveText another process must own the selection
 * and answer requests, or a clipboard manager must have taken the text. Most tests use the shared
 * desktop; the two that need a clipboard without an owner start a server of their own.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <thread>

#include "platform/clipboard/clipboard.h"
#include "platform/x11/x_connection.h"
#include "platform/qt/program_starter.h"
#include "tests/platform_qt/desktop_test_support.h"

namespace platform::clipboard {
namespace {

using tavix_test::clipboardOwnerPid;
using tavix_test::waitUntil;
using tavix_test::xclipOut;
using tavix_test::XvfbDesktop;

class DesktopClipboardTest : public ::testing::Test {
 protected:
  void SetUp() override {
    desktop = tavix_test::sharedDesktop();
    if (!desktop) GTEST_SKIP() << "no X test desktop";
  }
  XvfbDesktop* desktop = nullptr;
};

TEST_F(DesktopClipboardTest, LeftTextOutlivesItsProgramAndOthersReadIt) {
  ASSERT_TRUE(leaveText("holder caf\xe9"));
  // leaveText returned: the holder owns the selection already, not us.
  const pid_t holder = clipboardOwnerPid();
  EXPECT_NE(holder, 0);
  // If this process were the owner, the text would be lost when it exits.
  EXPECT_NE(holder, getpid());
  EXPECT_EQ(xclipOut(), "holder caf\xc3\xa9");
  EXPECT_EQ(xclipOut("STRING"), "holder caf\xe9");  // Latin-1
  const std::string targets = xclipOut("TARGETS");
  for (const char* t : {"UTF8_STRING", "STRING", "TEXT", "TARGETS"}) EXPECT_NE(targets.find(t), std::string::npos) << t;
  EXPECT_EQ(readText(), std::optional<std::string>("holder caf\xe9"));
}

TEST_F(DesktopClipboardTest, ASecondTextReplacesTheFirstAndItsHolderEnds) {
  ASSERT_TRUE(leaveText("first"));
  const pid_t first = clipboardOwnerPid();
  ASSERT_NE(first, 0);
  ASSERT_TRUE(leaveText("second"));
  EXPECT_NE(clipboardOwnerPid(), first);
  EXPECT_EQ(xclipOut(), "second");
  // The first holder ends only after it has learned that it lost the selection, hence the wait.
  EXPECT_TRUE(waitUntil([&] { return qt::processEnded(first); }));
}

TEST_F(DesktopClipboardTest, ReadsWhatAnotherProgramLeft) {
  int status = -1;
  XvfbDesktop::run("printf 'from xclip \\303\\251' | xclip -selection clipboard -i >/dev/null 2>&1", &status);
  ASSERT_EQ(status, 0);
  // xclip's own command returns before its background copy has taken the
  // clipboard and answers; it may drop a request that comes sooner.
  ASSERT_TRUE(waitUntil([] { return xclipOut() == "from xclip \xc3\xa9"; }));
  EXPECT_EQ(readText(), std::optional<std::string>("from xclip \xe9"));
}

TEST_F(DesktopClipboardTest, LargeTextsCrossWhole) {
  std::string text;
  // Grows to just over 300000 bytes; the numbered lines make a lost, repeated or swapped piece
  // show up in the comparison.
  for (int i = 0; text.size() < 300000; ++i) text += "line " + std::to_string(i) + "\n";
  ASSERT_TRUE(leaveText(text));
  EXPECT_EQ(xclipOut(), text);
  EXPECT_EQ(readText(), std::optional<std::string>(text));
}

TEST(DesktopClipboardAlone, NobodyOwningTheClipboardMeansNoText) {
  // The shared desktop may still have an owner from an earlier test, so this one needs a fresh
  // server.
  XvfbDesktop desktop;
  if (!desktop.start(false)) GTEST_SKIP() << desktop.whyNot();
  EXPECT_EQ(readText(), std::nullopt);
  ASSERT_TRUE(leaveText("x"));
  EXPECT_EQ(readText(), std::optional<std::string>("x"));
}

}  // namespace
}  // namespace platform::clipboard

namespace platform::clipboard {
namespace {

// A clipboard manager that reads the text when asked to SAVE_TARGETS.
class FakeClipboardManager {
 public:
  FakeClipboardManager() : x_(xconn::XConnection::open()) {
    window_ = x_->createHelperWindow();
    xcb_set_selection_owner(x_->raw(), window_, x_->atom("CLIPBOARD_MANAGER"), XCB_CURRENT_TIME);
    xcb_flush(x_->raw());
    // Started last, because serve uses the connection and window set up above; the claim to the
    // manager selection has been sent by then.
    thread_ = std::thread([this] { serve(); });
  }
  // Waits for serve, which returns after one SAVE_TARGETS request or when its 10 seconds run out.
  ~FakeClipboardManager() { thread_.join(); }
  std::string saved;

 private:
  void serve() {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (xconn::Event e = x_->waitForEvent(deadline)) {
      // The top bit marks events that a client sent with SendEvent, so it is masked off before the
      // type is compared.
      if ((e->response_type & 0x7F) != XCB_SELECTION_REQUEST) continue;
      const auto request = *reinterpret_cast<xcb_selection_request_event_t*>(e.get());
      if (request.target != x_->atom("SAVE_TARGETS")) continue;
      // Asks the clipboard's owner to put its text as UTF-8 into SAVED on our window; the
      // SelectionNotify awaited below ends that transfer.
      xcb_convert_selection(x_->raw(), window_, x_->atom("CLIPBOARD"), x_->atom("UTF8_STRING"), x_->atom("SAVED"),
                            XCB_CURRENT_TIME);
      xcb_flush(x_->raw());
      while (xconn::Event n = x_->waitForEvent(deadline)) {
        if ((n->response_type & 0x7F) != XCB_SELECTION_NOTIFY) continue;
        if (auto p = x_->property(window_, x_->atom("SAVED"))) saved = p->bytes;
        break;
      }
      xcb_selection_notify_event_t done{};
      // Tells the requestor that its SAVE_TARGETS is done, repeating the request's fields so the
      // answer can be matched. It goes out only after saved has been filled.
      done.response_type = XCB_SELECTION_NOTIFY;
      done.requestor = request.requestor;
      done.selection = request.selection;
      done.target = request.target;
      done.property = request.property;
      done.time = request.time;
      xcb_send_event(x_->raw(), 0, request.requestor, 0, reinterpret_cast<const char*>(&done));
      xcb_flush(x_->raw());
      return;
    }
  }
  std::unique_ptr<xconn::XConnection> x_;
  xcb_window_t window_ = 0;
  std::thread thread_;
};

TEST(DesktopClipboardManager, TheTextGoesToARunningClipboardManager) {
  XvfbDesktop desktop;
  if (!desktop.start(false)) GTEST_SKIP() << desktop.whyNot();
  // Lives outside the block because the manager is destroyed, and its thread joined, before the
  // check.
  std::string saved;
  {
    FakeClipboardManager manager;
    ASSERT_TRUE(leaveText("managed caf\xe9"));
    // Handed over in-process: no holder took the selection (a real manager
    // would own it now; this one only keeps the text).
    EXPECT_EQ(clipboardOwnerPid(), 0);
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    saved = manager.saved;
  }
  EXPECT_EQ(saved, "managed caf\xc3\xa9");
}

}  // namespace
}  // namespace platform::clipboard
