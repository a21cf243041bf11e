#include "tests/support/clipboards.h"

#include <cstdio>

namespace tavix_test {

HeadlessClipboard::HeadlessClipboard(const ScratchDir& scratch) : path_(scratch.path("clipboard")) {
  env_.unset("DISPLAY");
  env_.unset("WAYLAND_DISPLAY");
  env_.set("TAVIX_CLIPBOARD", path_);
}

std::optional<std::string> HeadlessClipboard::text() const { return readBytes(path_); }

void HeadlessClipboard::put(const std::string& text) const { writeFile(path_, text); }

bool DisplayClipboard::start(bool withWindowManager) {
  // A clipboard file must not stand in for the display by mistake.
  env_.set("TAVIX_CLIPBOARD", "/nonexistent/tavix-clipboard");
  return desktop_.start(withWindowManager);
}

std::optional<std::string> DisplayClipboard::text() const {
  int status = -1;
  std::string out = XvfbDesktop::run("timeout 10 xclip -o -selection clipboard 2>/dev/null", &status);
  if (status != 0) return std::nullopt;
  return out;
}

bool DisplayClipboard::put(const std::string& utf8) const {
  // xclip stays behind to serve the text; its output must not hold our pipe.
  FILE* pipe = popen("xclip -i -selection clipboard >/dev/null 2>&1", "w");
  if (!pipe) return false;
  fwrite(utf8.data(), 1, utf8.size(), pipe);
  return pclose(pipe) == 0 && text() == utf8;
}

}  // namespace tavix_test
