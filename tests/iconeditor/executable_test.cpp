// The icon resources of NE executables.
#include "iconeditor/model/executable.h"

#include "iconeditor/model/icon_io.h"
#include "iconeditor/model/icon_loading.h"
#include "iconeditor/model/messages.h"
#include "tests/iconeditor/slot_test_support.h"

namespace icon {
namespace {

using namespace fixtures;

// Builds NE executables with NeBuilder, reads them into slot 0 and checks the names, images,
// offsets and messages that result. readExe stores the bytes as app.exe, shows that file in the
// slot and only then calls ReadExecutable, which works on what the slot shows. Image blocks are
// made from numbered samples, so comparing an entry with the picture of the same number proves
// which block was read. The later tests cover refused files, the limit of 400 groups and writing
// an icon back in place.
class IconReadExecutableTest : public SlotTest {
 protected:
  bool readExe(const Bytes& exe) {
    writeFile(dir.file("app.exe"), exe);
    show("app.exe", SourceKind::Executable);
    return ReadExecutable(ws, table, 0);
  }
  Bytes block(int seed) { return imageBlock(sampleIcon(seed), DefaultColorTable); }
};

TEST_F(IconReadExecutableTest, GroupsByNumberAndByNameInTableOrder) {
  for (uint16_t shift : {0, 4, 9}) {
    Bytes exe = NeBuilder(shift)
                    .group(7, {{16, 16, 16, 1}, {32, 32, 16, 2}})
                    .namedGroup("MainIconLongName", {{32, 32, 16, 3}})
                    .group(2, {{32, 32, 16, 2}})
                    .icon(1, Bytes(296, 0))
                    .icon(2, block(2))
                    .icon(3, block(3))
                    .build();
    ASSERT_TRUE(readExe(exe)) << shift;
    EXPECT_EQ(names(), (std::vector<std::string>{"7", "mainicon", "2"})) << "not sorted; cut to 8, lower case";
    EXPECT_EQ(slot().selected, 0);
    EXPECT_EQ(slot().iconsLeftOut.total(), 0);
    EXPECT_EQ(*slot().entries[0].image, imageOf(sampleIcon(2), DefaultColorTable));
    EXPECT_EQ(*slot().entries[1].image, imageOf(sampleIcon(3), DefaultColorTable));
    EXPECT_EQ(slot().entries[0].offset, slot().entries[2].offset) << "two groups share one image";
    EXPECT_EQ(slot().entries[0].offset % (1u << shift), 0u);
    EXPECT_EQ(ui.statuses, (std::vector<std::string>{"Getting Index", "Getting images", "Getting Names"}));
    ui.statuses.clear();

    // Loaded again on demand from the image block.
    slot().entries[1].image.reset();
    ASSERT_TRUE(EnsureIconLoaded(ws, table, 0, 1));
    EXPECT_EQ(*slot().entries[1].image, imageOf(sampleIcon(3), DefaultColorTable));
  }
}

TEST_F(IconReadExecutableTest, Windows30NameTableNamesNumberedGroups) {
  Bytes exe = NeBuilder()
                  .group(1, {{32, 32, 16, 1}})
                  .group(2, {{32, 32, 16, 2}})
                  .icon(1, block(1))
                  .icon(2, block(2))
                  .groupNameInTable(2, "SECONDICONX")
                  .groupNameInTable(9, "NOBODY")
                  .build();
  ASSERT_TRUE(readExe(exe));
  // Group 1 has no name in the table and keeps its number, group 2 gets its name cut to 8 letters
  // in lower case, and the name for the absent group 9 is ignored.
  EXPECT_EQ(names(), (std::vector<std::string>{"1", "secondic"}));
}

TEST_F(IconReadExecutableTest, NoUsableIconsIsRefused) {
  // These files have intact tables but no 16-colour 32 x 32 icon that can be read. A colour count
  // of 0 in a group entry stands for 256 colours.
  struct Case {
    const char* what;
    Bytes exe;
  } cases[] = {
      {"16 x 16 only", NeBuilder().group(1, {{16, 16, 16, 1}}).icon(1, block(1)).build()},
      {"256 colours only", NeBuilder().group(1, {{32, 32, 0, 1}}).icon(1, block(1)).build()},
      {"group without its icon", NeBuilder().group(1, {{32, 32, 16, 5}}).icon(1, block(1)).build()},
      {"icon block cut short",
       [&] {
         Bytes b = NeBuilder().group(1, {{32, 32, 16, 1}}).icon(1, block(1)).build();
         // Shortens the icon data at the end and leaves the resource table in front of it whole.
         b.resize(b.size() - 300);
         return b;
       }()},
  };
  for (const auto& c : cases) {
    ui.shown.clear();
    EXPECT_FALSE(readExe(c.exe)) << c.what;
    EXPECT_EQ(ui.texts(), std::vector<std::string>{std::string(text::kNoValidIcons)}) << c.what;
    EXPECT_EQ(ui.shown[0].icon, BoxIcon::Warning);
    EXPECT_EQ(slot().count(), 0) << c.what;
    EXPECT_EQ(slot().displayDirectory, dir.path()) << "not a damaged file: " << c.what;
  }
}

TEST_F(IconReadExecutableTest, WhatIsNoNeFileOrHasADamagedTableIsNotAValidWindowsFile) {
  Bytes good = NeBuilder().group(1, {{32, 32, 16, 1}}).icon(1, block(1)).build();
  // Overwrites bytes in a copy of the good file, so each case differs from it in one field only.
  auto with = [&](size_t at, std::initializer_list<uint8_t> bytes) {
    Bytes b = good;
    std::copy(bytes.begin(), bytes.end(), b.begin() + at);
    return b;
  };
  // Within the table, the shift count is at 0, the type's resource count at 4, the first
  // resource's data offset at 10 and its id at 16.
  const size_t table = kNeHeaderOffset + 64;
  // The word at 0x26 of the header is the start of the next table; set to 64, it equals the start
  // of the resource table, which is then empty. A count of 0x7FFF entries runs far past the table.
  // An id with its top bit clear, such as 0x7FF0, is the offset of a name, here beyond the end.
  struct Case {
    const char* what;
    Bytes exe;
  } cases[] = {
      {"PE file", with(kNeHeaderOffset, {'P', 'E'})},
      {"no resources", with(kNeHeaderOffset + 0x26, {64, 0})},
      {"alignment shift too large", with(table, {40, 0})},
      {"type list runs out of the table", with(table + 4, {0xFF, 0x7F})},
      {"group past the end of the file", with(table + 10, {0xFF, 0xFF})},
      {"named group whose name is past the end", with(table + 16, {0xF0, 0x7F})},
      {"not even a header", Bytes{'M', 'Z', 0}},
  };
  for (const auto& c : cases) {
    ui.shown.clear();
    EXPECT_FALSE(readExe(c.exe)) << c.what;
    EXPECT_EQ(ui.texts(), std::vector<std::string>{std::string(text::kNotValidWindowsFile)}) << c.what;
    EXPECT_EQ(slot().count(), 0);
    EXPECT_EQ(slot().displayDirectory, "") << "a failed read forgets the directory";
  }
}

TEST_F(IconReadExecutableTest, TakesAtMost400GroupsAndSaysSoOnce) {
  NeBuilder ne;
  for (uint16_t i = 1; i <= 405; ++i) ne.group(i, {{32, 32, 16, 1}});
  ne.icon(1, block(1));
  ASSERT_TRUE(readExe(ne.build()));
  EXPECT_EQ(slot().count(), 400);
  EXPECT_EQ(slot().entries.back().name, "400");
  EXPECT_EQ(slot().iconsLeftOut, IconsLeftOut{.beyondCap = 5});
  ASSERT_EQ(ui.shown.size(), 1u);
  EXPECT_EQ(ui.shown[0].text, "More than 400 icons in file!");
  EXPECT_EQ(ui.shown[0].caption, "Open EXE/DLL");
  EXPECT_EQ(ui.shown[0].icon, BoxIcon::Information);
}

TEST_F(IconReadExecutableTest, AnIconWrittenBackLandsInItsImageBlock) {
  Bytes exe =
      NeBuilder().group(1, {{32, 32, 16, 1}}).group(2, {{32, 32, 16, 2}}).icon(1, block(1)).icon(2, block(2)).build();
  ASSERT_TRUE(readExe(exe));
  // Uses a sample and a colour table that neither stored icon has, so the picture read back cannot
  // be an old one.
  IconImage picture = imageOf(sampleIcon(8), DibColorTable);
  // Writing into the executable asks for confirmation, which needs an answer queued beforehand.
  ui.answers = {Answer::Ok};
  // The offset found while reading tells the writer which image block to replace.
  uint32_t at = slot().entries[1].offset;
  ASSERT_TRUE(WriteIconImage(ws, picture, dir.path(), "app.exe", SourceKind::Executable, "2", &at));
  // The block is replaced in place; a changed size would shift the data the tables point to.
  EXPECT_EQ(readFile(dir.file("app.exe")).size(), exe.size());
  ASSERT_TRUE(readExe(readFile(dir.file("app.exe"))));
  EXPECT_EQ(*slot().entries[1].image, picture);
  // The neighbouring icon must come through the write unchanged.
  EXPECT_EQ(*slot().entries[0].image, imageOf(sampleIcon(1), DefaultColorTable));
}

}  // namespace
}  // namespace icon
