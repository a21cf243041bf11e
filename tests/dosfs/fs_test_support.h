#pragma once
// File times in local time, and a guard that gives the process back its
// working directory.
#include <ctime>
#include <string>

namespace dosfs_test {

// Seconds since the epoch of a local date and time.
time_t localTime(int year, int month, int day, int hour, int minute, int second);
void setMtime(const std::string& path, time_t when);

class CwdGuard {
 public:
  CwdGuard();
  ~CwdGuard();
  CwdGuard(const CwdGuard&) = delete;
  CwdGuard& operator=(const CwdGuard&) = delete;

 private:
  std::string saved_;
};

std::string processDir();

}  // namespace dosfs_test
