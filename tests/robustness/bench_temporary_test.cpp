// The benchmark's scripts and inputs, which it runs peers on: in a folder
// made for the run, never one of a fixed name in /tmp that another user
// could make first and fill.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

#include "bench/interpreter/process_run.h"
#include "tests/support/env_guard.h"
#include "tests/support/scratch_dir.h"

namespace {

TEST(BenchTemporary, EachRunWritesInAFolderOfItsOwn) {
  tavix_test::ScratchDir tmp;
  tavix_test::EnvGuard env;
  env.set("TMPDIR", tmp.path());
  // The name the benchmark used to take, made first by someone else.
  const std::string planted = tmp.dir("tavix-bench-" + std::to_string(getuid()));
  ASSERT_EQ(chmod(planted.c_str(), 0777), 0);
  if (geteuid() == 0) {
    ASSERT_EQ(chown(planted.c_str(), 65534, 65534), 0);
  }

  int pipeEnds[2];
  ASSERT_EQ(pipe(pipeEnds), 0);
  const pid_t child = fork();
  if (child == 0) {
    const std::string path = bench::writeTemporary("loop.py", "child\n");
    _exit(write(pipeEnds[1], path.data(), path.size()) == static_cast<ssize_t>(path.size()) ? 0 : 1);
  }
  close(pipeEnds[1]);
  std::string childPath;
  char buffer[4096];
  for (ssize_t n; (n = read(pipeEnds[0], buffer, sizeof buffer)) > 0;) childPath.append(buffer, static_cast<size_t>(n));
  close(pipeEnds[0]);
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);

  const std::string path = bench::writeTemporary("loop.py", "parent\n");
  ASSERT_FALSE(path.empty());
  EXPECT_NE(path, childPath) << "two runs at once share nothing";
  EXPECT_NE(path.rfind(planted + "/", 0), 0u) << path;
  EXPECT_EQ(tavix_test::readFile(path), "parent\n");
  struct stat folder {};
  ASSERT_EQ(stat(path.substr(0, path.rfind('/')).c_str(), &folder), 0);
  EXPECT_EQ(folder.st_uid, geteuid());
  EXPECT_EQ(folder.st_mode & 0777, 0700u);
  EXPECT_EQ(bench::writeTemporary("loop.py", "again\n"), path) << "one folder for the whole run";
  EXPECT_EQ(tavix_test::readFile(path), "again\n");
}

}  // namespace
