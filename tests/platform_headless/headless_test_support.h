/*
 * Gives a test its own directory under /tmp, removed with everything in it when the ScratchDir
 * goes, plus helpers that read a file whole or tell whether it opens.
 */
#pragma once
// A scratch directory for one headless test and the transcript its platform writes.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <fstream>
#include <sstream>
#include <string>

namespace tavix_test {

class ScratchDir {
 public:
  ScratchDir() {
    char pattern[] = "/tmp/tvx-headless-XXXXXX";
    if (mkdtemp(pattern)) path_ = pattern;
  }
  ~ScratchDir() {
    // path_ stays empty when mkdtemp fails, and then nothing is removed.
    if (!path_.empty()) std::system(("rm -rf '" + path_ + "'").c_str());
  }
  // A copy would delete the directory while the original still uses it.
  ScratchDir(const ScratchDir&) = delete;
  ScratchDir& operator=(const ScratchDir&) = delete;

  std::string operator/(const std::string& name) const { return path_ + "/" + name; }
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

inline std::string readWhole(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

inline bool exists(const std::string& path) { return std::ifstream(path).good(); }

}  // namespace tavix_test
