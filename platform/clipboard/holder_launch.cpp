#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

#include "base/program_name.h"
#include "base/program_search.h"
#include "platform/clipboard/handoff.h"

extern char** environ;

namespace platform::clipboard {
namespace {

constexpr const char* kHolderName = "tvx-clipholder";
constexpr int kReadyTimeoutMs = 5000;

bool writeAll(int fd, const std::string& data) {
  size_t done = 0;
  while (done < data.size()) {
    const ssize_t n = write(fd, data.data() + done, data.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<size_t>(n);
  }
  return true;
}

struct Pipe {
  int fd[2] = {-1, -1};
  bool open() { return pipe2(fd, O_CLOEXEC) == 0; }
  void close(int end) {
    if (fd[end] >= 0) ::close(fd[end]);
    fd[end] = -1;
  }
  ~Pipe() {
    close(0);
    close(1);
  }
};

}  // namespace

std::string holderProgramPath() {
  const std::string besideUs = base::programDirectory() + "/" + kHolderName;
  if (access(besideUs.c_str(), X_OK) == 0) return besideUs;
  return base::findProgram(kHolderName).value_or("");  // never one in the current folder
}

bool startHolder(const std::string& utf8) {
  // The holder reads the text from its standard input, forks itself into the
  // background (so we only wait for the short-lived first process and leave
  // no child behind) and writes one byte to its standard output once it owns
  // the selection.
  Pipe text, ready;
  if (!text.open() || !ready.open()) return false;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, text.fd[0], 0);
  posix_spawn_file_actions_adddup2(&actions, ready.fd[1], 1);
  const std::string program = holderProgramPath();
  char* argv[] = {const_cast<char*>(kHolderName), nullptr};
  pid_t pid = 0;
  const int rc = program.empty() ? ENOENT : posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  text.close(0);
  ready.close(1);
  if (rc != 0) return false;

  // A holder that dies early must not kill us with SIGPIPE.
  struct sigaction ignore{}, previous{};
  ignore.sa_handler = SIG_IGN;
  sigaction(SIGPIPE, &ignore, &previous);
  writeAll(text.fd[1], utf8);
  sigaction(SIGPIPE, &previous, nullptr);
  text.close(1);

  int status = 0;
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  pollfd fd{ready.fd[0], POLLIN, 0};
  int n;
  do {
    n = poll(&fd, 1, kReadyTimeoutMs);
  } while (n < 0 && errno == EINTR);
  char byte = 0;
  return n > 0 && read(ready.fd[0], &byte, 1) == 1 && byte == '1';
}

}  // namespace platform::clipboard
