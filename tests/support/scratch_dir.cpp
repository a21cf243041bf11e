/*
 * Reads and writes whole files as bytes and manages a uniquely named temporary folder. The
 * constructor settles the real path once, and dir and write build on it, creating missing parents.
 */
#include "tests/support/scratch_dir.h"

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace tavix_test {

std::optional<std::string> readBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream bytes;
  bytes << in.rdbuf();
  // An empty file gives an empty string, which callers can tell from the nullopt of one that
  // cannot be opened.
  return bytes.str();
}

std::string readFile(const std::string& path) { return readBytes(path).value_or(""); }

void writeFile(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!out) throw std::runtime_error("cannot write " + path);
}

bool fileExists(const std::string& path) {
  // stat follows links, so a link whose target is gone counts as missing.
  struct stat st {};
  return stat(path.c_str(), &st) == 0;
}

ScratchDir::ScratchDir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "tvx-test-XXXXXX").string();
  // mkdtemp replaces the X's in pattern itself, so pattern then names the new folder.
  if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp " + pattern);
  // Programs under test report real paths; /tmp may be a link.
  path_ = std::filesystem::canonical(pattern).string();
}

ScratchDir::~ScratchDir() {
  std::error_code ignored;
  // A test may have taken its own rights away to make writes fail.
  std::filesystem::permissions(path_, std::filesystem::perms::owner_all, std::filesystem::perm_options::add,
                               ignored);
  // The error_code overload reports failure without throwing, as a destructor must not throw.
  std::filesystem::remove_all(path_, ignored);
}

std::string ScratchDir::dir(const std::string& relative) const {
  std::filesystem::create_directories(path(relative));
  return path(relative);
}

std::string ScratchDir::write(const std::string& relative, const std::string& bytes, mode_t mode) const {
  const std::filesystem::path file = path(relative);
  std::filesystem::create_directories(file.parent_path());
  writeFile(file.string(), bytes);
  // Sets the mode whatever the umask: under 077 a new file would otherwise get 0600, not 0644.
  chmod(file.c_str(), mode);
  return file.string();
}

}  // namespace tavix_test
