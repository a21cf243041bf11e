// examples/demo.tvx, the README's main job, without a display: its own
// input script paints, asks for help and ends through Ctrl+Q; the menu's
// Exit ends it too.
#include <gtest/gtest.h>

#include <string>

#include "tests/interpreter_automation/script_runs.h"

namespace tavix_test {
namespace {

class DemoExample : public ::testing::Test {
 protected:
  void SetUp() override {
    const std::string script = exampleFile("demo.tvx");
    ASSERT_FALSE(script.empty());
    runs_.write("demo.tvx", script);
  }
  // The transcript of a headless run with this input script; it must end well.
  std::string run(const std::string& input) {
    runs_.write("demo.input", input);
    const pid_t pid = runs_.start({builtProgram("tavix"), "--headless", "demo.tvx"},
                                  {{"TAVIX_INPUT", runs_.path("demo.input")},
                                   {"TAVIX_TRANSCRIPT", runs_.path("transcript.txt")},
                                   {"TAVIX_SNAPSHOT", runs_.path("demo.png")},
                                   {"TAVIX_CLIPBOARD", runs_.path("clipboard")}});
    EXPECT_TRUE(runs_.endedWell(pid, 20000));
    return runs_.read("transcript.txt");
  }
  ScriptRuns runs_;
};

TEST_F(DemoExample, ItsOwnInputPaintsAsksAndEnds) {
  const std::string t = run(exampleFile("demo.input"));
  EXPECT_EQ(t.find("style=0x0010"), std::string::npos) << "no error box:\n" << t;
  EXPECT_NE(t.find("caption=\"Tavix demo\" text=\"Click in the frame to paint."), std::string::npos) << t;
  EXPECT_NE(t.find("end reason=\"END\""), std::string::npos) << t;
  EXPECT_TRUE(fileExists(runs_.path("demo.png")));
}

TEST_F(DemoExample, TheMenusExitEndsIt) {
  const std::string t = run("wait 2000\nmenu \"E&xit\"\nanswer messagebox yes\n");
  EXPECT_NE(t.find("text=\"End the demo?\""), std::string::npos) << t;
  EXPECT_NE(t.find("end reason=\"END\""), std::string::npos) << t;
}

}  // namespace
}  // namespace tavix_test
