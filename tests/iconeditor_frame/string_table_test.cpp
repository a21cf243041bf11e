// The string table and its three rotating buffers.
#include <gtest/gtest.h>

#include <string>

#include "iconeditor/frame/string_table.h"

namespace icon::frame {
namespace {

// The returned views point into the buffers and are not copies, so three texts can be held at once
// if each has a buffer of its own.
TEST(RavelleStringTable, ThreeBuffersHoldThreeTexts) {
  std::string_view a = LoadText(TextLaunchFormat, 0);
  std::string_view b = LoadText(TextLaunchCaption, 1);
  std::string_view c = LoadText(TextAppName, 2);
  EXPECT_EQ(a, "File not found or incorrect file format: %s");
  EXPECT_EQ(b, "Ravelle Launch Error");
  EXPECT_EQ(c, "Ravelle");
  // Loading a buffer again replaces only what it held.
  EXPECT_EQ(LoadText(TextScratchPrefix, 0), "'Scratch.");
  // The view a still has the length of the old, longer text, so the new one is read through data()
  // up to its terminating zero.
  EXPECT_STREQ(a.data(), "'Scratch.");
  EXPECT_EQ(b, "Ravelle Launch Error");
}

TEST(RavelleStringTable, MissingEntriesAndBadBuffersGiveNothing) {
  // An id without an entry gives empty text and not an error, and so do the buffers just outside
  // the range 0 to 2.
  for (int id : {0, 19, 70, 99, 100000}) EXPECT_EQ(LoadText(id, 0), "") << id;
  for (int buffer : {-1, 3}) EXPECT_EQ(LoadText(TextAppName, buffer), "") << buffer;
}

TEST(RavelleStringTable, TheModelsTextsAreInIt) {
  EXPECT_EQ(LoadText(TextMoreThanOneForm, 0), "File contains more than 1 icon form\nWill Use 32 X 32 as [Untitled]");
  EXPECT_EQ(LoadText(TextErrorOpening, 1), "Error %d opening %s");
}

}  // namespace
}  // namespace icon::frame
