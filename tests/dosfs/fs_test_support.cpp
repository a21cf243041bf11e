/*
 * Turns local dates into epoch seconds, puts them on files, and saves the working directory in a
 * guard that returns to it on destruction.
 */
#include "tests/dosfs/fs_test_support.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <stdexcept>

#include <gtest/gtest.h>

namespace dosfs_test {

time_t localTime(int year, int month, int day, int hour, int minute, int second) {
  std::tm t{};
  t.tm_year = year - 1900;
  t.tm_mon = month - 1;
  t.tm_mday = day;
  t.tm_hour = hour;
  t.tm_min = minute;
  t.tm_sec = second;
  // Lets mktime decide whether summer time applies on that date.
  t.tm_isdst = -1;
  return std::mktime(&t);
}

void setMtime(const std::string& path, time_t when) {
  const timespec times[2] = {{when, 0}, {when, 0}};
  if (utimensat(AT_FDCWD, path.c_str(), times, 0) != 0) throw std::runtime_error("utimensat failed");
}

CwdGuard::CwdGuard() : saved_(processDir()) {}

CwdGuard::~CwdGuard() {
  // Reported as a test failure, since throwing from a destructor would end the process.
  if (chdir(saved_.c_str()) != 0) ADD_FAILURE() << "cannot return to " << saved_;
}

std::string processDir() { return std::filesystem::current_path().string(); }

}  // namespace dosfs_test
