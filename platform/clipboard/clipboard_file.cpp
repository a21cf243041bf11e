#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "base/user_dirs.h"
#include "platform/clipboard/clipboard.h"

namespace platform::clipboard {

std::string clipboardFilePath() {
  const char* path = std::getenv("TAVIX_CLIPBOARD");
  if (path && *path) return path;
  return base::runtimeDir() + "/tavix/clipboard";
}

std::optional<std::string> readFile() {
  std::ifstream in(clipboardFilePath(), std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

bool writeFile(const std::string& text) {
  const std::string path = clipboardFilePath();
  const size_t slash = path.find_last_of('/');
  if (slash != std::string::npos && slash > 0) base::makeDirs(path.substr(0, slash));
  // A reader never sees half a text: write aside, then rename into place.
  const std::string temp = path + ".tmp" + std::to_string(getpid());
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    out.close();
    if (!out) {
      std::remove(temp.c_str());
      return false;
    }
  }
  if (std::rename(temp.c_str(), path.c_str()) != 0) {
    std::remove(temp.c_str());
    return false;
  }
  return true;
}

}  // namespace platform::clipboard
