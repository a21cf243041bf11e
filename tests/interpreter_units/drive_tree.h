#pragma once
// A scratch tree mapped as drive D: of the process-wide DOS view, which the
// file commands work through. The working directory and the current drive
// come back after each test.
#include <gtest/gtest.h>
#include <sys/types.h>

#include <string>

#include "tests/dosfs/fs_test_support.h"
#include "tests/support/scratch_dir.h"

namespace interp_test {

class DriveTree : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  std::string file(const std::string& relative, const std::string& content = "", mode_t mode = 0644) const {
    return tree.write(relative, content, mode);
  }
  std::string dir(const std::string& relative) const { return tree.dir(relative); }
  std::string host(const std::string& relative) const { return tree.path(relative); }
  bool exists(const std::string& relative) const;
  // The whole content, or "<missing>".
  std::string contents(const std::string& relative) const;
  time_t mtime(const std::string& relative) const;

  tavix_test::ScratchDir tree;

 private:
  std::string savedDir_;
};

}  // namespace interp_test
