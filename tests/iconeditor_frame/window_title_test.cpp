// Window titles and the lines of the "&Window" list.
#include <gtest/gtest.h>

#include "iconeditor/frame/window_title.h"

namespace icon::frame {
namespace {

// Checks how a window's kind, directory and name become its title, and how a slot index becomes a
// menu line. A path of more than 15 characters loses its leading directories; "abcdefghijklmnopq/"
// has no earlier directory to cut, so it stays whole behind the dots.
TEST(RavelleWindowTitle, ByKindDirectoryAndName) {
  constexpr WindowKind E = WindowKind::Edit, P = WindowKind::Preview;
  struct Case {
    WindowKind kind;
    const char* directory;
    const char* name;
    const char* title;
  } cases[] = {
      {E, "", "", "Ravelle - [Untitled]"},
      {P, "", "", "Ravelle - [Empty]"},
      {E, "/tmp/", "'Scratch.2'", "Ravelle - 'Scratch.2'"},
      {P, "/tmp/", "'Scratch.2'", "Ravelle - [Scratch]"},
      // 15 characters show in full, 16 are elided.
      {E, "/icons/", "abcd.ico", "Ravelle - /icons/abcd.ico"},
      {E, "/icons/", "abcde.ico", "Ravelle - .../abcde.ico"},
      // A pattern keeps the last directory.
      {P, "/home/me/icons/", "*.ico", "Ravelle - .../icons/*.ico"},
      {P, "/a/", "*.ico", "Ravelle - /a/*.ico"},
      {P, "abcdefghijklmnopq/", "*.ico", "Ravelle - ...abcdefghijklmnopq/*.ico"},
  };
  for (const Case& c : cases) EXPECT_EQ(WindowTitle(c.kind, c.directory, c.name), c.title) << c.directory << c.name;
}

TEST(RavelleWindowTitle, WindowListLines) {
  EXPECT_EQ(WindowListText(0, "/tmp/", "'Scratch.1'"), "&1: [Scratch]");
  // Menu lines are not shortened: this path has 16 characters, which a title would elide. The
  // index counts from 0, so 1 gives "&2", with the digit as mnemonic.
  EXPECT_EQ(WindowListText(1, "/home/me/", "lib.rvl"), "&2: /home/me/lib.rvl");
  EXPECT_EQ(WindowListText(2, "", "lib.rvl"), "&3: [Empty]");
  EXPECT_EQ(WindowListText(3, "/home/me/", ""), "&4: [Empty]");
}

}  // namespace
}  // namespace icon::frame
