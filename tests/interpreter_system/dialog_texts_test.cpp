// The LISTBOX items and their order, and FILEGET's filter pairs.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "interpreter/commands/file_filter.h"
#include "interpreter/commands/list_box_items.h"

namespace interp {
namespace {

using Items = std::vector<std::string>;

TEST(ListBoxItems, CutKeepsEveryEmptyItem) {
  struct Case {
    const char* items;
    char delimiter;
    Items cut;
  } cases[] = {
      {"b,a,", ',', {"b", "a", ""}},
      {"", ',', {""}},
      {",", ',', {"", ""}},
      {"one", ',', {"one"}},
      {"x;;y", ';', {"x", "", "y"}},
      {"a,b", ';', {"a,b"}},
  };
  for (const Case& c : cases) EXPECT_EQ(cutItems(c.items, c.delimiter), c.cut) << c.items;
}

TEST(ListBoxItems, OrderIsTheSortedListBoxs) {
  struct Case {
    Items added, shown;
  } cases[] = {
      {{"b", "a", ""}, {"", "a", "b"}},
      // Case does not count; of two equal items the one added later goes first.
      {{"Apple", "apple"}, {"apple", "Apple"}},
      {{"b", "A", "a", "B"}, {"a", "A", "B", "b"}},
      // Symbols before digits, digits before letters, texts compared as texts.
      {{"pear", "10", "2", "#x"}, {"#x", "10", "2", "pear"}},
      // An accented letter beside its base letter, after it.
      {{"\xE9" "clair", "eclair", "fig"}, {"eclair", "\xE9" "clair", "fig"}},
      {{"same", "same", "same"}, {"same", "same", "same"}},
  };
  for (const Case& c : cases) EXPECT_EQ(listBoxOrder(c.added), c.shown);
}

TEST(ListBoxItems, ManyItemsStaySorted) {
  Items added;
  for (int i = 0; i < 20000; ++i) added.push_back(std::to_string((i * 7919) % 20000));
  Items shown = listBoxOrder(added);
  ASSERT_EQ(shown.size(), added.size());
  EXPECT_TRUE(std::is_sorted(shown.begin(), shown.end()));  // digits only: byte order is the collation's
}

TEST(FileFilter, PairsEndAtAnEmptyDescription) {
  using Pairs = std::vector<std::pair<std::string, std::string>>;
  struct Case {
    const char* filter;
    Pairs pairs;
  } cases[] = {
      {"", {}},
      {"Files(*.bmp;*.rle),*.bmp;*.rle", {{"Files(*.bmp;*.rle)", "*.bmp;*.rle"}}},
      {"Bitmaps,*.bmp,All,*.*", {{"Bitmaps", "*.bmp"}, {"All", "*.*"}}},
      {"Bitmaps,*.bmp,,*.txt,Texts,*.txt", {{"Bitmaps", "*.bmp"}}},
      {",*.bmp", {}},
      {",", {}},
      {"Nothing,", {{"Nothing", ""}}},
  };
  for (const Case& c : cases) {
    auto pairs = filterPairs(c.filter);
    ASSERT_TRUE(pairs) << c.filter;
    EXPECT_EQ(*pairs, c.pairs) << c.filter;
  }
}

TEST(FileFilter, OddElementsAreRefused) {
  for (const char* filter : {"Bitmaps", "Bitmaps,*.bmp,Texts", "a,b,", ",,"})
    EXPECT_FALSE(filterPairs(filter)) << filter;
}

}  // namespace
}  // namespace interp
