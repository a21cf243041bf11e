// The tables of the shell's helper programs: winhelp's help files and
// stampw's window styles.
#include <gtest/gtest.h>

#include <set>

#include "packaging/style_table.h"
#include "tools/stampw/style_choices.h"
#include "tools/winhelp/help_files.h"

namespace {

TEST(WinhelpFiles, TheNamesProgramsAskForFindTheirTitles) {
  // The requests mix a DOS path in capitals, a host path and bare names, so a title has to be
  // found by the last part of the path, whatever its folder or case.
  struct Case {
    const char* asked;
    const char* title;
  } cases[] = {
      {"C:\\KIT\\TAVIXHLP.HLP", "Tavix Help v2.4"},
      {"/usr/share/tavix/brantis.hlp", "Brantis Visual Shell"},
      {"ravelle.hlp", "Ravelle Help"},
      {"winhelp.hlp", "Using Help"},
  };
  // The fatal check ends the test before an empty result is dereferenced below.
  for (const Case& c : cases) {
    auto file = tools::winhelp::findHelpFile(c.asked);
    ASSERT_TRUE(file) << c.asked;
    EXPECT_EQ(file->title, c.title);
  }
  // None of these may match: a path ending in a backslash leaves no file name, "brantis.hlp.bak"
  // merely begins with a known one, and "brantis" lacks the extension.
  for (const char* unknown : {"", "C:\\KIT\\", "brantis.hlp.bak", "other.hlp", "brantis"})
    EXPECT_FALSE(tools::winhelp::findHelpFile(unknown)) << unknown;
}

TEST(WinhelpFiles, DocumentsComeOnlyFromTheKitsSharedFolder) {
  EXPECT_EQ(tools::winhelp::documentPlace("/usr/bin"), "/usr/bin/../share/tavix");
}

// Every choice stampw offers asks TVX_embd for the frame it names, and no
// two choices give the same frame.
TEST(StampwStyles, EachMeaningIsTheFrameTheStamperWrites) {
  std::set<int> bytes;
  for (const tools::stampw::StyleChoice& c : tools::stampw::styleChoices()) {
    const uint8_t byte = packaging::styleByteFor(packaging::readStyleValue(c.argument));
    // insert reports false for a byte already in the set, which names the choice that repeats an
    // earlier frame.
    EXPECT_TRUE(bytes.insert(byte).second) << c.meaning << " repeats style byte " << int(byte);
    const bool popup = c.meaning.rfind("Pop-up", 0) == 0;
    EXPECT_EQ(packaging::styleHighByteFor(byte) == 0x80, popup) << c.meaning;
    // Its low four bits are all set, so the checks below would demand all four phrases in its
    // meaning.
    if (byte == 0xCF) continue;  // the overlapped window
    // Each low bit must agree with one phrase, both ways: 0x0A is 8 + 2, so the meaning names the
    // system menu and minimize, but neither resizable nor maximize.
    const int bits = byte & 0x0F;
    EXPECT_EQ(c.meaning.find("system menu") != std::string::npos, (bits & 8) != 0) << c.meaning;
    EXPECT_EQ(c.meaning.find("resizable") != std::string::npos, (bits & 4) != 0) << c.meaning;
    EXPECT_EQ(c.meaning.find("minimize") != std::string::npos, (bits & 2) != 0) << c.meaning;
    EXPECT_EQ(c.meaning.find("maximize") != std::string::npos, (bits & 1) != 0) << c.meaning;
  }
  EXPECT_EQ(bytes.size(), 32u);  // 16 pop-ups, 15 captioned, the overlapped window
  EXPECT_EQ(tools::stampw::styleChoices().front().argument, "11001010");
}

}  // namespace
