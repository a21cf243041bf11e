// FILECOPY and snapshots in real tavix processes where writing fails
// part-way, with names at the file system's limit, and as the system calls
// show it: each copy is written beside its destination, flushed, and only
// then renamed over it.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "tests/interpreter_system/scratch_run.h"

namespace {

using tavix_test::RunOptions;
using tavix_test::RunResult;
using tavix_test::ScratchDir;

RunOptions headless(const ScratchDir& scratch) {
  RunOptions options = tavix_test::scratchRun(scratch, "work");
  options.env["TAVIX_TRANSCRIPT"] = scratch.path("transcript");
  return options;
}

// The script's results on the clipboard file: " R1=0 R2=1" after "results:".
std::string results(const std::vector<std::string>& commands) {
  std::string script = "ClipboardPut(\"results:\", R)\n";
  for (const std::string& c : commands) {
    const std::string var = c.substr(c.rfind(' ') + 1, c.rfind(')') - c.rfind(' ') - 1);
    script += c + "\nStr(" + var + ", V$)\nSet L$ = \" " + var + "=\" + V$\nClipboardAppend(L$, R)\n";
  }
  return script;
}

// Names in the folder, hidden ones (a temporary) included.
std::vector<std::string> entries(const std::string& dir) {
  std::vector<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(dir)) names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

TEST(FailedWrites, ACopyThatCannotBeWrittenWholeLeavesTheDestinationAsItWas) {
  ScratchDir scratch;
  const std::string work = scratch.dir("work");
  const std::string big(256 * 1024, 'b');
  scratch.write("work/big.bin", big);
  scratch.write("work/old.txt", "the old content");
  scratch.write("work/s.tvx", results({"FileCopy(\"big.bin\", \"old.txt\", R1)", "FileCopy(\"big.bin\", \"new.bin\", R2)",
                                       "FileExist(\"new.bin\", R3)", "FileMove(\"big.bin\", \"moved.bin\", R4)",
                                       "FileCopy(\"old.txt\", \"small.txt\", R5)"}));
  RunOptions options = headless(scratch);
  options.fileSizeLimit = 64 * 1024;  // with SIGXFSZ ignored: the writes past it fail
  const RunResult run = tavix_test::runBuilt("tavix", {"--headless", "s.tvx"}, options);
  EXPECT_EQ(run.exitCode, 0) << run.err;
  // Over an existing file: 0, and its old content; to a new name: 0 and no
  // file FILEEXIST could find; a move: 0 and the source stays; a copy that
  // fits the limit still works.
  EXPECT_EQ(scratch.read("clipboard"), "results: R1=0 R2=0 R3=0 R4=0 R5=1");
  EXPECT_EQ(scratch.read("work/old.txt"), "the old content");
  EXPECT_TRUE(scratch.read("work/big.bin") == big) << "the source of the move is whole";
  EXPECT_EQ(entries(work), (std::vector<std::string>{"big.bin", "old.txt", "s.tvx", "small.txt"}));
}

TEST(FailedWrites, ASnapshotThatCannotBeWrittenWholeLeavesTheOldPicture) {
  ScratchDir scratch;
  const std::string work = scratch.dir("work");
  scratch.write("work/shot.png", "the old picture");
  scratch.write("work/s.tvx", "DrawText(1, 1, \"hello\")\n");
  RunOptions options = headless(scratch);
  options.env["TAVIX_TRANSCRIPT"] = "/dev/null";
  options.env["TAVIX_SNAPSHOT"] = "shot.png";
  options.fileSizeLimit = 1000;  // a screen's picture takes more
  const RunResult run = tavix_test::runBuilt("tavix", {"--headless", "s.tvx"}, options);
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_NE(run.err.find("cannot write the snapshot"), std::string::npos) << run.err;
  EXPECT_EQ(scratch.read("work/shot.png"), "the old picture");
  EXPECT_EQ(entries(work), (std::vector<std::string>{"s.tvx", "shot.png"}));
}

TEST(FailedWrites, NamesAtTheFileSystemsLimitAreCopiedOntoAndOver) {
  ScratchDir scratch;
  const std::string work = scratch.dir("work");
  const std::string longName = std::string(246, 'n') + ".txt";  // 250 bytes
  scratch.write("work/a.txt", "first");
  scratch.write("work/b.txt", "second");
  scratch.write("work/s.tvx", results({"FileCopy(\"a.txt\", \"" + longName + "\", R1)",
                                       "FileCopy(\"b.txt\", \"" + longName + "\", R2)"}));
  const RunResult run = tavix_test::runBuilt("tavix", {"--headless", "s.tvx"}, headless(scratch));
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(scratch.read("clipboard"), "results: R1=1 R2=1");
  EXPECT_EQ(scratch.read("work/" + longName), "second");
  EXPECT_EQ(entries(work), (std::vector<std::string>{"a.txt", "b.txt", longName, "s.tvx"}));
}

TEST(FailedWrites, ACopyIsFlushedBeforeItIsRenamedOverItsDestination) {
  const std::string strace = tavix_test::onPath("strace");
  ASSERT_FALSE(strace.empty()) << "strace is missing: scripts/install-deps.sh installs it";
  ScratchDir scratch;
  scratch.dir("work");
  scratch.write("work/a.txt", "new content");
  scratch.write("work/old.txt", "old content");
  scratch.write("work/s.tvx", "FileCopy(\"a.txt\", \"old.txt\", R)\n");
  const std::string log = scratch.path("strace.log");
  RunOptions options = headless(scratch);
  // The leak checker cannot run under ptrace; the sanitizer build still checks the rest.
  const char* asan = std::getenv("ASAN_OPTIONS");
  options.env["ASAN_OPTIONS"] = std::string(asan ? asan : "") + ":detect_leaks=0";
  const RunResult run = tavix_test::runProgram(
      strace, {"-f", "-qq", "-o", log, "-e", "trace=openat,fsync,fdatasync,rename,renameat,renameat2,close",
               tavix_test::builtProgram("tavix"), "--headless", "s.tvx"},
      options);
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(scratch.read("work/old.txt"), "new content");
  // openat(... "/.../.old.txt.new-PID-0", O_WRONLY|O_CREAT|O_EXCL...) = FD, then
  // fsync(FD) before its close and before the rename onto old.txt.
  std::istringstream lines(tavix_test::readFile(log));
  const std::regex opened(R"re(openat\(.*"([^"]*/\.old\.txt\.new-[0-9]+-[0-9]+)".*O_EXCL.*= ([0-9]+))re");
  std::string line, temporary, fd;
  std::vector<std::string> order;
  while (std::getline(lines, line)) {
    std::smatch m;
    if (temporary.empty() && std::regex_search(line, m, opened)) {
      temporary = m[1];
      fd = m[2];
      order.push_back("open");
    } else if (!fd.empty() && line.find("fsync(" + fd + ")") != std::string::npos) {
      order.push_back("fsync");
    } else if (!fd.empty() && line.find("close(" + fd + ")") != std::string::npos &&
               std::find(order.begin(), order.end(), "close") == order.end()) {
      order.push_back("close");
    } else if (!temporary.empty() && line.find("rename") != std::string::npos &&
               line.find("\"" + temporary + "\"") != std::string::npos && line.find("/old.txt\"") != std::string::npos) {
      order.push_back("rename");
    }
  }
  EXPECT_EQ(order, (std::vector<std::string>{"open", "fsync", "close", "rename"})) << tavix_test::readFile(log);
}

}  // namespace
