// The process-wide instance, in a test program of its own: it is made once
// per process, from the settings file TAVIX_INI names. CMakeLists.txt writes
// that file and the folder its drive D: maps.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "dosfs/dosfs.h"

namespace {

TEST(ProcessWide, MadeOnceFromTheSettingsFile) {
  setenv("TAVIX_INI", TEST_TAVIX_INI, 1);
  dosfs::DosFs& first = dosfs::fs();
  EXPECT_EQ(&first, &dosfs::fs());
  EXPECT_EQ(first.driveRoot('D'), std::filesystem::canonical(TEST_DRIVE_D).string());
  EXPECT_EQ(first.driveRoot('C'), "/");
  EXPECT_FALSE(first.driveExists('E'));  // its folder does not exist
}

}  // namespace
