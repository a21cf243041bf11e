// Preview slots: sorting, clearing and the cap on loaded images.
#include <iterator>

#include "iconeditor/model/icon_loading.h"
#include "iconeditor/model/library.h"
#include "tests/iconeditor/slot_test_support.h"

namespace icon {
namespace {

using namespace fixtures;

// Names compare as unsigned bytes: "10" comes before "9", capitals before small letters, and 0xE9
// after "~". With signed characters the accented name would come first. The offset records the
// original position, so the two entries named "a" can be told apart.
TEST(IconSortSlot, ByBytesAndStableForEqualNames) {
  PreviewSlot s;
  const char* order[] = {"b", "B", "~DELETED", "a", "\xE9t\xE9", "a", "_x", "10", "9"};
  for (uint32_t i = 0; i < std::size(order); ++i) {
    IconEntry e;
    e.name = order[i];
    e.offset = i;
    s.entries.push_back(std::move(e));
  }
  SortSlot(s);
  std::vector<std::string> names;
  for (const auto& e : s.entries) names.push_back(e.name);
  EXPECT_EQ(names, (std::vector<std::string>{"10", "9", "B", "_x", "a", "a", "b", "~DELETED", "\xE9t\xE9"}));
  EXPECT_EQ(s.entries[4].offset, 3u) << "equal names keep their order";
  EXPECT_EQ(s.entries[5].offset, 5u);
  ClearSlotIcons(s);
  EXPECT_EQ(s.count(), 0);
  EXPECT_EQ(s.selected, -1);
}

class IconResourceCapTest : public SlotTest {
 protected:
  // Slot i holds n loaded entries named e0.. of a 400-record library.
  void fill(int i, int n) {
    std::vector<RvlRecord> records;
    // Three digits keep byte order and number order the same, so entry k holds picture k. With
    // plain numbers "e10" would sort before "e2".
    for (int k = 0; k < n; ++k) records.push_back({"e" + std::to_string(100 + k), 0, sampleIcon(k)});
    std::string file = "s" + std::to_string(i) + ".rvl";
    writeFile(dir.file(file), rvlFile(records));
    show(file, SourceKind::Library, i);
    ASSERT_TRUE(ReadLibrary(ws, table, i, SourceKind::Library));
  }
  // The indices of the entries that hold an image, so a test can see which one was given up.
  std::vector<int> loaded(int i) {
    std::vector<int> out;
    for (int k = 0; k < table[i].count(); ++k) {
      if (table[i].entries[k].loaded()) out.push_back(k);
    }
    return out;
  }
};

TEST_F(IconResourceCapTest, EvictsAboveTheViewThenFromTheEndOtherSlotsFirst) {
  fill(0, 6);
  fill(2, 6);
  // Lowered after both slots are filled, because reading keeps to the cap as well and would
  // already have dropped images.
  table.loadedImageCap = 1;  // every check gives one image back
  table[0].top = 2;
  table[2].top = 0;
  // Slot 2 is the one that needs room. Slot 0 shows entries from 2 on, so 0 and 1 go first, then 5
  // from the end.
  ReserveResources(table, 2);
  EXPECT_EQ(loaded(0), (std::vector<int>{1, 2, 3, 4, 5})) << "above slot 0's view first";
  ReserveResources(table, 2);
  EXPECT_EQ(loaded(0), (std::vector<int>{2, 3, 4, 5}));
  ReserveResources(table, 2);
  EXPECT_EQ(loaded(0), (std::vector<int>{2, 3, 4})) << "then from the end";
  EXPECT_EQ(loaded(2).size(), 6u) << "the own slot last";

  table.loadedImageCap = 100;
  ReserveResources(table, 2);
  EXPECT_EQ(loaded(0).size(), 3u) << "nothing while under the cap";
}

TEST_F(IconResourceCapTest, OwnSlotGivesUpWhenNoOtherCanAndDeletedEntriesNeverDo) {
  fill(1, 3);
  // Renamed after reading, so it stays the last entry and would be the first to go from the end.
  // Entry 1 goes instead, then 0; the third call finds nothing it may take.
  table[1].entries[2].name = "~DELETED";
  table.loadedImageCap = 1;
  ReserveResources(table, 1);
  EXPECT_EQ(loaded(1), (std::vector<int>{0, 2}));
  ReserveResources(table, 1);
  ReserveResources(table, 1);
  EXPECT_EQ(loaded(1), (std::vector<int>{2}));
}

TEST_F(IconResourceCapTest, ReadingAndLoadingStayWithinTheCap) {
  table.loadedImageCap = 10;
  fill(0, 30);
  EXPECT_LE(table.loadedImages(), 10u);
  // The cap drops images, not entries: all 30 stay listed and can be loaded again.
  EXPECT_EQ(table[0].count(), 30);
  for (int k = 0; k < 30; ++k) {
    // Loading makes room by dropping another image, and the one just loaded has to survive that.
    ASSERT_TRUE(EnsureIconLoaded(ws, table, 0, k));
    EXPECT_EQ(*table[0].entries[k].image, imageOf(sampleIcon(k), DefaultColorTable));
    EXPECT_LE(table.loadedImages(), 10u);
  }
  // An index outside 0 to 29 is refused and not used to reach an entry.
  EXPECT_FALSE(EnsureIconLoaded(ws, table, 0, 30));
  EXPECT_FALSE(EnsureIconLoaded(ws, table, 0, -1));
}

}  // namespace
}  // namespace icon
