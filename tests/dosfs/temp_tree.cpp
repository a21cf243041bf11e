/*
 * Builds a uniquely named folder tree for a test and deletes it with the TempTree object, beside
 * helpers that set file times and restore the working directory.
 */
#include "tests/dosfs/temp_tree.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include <gtest/gtest.h>

namespace dosfs_test {

TempTree::TempTree() {
  std::string templ = ::testing::TempDir() + "/dosfs-XXXXXX";
  // mkdtemp replaces the X characters in place, so it needs the string's writable buffer.
  if (!mkdtemp(templ.data())) throw std::runtime_error("mkdtemp failed");
  // Links in the temporary path are resolved, so paths built from root_ can be compared with
  // resolved ones.
  root_ = std::filesystem::canonical(templ).string();
}

TempTree::~TempTree() {
  // With an error code remove_all does not throw for file system errors, which a destructor must
  // not let out.
  std::error_code ec;
  std::filesystem::remove_all(root_, ec);
}

std::string TempTree::dir(const std::string& relative) const {
  std::filesystem::create_directories(path(relative));
  return path(relative);
}

std::string TempTree::file(const std::string& relative, const std::string& content, mode_t mode) const {
  const std::string full = path(relative);
  std::filesystem::create_directories(std::filesystem::path(full).parent_path());
  // The unnamed stream closes at the end of this statement, so the content is written before chmod
  // may make the file read-only.
  std::ofstream(full, std::ios::binary) << content;
  // Set explicitly because the mode of a new file depends on the umask.
  chmod(full.c_str(), mode);
  return full;
}

time_t localTime(int year, int month, int day, int hour, int minute, int second) {
  std::tm t{};
  t.tm_year = year - 1900;
  t.tm_mon = month - 1;
  t.tm_mday = day;
  t.tm_hour = hour;
  t.tm_min = minute;
  t.tm_sec = second;
  t.tm_isdst = -1;
  return std::mktime(&t);
}

void setMtime(const std::string& path, time_t when) {
  const timespec times[2] = {{when, 0}, {when, 0}};
  if (utimensat(AT_FDCWD, path.c_str(), times, 0) != 0) throw std::runtime_error("utimensat failed");
}

CwdGuard::CwdGuard() : saved_(processDir()) {}

CwdGuard::~CwdGuard() {
  if (chdir(saved_.c_str()) != 0) ADD_FAILURE() << "cannot return to " << saved_;
}

std::string processDir() { return std::filesystem::current_path().string(); }

}  // namespace dosfs_test
