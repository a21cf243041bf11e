#pragma once
// A scratch folder tree for one test, removed afterwards, and a guard that
// gives the process back its working directory.
#include <sys/types.h>

#include <ctime>
#include <string>

namespace dosfs_test {

class TempTree {
 public:
  TempTree();
  ~TempTree();
  TempTree(const TempTree&) = delete;
  TempTree& operator=(const TempTree&) = delete;

  const std::string& root() const { return root_; }  // a real path
  std::string path(const std::string& relative) const { return root_ + "/" + relative; }

  // Make a folder or a file (with its folders); return its host path.
  std::string dir(const std::string& relative) const;
  std::string file(const std::string& relative, const std::string& content = "", mode_t mode = 0644) const;

 private:
  std::string root_;
};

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
