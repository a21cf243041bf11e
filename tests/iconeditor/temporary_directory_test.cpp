// The temporary directory and the scratch names in it.
#include <gtest/gtest.h>

#include "iconeditor/model/temporary_directory.h"
#include "tests/support/env_guard.h"

namespace icon {
namespace {

TEST(IconTemporaryDirectory, TempThenTmpdirThenTmp) {
  struct Case {
    const char* temp;  // nullptr: unset
    const char* tmpdir;
    const char* expected;
  };
  const Case cases[] = {
      {"/var/t", "/other", "/var/t/"},  // TEMP wins
      {"/var/t//", nullptr, "/var/t/"}, // trailing separators dropped, one added
      {"", "/other", "/other/"},        // an empty TEMP counts as unset
      {nullptr, "/other", "/other/"},
      {nullptr, nullptr, "/tmp/"},
      {"/", nullptr, "/"},
  };
  for (const Case& c : cases) {
    tavix_test::EnvGuard env;
    c.temp ? env.set("TEMP", c.temp) : env.unset("TEMP");
    c.tmpdir ? env.set("TMPDIR", c.tmpdir) : env.unset("TMPDIR");
    EXPECT_EQ(TemporaryDirectory(), c.expected) << (c.temp ? c.temp : "(unset)");
  }
}

TEST(IconTemporaryDirectory, ScratchNamesPerSlot) {
  EXPECT_EQ(ScratchName(0), "'Scratch.1'");
  EXPECT_EQ(ScratchName(3), "'Scratch.4'");
  EXPECT_TRUE(ScratchName(2).starts_with(kScratchPrefix));
}

}  // namespace
}  // namespace icon
