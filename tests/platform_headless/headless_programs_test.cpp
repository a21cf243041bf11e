// RUN without a display: not started unless TAVIX_RUN=1; then started
// without a shell, given time to end, and kept from our run's own settings.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <fstream>

#include "platform/headless/headless_platform.h"
#include "platform/headless/program_runner.h"
#include "tests/support/scratch_dir.h"

namespace platform::headless {
namespace {

using tavix_test::fileExists;
using tavix_test::readFile;

class HeadlessPrograms : public ::testing::Test {
 protected:
  Options options(bool run) {
    Options o;
    o.transcriptPath = dir_ / "transcript.txt";
    o.runPrograms = run;
    return o;
  }
  std::string transcript() { return readFile(dir_ / "transcript.txt"); }
  tavix_test::ScratchDir dir_;
};

TEST_F(HeadlessPrograms, NotStartedUnlessAskedFor) {
  HeadlessPlatform p(options(false));
  const std::string marker = dir_ / "ran";
  // The value is 33 although nothing starts, the same as for a started program; only the missing
  // marker and the transcript's ending tell the two apart.
  EXPECT_EQ(p.startProgram("sh.exe  -c touch", "/bin/sh", {"-c", "touch " + marker}), 33);
  EXPECT_FALSE(fileExists(marker));
  EXPECT_EQ(transcript(), "run command=\"sh.exe  -c touch\" program=\"/bin/sh\" args=[\"-c\" \"touch " + marker +
                              "\"] value=33 (not started)\n");
}

// The script sleeps 0.3 seconds before it writes, so reading the marker right after startProgram
// works only if that call waited for the program to end.
TEST_F(HeadlessPrograms, StartedProgramsHaveDoneTheirWorkWhenRunReturns) {
  HeadlessPlatform p(options(true));
  const std::string marker = dir_ / "done";
  // The words reach the program as they are: no shell reads the semicolon.
  EXPECT_EQ(p.startProgram("writer", "/bin/sh", {"-c", "sleep 0.3; echo \"$1\" > " + marker, "sh", "a;b $HOME"}), 33);
  // sh takes the word after the script as $0 and the next as $1. echo prints a;b $HOME literally,
  // because a shell doesn't parse a parameter's value again.
  EXPECT_EQ(readFile(marker), "a;b $HOME\n");
  EXPECT_NE(transcript().find("value=33\n"), std::string::npos);
}

TEST_F(HeadlessPrograms, WhatCannotRunIsValueTwo) {
  HeadlessPlatform p(options(true));
  std::ofstream(dir_ / "plain") << "not a program";
  // Without an execute bit the file can't be executed, not even by root, so the result doesn't
  // depend on who runs the test.
  chmod((dir_ / "plain").c_str(), 0600);
  EXPECT_EQ(p.startProgram("plain.exe", dir_ / "plain", {}), 2);
  // An empty program path is recorded as not found, with neither program nor args in the
  // transcript line.
  EXPECT_EQ(p.startProgram("nothing.exe", "", {}), 2);
  const std::string t = transcript();
  EXPECT_NE(t.find("program=\"" + (dir_ / "plain") + "\" args=[] value=2\n"), std::string::npos) << t;
  EXPECT_NE(t.find("run command=\"nothing.exe\" value=2 (not found)\n"), std::string::npos) << t;
}

TEST_F(HeadlessPrograms, ChildrenGetOurEnvironmentWithoutThisRunsOwnFiles) {
  setenv("TAVIX_TRANSCRIPT", (dir_ / "ours.txt").c_str(), 1);
  setenv("TAVIX_INPUT", (dir_ / "ours.input").c_str(), 1);
  setenv("TAVIX_SNAPSHOT", (dir_ / "ours.png").c_str(), 1);
  setenv("TAVIX_CLIPBOARD", (dir_ / "clipboard").c_str(), 1);
  ProgramRunner runner;
  EXPECT_EQ(runner.start("/bin/sh", {"-c", "env > " + (dir_ / "env")}), 33);
  const std::string env = readFile(dir_ / "env");
  for (const char* name : {"TAVIX_TRANSCRIPT=", "TAVIX_INPUT=", "TAVIX_SNAPSHOT="})
    EXPECT_EQ(env.find(name), std::string::npos) << name;
  // The clipboard is shared with children, so its path must survive the removal of the other
  // three.
  EXPECT_NE(env.find("TAVIX_CLIPBOARD=" + (dir_ / "clipboard")), std::string::npos);
  for (const char* name : {"TAVIX_TRANSCRIPT", "TAVIX_INPUT", "TAVIX_SNAPSHOT", "TAVIX_CLIPBOARD"}) unsetenv(name);
}

TEST_F(HeadlessPrograms, AProgramThatRunsOnIsLeftRunningAfterTheBound) {
  ProgramRunner runner;
  const auto start = std::chrono::steady_clock::now();
  const std::string marker = dir_ / "later";
  // The bound of 100 ms runs out well before the 600 ms script ends, and the value is still 33.
  // The 500 ms limit below leaves room for a slow machine but stays under the script's own length.
  EXPECT_EQ(runner.start("/bin/sh", {"-c", "sleep 0.6; touch " + marker}, std::chrono::milliseconds(100)), 33);
  const auto waited = std::chrono::steady_clock::now() - start;
  EXPECT_LT(waited, std::chrono::milliseconds(500));
  EXPECT_FALSE(fileExists(marker));
  // Polls for about 2 seconds (100 times 20 ms); a marker that turns up shows the program wasn't
  // killed at the bound.
  for (int i = 0; i < 100 && !fileExists(marker); ++i) usleep(20000);
  EXPECT_TRUE(fileExists(marker));
}

}  // namespace
}  // namespace platform::headless
