/*
 * Gives a test a temporary folder that goes away with its object, files written and read byte for
 * byte, and environment changes that are rolled back. The constructor fixes the root, and dir and
 * write place their relative names under it. EnvGuard saves a variable before changing it, and its
 * destructor puts the saved values back.
 */
#include "tests/tools/support/scratch.h"

#include <sys/stat.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace kit_test {

ScratchDir::ScratchDir() {
  std::string pattern = std::filesystem::temp_directory_path().string() + "/tavix-kit-test-XXXXXX";
  // mkdtemp replaces the X's in place, so pattern holds the real name afterwards.
  if (!mkdtemp(pattern.data())) std::abort();
  root_ = std::filesystem::canonical(pattern).string();
}

ScratchDir::~ScratchDir() {
  // The error_code overload keeps a failed removal from throwing out of the destructor.
  std::error_code ignored;
  std::filesystem::remove_all(root_, ignored);
}

std::string ScratchDir::dir(const std::string& relative) const {
  std::filesystem::create_directories(path(relative));
  return path(relative);
}

std::string ScratchDir::write(const std::string& relative, const std::string& bytes, mode_t mode) const {
  const std::filesystem::path file = path(relative);
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary | std::ios::trunc)
      .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // Set after writing, so the umask does not trim the mode and a read-only file can still be
  // filled.
  chmod(file.c_str(), mode);
  return file.string();
}

std::optional<std::string> readBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

std::string dosFormUpper(const std::string& hostPath) {
  std::string dos = "C:";
  for (char c : hostPath) dos += c == '/' ? '\\' : static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return dos;
}

EnvGuard::~EnvGuard() {
  for (const auto& [name, value] : saved_) {
    if (value)
      setenv(name.c_str(), value->c_str(), 1);
    else
      unsetenv(name.c_str());
  }
}

void EnvGuard::remember(const std::string& name) {
  // Only the first value counts: after two calls of set, the destructor must restore what stood
  // before both.
  if (saved_.count(name)) return;
  const char* now = std::getenv(name.c_str());
  saved_[name] = now ? std::optional<std::string>(now) : std::nullopt;
}

void EnvGuard::set(const std::string& name, const std::string& value) {
  remember(name);
  setenv(name.c_str(), value.c_str(), 1);
}

void EnvGuard::unset(const std::string& name) {
  remember(name);
  unsetenv(name.c_str());
}

}  // namespace kit_test
