// tvx-clipholder: keeps a text on the X clipboard after the program that
// left it has ended, until another program takes the selection.
// Standard input: the text (UTF-8). Standard output: "1" once the selection
// is ours, then closed. Started by platform::clipboard::leaveText.
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <string>

#include "base/command_line.h"
#include "platform/x11/selection_owner.h"
#include "platform/x11/x_connection.h"

namespace {

std::string readAll(int fd) {
  std::string text;
  char buf[4096];
  for (;;) {
    const ssize_t n = read(fd, buf, sizeof buf);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return text;
    text.append(buf, static_cast<size_t>(n));
  }
}

void detachStdio() {
  const int null = open("/dev/null", O_RDWR);
  if (null < 0) return;
  // All three: a holder that kept the caller's standard error open would
  // keep `out=$(dimension x.bmp 2>&1)` waiting until the selection is taken.
  dup2(null, 0);
  dup2(null, 1);
  dup2(null, 2);
  if (null > 2) close(null);
}

}  // namespace

constexpr const char* kUsage =
    "usage: tvx-clipholder < TEXT\n"
    "Keeps TEXT (UTF-8) on the X clipboard after the program that left it has\n"
    "ended, until another program takes the clipboard; writes 1 once it holds\n"
    "it. The kit's programs start it themselves.\n";

int main(int argc, char** argv) {
  if (base::answersStandardOption(argc, argv, "tvx-clipholder", kUsage)) return 0;
  const std::string text = readAll(0);
  // Into the background: the starter waits for this first process only.
  const pid_t child = fork();
  if (child < 0) return 1;
  if (child > 0) return 0;
  setsid();

  std::unique_ptr<platform::xconn::XConnection> x = platform::xconn::XConnection::open();
  if (!x) return 1;
  platform::clipboard::SelectionOwner owner(*x, text);
  if (!owner.acquire()) return 1;
  if (write(1, "1", 1) != 1) return 1;
  detachStdio();
  while (platform::xconn::Event e = x->waitForEvent()) {
    if (!owner.handle(e.get())) return 0;
  }
  return 0;  // the display went away
}
