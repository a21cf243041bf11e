// Reading one image: from ICO files, library records and image blocks.
#include <gtest/gtest.h>

#include "iconeditor/model/icon_io.h"
#include "iconeditor/model/messages.h"
#include "iconeditor/model/source_kind.h"
#include "tests/iconeditor/fixtures/icon_fixtures.h"
#include "tests/iconeditor/fixtures/scripted_ui.h"

namespace icon {
namespace {

using namespace fixtures;

// The tests share one path: read() stores the bytes as a file, moves to the position and calls
// ReadIconImage. The picture lands in image, and side results such as the header and multiFormFlag
// stay in the workspace.
class IconReadIconImageTest : public ::testing::Test {
 protected:
  // Reads the bytes (from `at` for the positioned kinds) into `image`.
  bool read(const Bytes& bytes, SourceKind kind, bool interactive, uint64_t at = 0) {
    writeFile(dir.file("f"), bytes);
    auto file = IconFile::open(dir.file("f"), IconFile::Mode::Read);
    // Library, ICA and executable reads begin at the current position, so it has to be set before
    // the call.
    file->seek(at);
    return ReadIconImage(ws, *file, image, interactive, kind);
  }
  TempDir dir;
  ScriptedUi ui;
  IconWorkspace ws{ui};
  IconImage image;
};

TEST_F(IconReadIconImageTest, TakesThe32x32SixteenColourImageOfATwoImageIco) {
  IcoImage small{16, 16, 16, 0, 1, 4, Bytes(296, 0x11)};
  IcoImage big = icoImage(sampleIcon(1), DibColorTable);
  // Odd values in fields that do not decide the choice: the image is still taken although its
  // entry says 5 bits. They also show up again after the reset below.
  big.reserved = 7;
  big.planes = 2;
  big.bitCount = 5;
  Bytes ico = icoFile({small, big});

  ASSERT_TRUE(read(ico, SourceKind::Ico, false));
  EXPECT_EQ(image, imageOf(sampleIcon(1), DibColorTable)) << "the file's own colour table is used";
  EXPECT_TRUE(ws.multiFormFlag);
  EXPECT_TRUE(ui.shown.empty());
  // The entry fields the reset never assigns keep what the file held.
  ResetIconHeader(ws.header);
  EXPECT_EQ(ws.header.entry.reserved, 7);
  EXPECT_EQ(ws.header.entry.planes, 2);
  EXPECT_EQ(ws.header.entry.bitCount, 5);

  // The same bytes read as Zip take the ICO path. The box informs but does not stop the read,
  // which still returns true.
  ASSERT_TRUE(read(ico, SourceKind::Zip, true));
  ASSERT_EQ(ui.shown.size(), 1u);
  EXPECT_EQ(ui.shown[0].text, text::kMoreThanOneForm);
  EXPECT_EQ(ui.shown[0].caption, "Warning");
  EXPECT_EQ(ui.shown[0].icon, BoxIcon::Information);

  ASSERT_TRUE(read(icoFile({big}), SourceKind::Ico, true));
  EXPECT_FALSE(ws.multiFormFlag) << "cleared by the next read";
}

TEST_F(IconReadIconImageTest, RefusesIcoFilesWithoutA32x32SixteenColourImage) {
  auto raw = sampleIcon(2);
  // Two messages are told apart: a well-formed file without a fitting image, and a file that ends
  // too early. The cut entry has 3 of its 16 bytes, and the cut image lacks the last of 766.
  struct Case {
    const char* what;
    Bytes ico;
    std::string_view message;
  } cases[] = {
      {"monochrome only", icoFile({{32, 32, 2, 0, 1, 1, Bytes(328, 0)}}), text::kNot32x32ColorIcon},
      {"256 colours only", icoFile({{32, 32, 0, 0, 1, 8, Bytes(2216, 0)}}), text::kNot32x32ColorIcon},
      {"no entries", icoFile({}), text::kNot32x32ColorIcon},
      {"entry cut short", Bytes{0, 0, 1, 0, 2, 0, 32, 32, 16}, text::kNotValidIconFile},
      {"image past the end",
       [&] {
         Bytes b = icoFile({icoImage(raw, DefaultColorTable)});
         b.resize(b.size() - 1);
         return b;
       }(),
       text::kNotValidIconFile},
      {"directory cut short", Bytes{0, 0, 1}, text::kNotValidIconFile},
  };
  // One painted pixel makes the image differ from a blank one, so a failed read that cleared it
  // would be noticed.
  image.paint(0, 0, 4);
  IconImage before = image;
  for (const auto& c : cases) {
    ui.shown.clear();
    EXPECT_FALSE(read(c.ico, SourceKind::Ico, false)) << c.what;
    EXPECT_TRUE(ui.shown.empty()) << "quiet when not interactive: " << c.what;
    EXPECT_FALSE(read(c.ico, SourceKind::Ico, true)) << c.what;
    ASSERT_EQ(ui.shown.size(), 1u) << c.what;
    EXPECT_EQ(ui.shown[0].text, c.message) << c.what;
    EXPECT_EQ(ui.shown[0].icon, BoxIcon::Warning);
    EXPECT_EQ(ui.shown[0].caption, "");
    EXPECT_EQ(image, before) << "a failed read leaves the image: " << c.what;
  }
}

TEST_F(IconReadIconImageTest, LibraryRecordsFollowTheirGreyOrderFlag) {
  auto raw = sampleIcon(3);
  Bytes rvl = rvlFile({{"plain", 0, raw}, {"editor", 1, raw}});
  ASSERT_TRUE(read(rvl, SourceKind::Library, true, 2));
  EXPECT_EQ(image, imageOf(raw, DefaultColorTable));
  ASSERT_TRUE(read(rvl, SourceKind::Scratch, true, 2 + 649));
  EXPECT_EQ(image, imageOf(raw, DibColorTable));
  // 2 + 2 * 649 is 1300, the length of the file, so there is nothing left to read.
  EXPECT_FALSE(read(rvl, SourceKind::Rvz, true, 2 + 2 * 649)) << "no record at the end";
}

TEST_F(IconReadIconImageTest, IcaRecordsKeepTheDefaultTable) {
  auto raw = sampleIcon(4);
  ASSERT_TRUE(read(icaFile({raw}), SourceKind::Ica, false, 18));
  EXPECT_EQ(image, imageOf(raw, DefaultColorTable));
  EXPECT_EQ(ws.header.colors, DefaultColorTable);
}

TEST_F(IconReadIconImageTest, ExecutableBlocksBringTheirOwnTableAndNeverSteerTheBitsRead) {
  auto raw = sampleIcon(6);
  ColorTable odd = DibColorTable;
  // One entry that is in neither standard table shows that the block's own colours are used.
  odd[3] = {1, 2, 3, 0};
  Bytes block = imageBlock(raw, odd);
  // The filler puts the block at 100, so the read has to start from the position and not from the
  // start of the file.
  Bytes file(100, 0xAA);
  file.insert(file.end(), block.begin(), block.end());
  ASSERT_TRUE(read(file, SourceKind::Executable, false, 100));
  EXPECT_EQ(image, imageOf(raw, odd));

  // A header claiming 8 bits a pixel still reads 640 bytes of 4-bit bits.
  Bytes lying = infoHeader(64, 128, 8);
  // Skips the true 40-byte header and keeps its colour table and bits, so the header's claims are
  // the one thing that changed.
  lying.insert(lying.end(), block.begin() + 40, block.end());
  ASSERT_TRUE(read(lying, SourceKind::Executable, false));
  EXPECT_EQ(image, imageOf(raw, odd));
  // The block is 744 bytes; one byte less is refused.
  EXPECT_FALSE(read(Bytes(block.begin(), block.end() - 1), SourceKind::Executable, false));
}

}  // namespace
}  // namespace icon
