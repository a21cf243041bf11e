/*
 * Runs a private X server, optionally with openbox on it, and points DISPLAY at it until stopped.
 * start() launches the server, learns the display number through a pipe, changes the environment
 * and only then starts the window manager, which inherits it. If the server or openbox fails to
 * come up, stop() ends what is running and puts DISPLAY back; the destructor calls it too. A pid
 * of 0 stands for no process throughout, so stopping twice does no harm.
 */
#include "tests/platform_qt/xvfb_desktop.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

extern char** environ;

namespace tavix_test {
namespace {

// Walks the colon-separated list: in "/usr/bin:/bin" the first colon is at 8, so the next
// directory starts at 9.
bool onPath(const char* program) {
  const char* path = std::getenv("PATH");
  std::string dirs = path ? path : "/usr/bin:/bin";
  size_t start = 0;
  while (start <= dirs.size()) {
    const size_t end = dirs.find(':', start);
    const std::string dir = dirs.substr(start, end == std::string::npos ? std::string::npos : end - start);
    if (access((dir + "/" + program).c_str(), X_OK) == 0) return true;
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return false;
}

// Returns 0 when the program could not be started. The child's stderr is discarded, and stdoutFd,
// if given, becomes its stdout.
pid_t spawn(const std::vector<std::string>& argv, int stdoutFd = -1) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  if (stdoutFd >= 0) posix_spawn_file_actions_adddup2(&actions, stdoutFd, 1);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  std::vector<char*> args;
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  pid_t pid = 0;
  const int rc = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  return rc == 0 ? pid : 0;
}

// Asks with SIGTERM, polls for about two seconds (100 times 20 ms), then kills. The caller's pid
// is zeroed at the end, so a second call does nothing and can't signal a reused pid.
void terminate(pid_t& pid) {
  if (pid <= 0) return;
  kill(pid, SIGTERM);
  for (int i = 0; i < 100; ++i) {
    if (waitpid(pid, nullptr, WNOHANG) == pid) {
      pid = 0;
      return;
    }
    usleep(20000);
  }
  kill(pid, SIGKILL);
  waitpid(pid, nullptr, 0);
  pid = 0;
}

// The windows a root property lists (_NET_SUPPORTING_WM_CHECK, _NET_CLIENT_LIST).
std::vector<xcb_window_t> rootWindows(xcb_connection_t* c, xcb_window_t root, const char* property) {
  std::vector<xcb_window_t> out;
  xcb_intern_atom_reply_t* atom =
      xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, std::strlen(property), property), nullptr);
  if (!atom) return out;
  xcb_get_property_reply_t* p =
      xcb_get_property_reply(c, xcb_get_property(c, 0, root, atom->atom, XCB_ATOM_WINDOW, 0, 4096), nullptr);
  free(atom);
  if (p) {
    const auto* windows = static_cast<const xcb_window_t*>(xcb_get_property_value(p));
    // The length comes in bytes and a window id takes 4, so 12 bytes are 3 windows.
    out.assign(windows, windows + xcb_get_property_value_length(p) / 4);
  }
  free(p);
  return out;
}

bool hasWmCheck(xcb_connection_t* c, xcb_window_t root) {
  return rootWindows(c, root, "_NET_SUPPORTING_WM_CHECK").size() == 1;
}

bool clientListHas(xcb_connection_t* c, xcb_window_t root, xcb_window_t window) {
  const std::vector<xcb_window_t> clients = rootWindows(c, root, "_NET_CLIENT_LIST");
  return std::find(clients.begin(), clients.end(), window) != clients.end();
}

}  // namespace

XvfbDesktop::~XvfbDesktop() { stop(); }

bool XvfbDesktop::start(bool withWindowManager) {
  if (!onPath("Xvfb")) {
    whyNot_ = "Xvfb is not installed";
    return false;
  }
  if (withWindowManager && !onPath("openbox")) {
    whyNot_ = "openbox is not installed";
    return false;
  }
  // Xvfb picks a free display itself and writes its number once it listens.
  int fds[2];
  if (pipe(fds) != 0) return false;
  serverPid_ = spawn({"Xvfb", "-displayfd", "1", "-screen", "0", "1280x1024x24", "-nolisten", "tcp"}, fds[1]);
  // With the parent's write end closed, the read below sees end of file if the server exits
  // without writing, instead of waiting out the poll.
  close(fds[1]);
  std::string number;
  pollfd p{fds[0], POLLIN, 0};
  while (serverPid_ && poll(&p, 1, 10000) > 0) {
    char c;
    if (read(fds[0], &c, 1) != 1 || c == '\n') break;
    number += c;
  }
  close(fds[0]);
  if (number.empty()) {
    whyNot_ = "Xvfb did not start";
    stop();
    return false;
  }
  display_ = ":" + number;
  if (const char* old = std::getenv("DISPLAY")) {
    hadDisplay_ = true;
    previousDisplay_ = old;
  }
  // Set before openbox is spawned, since it finds the display through the inherited environment.
  setenv("DISPLAY", display_.c_str(), 1);
  if (withWindowManager) {
    wmPid_ = spawn({"openbox", "--sm-disable"});
    if (!wmPid_ || !waitForWindowManager()) {
      whyNot_ = "openbox did not come up";
      stop();
      return false;
    }
  }
  return true;
}

bool XvfbDesktop::waitForWindowManager() {
  xcb_connection_t* c = xcb_connect(display_.c_str(), nullptr);
  if (xcb_connection_has_error(c)) {
    xcb_disconnect(c);
    return false;
  }
  xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
  // openbox names itself before it manages anything, and a window mapped
  // while it is still starting is never managed. Ready means a probe window
  // has been taken into its client list; the probe is mapped afresh until so.
  bool up = waitUntil([&] { return hasWmCheck(c, screen->root); }, 10000);
  if (up) {
    const xcb_window_t probe = xcb_generate_id(c);
    xcb_create_window(c, XCB_COPY_FROM_PARENT, probe, screen->root, 0, 0, 10, 10, 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                      screen->root_visual, 0, nullptr);
    up = false;
    for (int attempt = 0; attempt < 40 && !up; ++attempt) {
      // Unmapping first makes the next map a new request, which a window manager that has become
      // ready will see. Up to 40 tries wait 500 ms each.
      xcb_unmap_window(c, probe);
      xcb_map_window(c, probe);
      xcb_flush(c);
      up = waitUntil([&] { return clientListHas(c, screen->root, probe); }, 500);
    }
    xcb_destroy_window(c, probe);
    xcb_flush(c);
  }
  xcb_disconnect(c);
  return up;
}

bool XvfbDesktop::windowManagerRunning() {
  // WNOHANG only looks, and reaps the process if it has ended; wmPid_ is then cleared so that
  // terminate() won't wait for it.
  if (wmPid_ > 0 && waitpid(wmPid_, nullptr, WNOHANG) == wmPid_) wmPid_ = 0;
  return wmPid_ > 0;
}

void XvfbDesktop::stopWindowManager() { terminate(wmPid_); }

void XvfbDesktop::stop() {
  terminate(wmPid_);
  terminate(serverPid_);
  // display_ is filled just before DISPLAY is changed, so a failure earlier than that leaves the
  // environment alone.
  if (!display_.empty()) {
    if (hadDisplay_) {
      setenv("DISPLAY", previousDisplay_.c_str(), 1);
    } else {
      unsetenv("DISPLAY");
    }
    display_.clear();
  }
}

std::string XvfbDesktop::run(const std::string& commandLine, int* status) {
  std::string out;
  FILE* pipe = popen(commandLine.c_str(), "r");
  if (!pipe) return out;
  char buf[4096];
  size_t n;
  while ((n = fread(buf, 1, sizeof buf, pipe)) > 0) out.append(buf, n);
  const int rc = pclose(pipe);
  // -1 stands for a command that did not exit normally, such as one ended by a signal; status is
  // left untouched if popen() fails.
  if (status) *status = WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
  return out;
}

}  // namespace tavix_test
