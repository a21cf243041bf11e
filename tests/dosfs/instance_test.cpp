// The process-wide instance, in a test program of its own: it is made once
// per process, from the settings file TAVIX_INI names (each test runs in a
// process of its own). CMakeLists.txt writes that file and the folder its
// drive D: maps.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "base/settings.h"
#include "dosfs/dosfs.h"
#include "tests/support/scratch_dir.h"

namespace {

TEST(ProcessWide, MadeOnceFromTheSettingsFile) {
  setenv("TAVIX_INI", TEST_TAVIX_INI, 1);
  dosfs::DosFs& first = dosfs::fs();
  EXPECT_EQ(&first, &dosfs::fs());
  EXPECT_EQ(first.driveRoot('D'), std::filesystem::canonical(TEST_DRIVE_D).string());
  EXPECT_EQ(first.driveRoot('C'), "/");
  EXPECT_FALSE(first.driveExists('E'));  // its folder does not exist
}

// The file is read once, by whoever asks first: replaced mid-run, it changes
// nothing for the parts made later.
TEST(ProcessWide, TheSettingsFileIsReadOnce) {
  const tavix_test::ScratchDir scratch;
  const std::string d = scratch.dir("d"), e = scratch.dir("e");
  const std::string ini = scratch.write("tavix.ini", "[Drives]\nD=" + d + "\n[Headless]\nWidth=640\n");
  setenv("TAVIX_INI", ini.c_str(), 1);
  const base::Settings& settings = base::processSettings();
  ASSERT_EQ(settings.headless.width, 640);

  tavix_test::writeFile(ini, "[Drives]\nE=" + e + "\n[Headless]\nWidth=800\n");
  EXPECT_EQ(&base::processSettings(), &settings);
  EXPECT_EQ(base::processSettings().headless.width, 640);
  const dosfs::DosFs& fs = dosfs::fs();
  EXPECT_EQ(fs.driveRoot('D'), d);
  EXPECT_FALSE(fs.driveExists('E'));
}

}  // namespace
