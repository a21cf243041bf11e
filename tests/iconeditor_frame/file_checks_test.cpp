// FileAccess and CheckFile on real files, with the messages CheckFile shows.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include "iconeditor/dialogs/file_checks.h"
#include "tests/iconeditor/fixtures/scripted_ui.h"
#include "tests/support/scratch_dir.h"

namespace icon {
namespace {

// Both tests run against real paths in a scratch folder, while the scripted UI stands in for the
// person: a test puts its replies in ui.answers and reads what was asked from ui.shown.
class RavelleFileChecks : public ::testing::Test {
 protected:
  // Ends in a slash because directory and name are joined with nothing between them, as the
  // expected message texts show.
  std::string folder() const { return dir.path() + "/"; }
  tavix_test::ScratchDir dir;
  fixtures::ScriptedUi ui;
};

TEST_F(RavelleFileChecks, WhatCanBeDoneWithAFile) {
  dir.write("plain.ico", "x");
  dir.dir("sub");
  // Opening a FIFO to read blocks by default until a writer appears, so a plain open in FileAccess
  // would stall this test instead of failing it.
  ASSERT_EQ(::mkfifo((dir / "pipe").c_str(), 0644), 0);
  struct Case {
    std::string directory, name;
    AccessSet flags;
  } cases[] = {
      {folder(), "plain.ico", {Access::Exists, Access::Read, Access::Write}},
      {folder(), "sub", {Access::Exists}},   // not a file
      {folder(), "pipe", {Access::Exists}},  // opened by nobody, and no hang
      {folder(), "new.ico", {Access::Read, Access::Write}},
      {folder() + "missing/", "new.ico", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(FileAccess(c.directory, c.name), c.flags) << c.name;
  EXPECT_FALSE(tavix_test::fileExists(dir / "new.ico")) << "made to find out, and removed";
}

TEST_F(RavelleFileChecks, CheckFileSaysWhatIsWrong) {
  dir.write("here.rvl", "x");
  // The result is what can be done with the file, not a verdict on the request: gone.rvl fails the
  // Exists check, yet it could be created, so Read and Write come back.
  EXPECT_EQ(CheckFile(ui, folder(), "gone.rvl", {Access::Exists}), (AccessSet{Access::Read, Access::Write}));
  EXPECT_EQ(CheckFile(ui, folder() + "missing/", "x.rvl", {Access::Write}), AccessSet{});
  ASSERT_EQ(ui.shown.size(), 2u);
  EXPECT_EQ(ui.shown[0].text, "File does not exist: " + folder() + "gone.rvl");
  EXPECT_EQ(ui.shown[0].caption, "File Check");
  EXPECT_EQ(ui.shown[0].icon, BoxIcon::Warning);
  EXPECT_EQ(ui.shown[1].text, "Can not write file: " + folder() + "missing/x.rvl");
  EXPECT_EQ(ui.shown[1].icon, BoxIcon::Stop);

  // Clearing lets the indexes start at 0 again. The three answers serve the next three calls in
  // order: Yes adds Append, No leaves the plain set for overwriting, and Cancel adds Cancelled in
  // place of Append.
  ui.shown.clear();
  ui.answers = {Answer::Yes, Answer::No, Answer::Cancel};
  const AccessSet exists{Access::Exists, Access::Read, Access::Write};
  EXPECT_EQ(CheckFile(ui, folder(), "here.rvl", {Access::Append}),
            (AccessSet{Access::Exists, Access::Read, Access::Write, Access::Append}));
  EXPECT_EQ(CheckFile(ui, folder(), "here.rvl", {Access::Append}), exists);
  EXPECT_EQ(CheckFile(ui, folder(), "here.rvl", {Access::Append}),
            (AccessSet{Access::Exists, Access::Read, Access::Write, Access::Cancelled}));
  ASSERT_EQ(ui.shown.size(), 3u);
  EXPECT_EQ(ui.shown[0].text, "File " + folder() + "here.rvl already exists.\n\nAppend? (Else overwrite)");
  EXPECT_EQ(ui.shown[0].buttons, Buttons::YesNoCancel);
  EXPECT_EQ(CheckFile(ui, folder(), "new.rvl", {Access::Append}), (AccessSet{Access::Read, Access::Write}))
      << "nothing to append to";
  // Still three, so asking to append to a file that does not exist puts no question.
  EXPECT_EQ(ui.shown.size(), 3u);
}

}  // namespace
}  // namespace icon
