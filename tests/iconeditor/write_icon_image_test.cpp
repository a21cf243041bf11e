// Writing one image: ICO files, library records and executable image blocks.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "iconeditor/model/icon_io.h"
#include "iconeditor/model/messages.h"
#include "iconeditor/model/source_kind.h"
#include "tests/iconeditor/fixtures/icon_fixtures.h"
#include "tests/iconeditor/fixtures/scripted_ui.h"

namespace icon {
namespace {

using namespace fixtures;

// Writes one picture through WriteIconImage into each kind of container, then checks the raw bytes
// and reads the image back. The fixture holds the picture both as raw sample data, for building
// expected blocks, and as an editor image, for comparing with what was read. The scripted Ui
// records message boxes, so a refusal is checked by its text as well as by the unchanged file.
// These two helpers read little-endian fields at fixed offsets and do no bounds check, so sizes
// are asserted before headers are examined.
uint32_t get32(const Bytes& b, size_t at) {
  // The lowest byte comes first: E8 02 00 00 gives 2 * 256 + 232 = 744. The top byte is widened
  // before the shift, since 0x80 or more shifted by 24 would not fit a signed int.
  return b[at] | (b[at + 1] << 8) | (b[at + 2] << 16) | (static_cast<uint32_t>(b[at + 3]) << 24);
}
uint16_t get16(const Bytes& b, size_t at) { return static_cast<uint16_t>(b[at] | (b[at + 1] << 8)); }

class IconWriteIconImageTest : public ::testing::Test {
 protected:
  // The position works both ways: for a library, 0 appends and receives the new record's offset,
  // while an existing offset such as 2 overwrites the record there. An ICO needs none, so null
  // will do.
  bool write(const std::string& file, SourceKind kind, std::string_view record = "", uint32_t* position = nullptr) {
    return WriteIconImage(ws, picture, dir.path(), file, kind, record, position);
  }
  IconImage readBack(const std::string& file, SourceKind kind, uint64_t at) {
    // The opened file is used without a check, so it must exist. A failed read is only recorded,
    // and the image is still returned for the caller to compare.
    auto f = IconFile::open(dir.file(file), IconFile::Mode::Read);
    f->seek(at);
    IconImage image;
    EXPECT_TRUE(ReadIconImage(ws, *f, image, false, kind));
    return image;
  }
  TempDir dir;
  ScriptedUi ui;
  IconWorkspace ws{ui};
  // Members are initialised in the order they are declared, so this has to stay above the picture
  // built from it, just as the Ui stays above the workspace that refers to it.
  RawIcon raw = sampleIcon(9);
  IconImage picture = imageOf(raw, DibColorTable);  // what the editor draws: palette colours only
};

TEST_F(IconWriteIconImageTest, IcoFileIsAlways766BytesWithTheFixedHeader) {
  // The old content is longer than an icon file, so a write that failed to cut the file would
  // leave bytes behind and miss the expected size.
  writeFile(dir.file("old.ico"), Bytes(5000, 0x55));
  // An earlier read leaves its entry's reserved, planes and bit-count fields.
  IcoImage earlier = icoImage(raw, DibColorTable);
  earlier.reserved = 3;
  earlier.planes = 1;
  earlier.bitCount = 4;
  writeFile(dir.file("earlier.ico"), icoFile({earlier}));
  readBack("earlier.ico", SourceKind::Ico, 0);

  ASSERT_TRUE(write("old.ico", SourceKind::Ico));
  Bytes b = readFile(dir.file("old.ico"));
  // 766 is a 6-byte header, one 16-byte directory entry and a 744-byte image block.
  ASSERT_EQ(b.size(), 766u);
  EXPECT_EQ(get16(b, 0), 0);
  EXPECT_EQ(get16(b, 2), 1);
  EXPECT_EQ(get16(b, 4), 1);
  EXPECT_EQ(b[6], 32);
  EXPECT_EQ(b[7], 32);
  EXPECT_EQ(b[8], 16);
  // This value and the planes and bit count below are those of the earlier icon, carried through
  // the shared workspace by the read.
  EXPECT_EQ(b[9], 3);
  EXPECT_EQ(get16(b, 10), 1);
  EXPECT_EQ(get16(b, 12), 4);
  EXPECT_EQ(get32(b, 14), 744u);
  EXPECT_EQ(get32(b, 18), 22u);
  Bytes expectedBlock = imageBlock(raw, DibColorTable);
  EXPECT_EQ(Bytes(b.begin() + 22, b.end()), expectedBlock);
  // The bitmap height covers the colour rows and the mask rows, 32 + 32. The size below is 512
  // bytes of 4-bit colour plus 128 bytes of mask.
  EXPECT_EQ(get32(b, 22 + 8), 64u);
  EXPECT_EQ(get32(b, 22 + 20), 640u);
  EXPECT_EQ(readBack("old.ico", SourceKind::Ico, 0), picture);
}

TEST_F(IconWriteIconImageTest, LibraryRecordsAppendOrOverwriteAndRoundTripTheGreys) {
  RawIcon other = sampleIcon(1);
  writeFile(dir.file("lib.rvl"), rvlFile({{"first", 0, other}}));

  uint32_t appended = 0;
  ASSERT_TRUE(write("lib.rvl", SourceKind::Library, "second.ico", &appended));
  // The file had a 2-byte signature and one record of 649 bytes, so the new record starts at 651.
  EXPECT_EQ(appended, 2u + 649);
  Bytes b = readFile(dir.file("lib.rvl"));
  ASSERT_EQ(b.size(), 2u + 2 * 649);
  // The name field takes 8 characters, so "second.ico" is cut to "second.i"; the byte after it is
  // the flag.
  EXPECT_EQ(std::string(b.begin() + appended, b.begin() + appended + 8), std::string("second.i"));
  EXPECT_EQ(b[appended + 8], 1) << "grey-order flag of an editor image";
  EXPECT_EQ(readBack("lib.rvl", SourceKind::Library, appended), picture) << "light grey stays light grey";

  uint32_t first = 2;
  // Position 2 is the first record, directly after the signature. The file keeps its length, so
  // the second record is still where it was.
  ASSERT_TRUE(write("lib.rvl", SourceKind::Scratch, "~DELETED", &first));
  b = readFile(dir.file("lib.rvl"));
  EXPECT_EQ(b.size(), 2u + 2 * 649);
  EXPECT_EQ(std::string(b.begin() + 2, b.begin() + 10), "~DELETED");
  EXPECT_EQ(readBack("lib.rvl", SourceKind::Library, 2), picture);
}

TEST_F(IconWriteIconImageTest, RefusedWritesLeaveTheFileAlone) {
  Bytes lib = rvlFile({{"a", 0, raw}});
  writeFile(dir.file("lib.rvl"), lib);
  struct Case {
    const char* what;
    std::string file;
    SourceKind kind;
    uint32_t position;
  } cases[] = {
      {"record inside the signature", "lib.rvl", SourceKind::Library, 1},
      {"record past the end", "lib.rvl", SourceKind::Library, 5000},
      {"missing library", "none.rvl", SourceKind::Library, 0},
      {"ICO in a missing directory", "no/such.ico", SourceKind::Ico, 0},
  };
  // The boxes are cleared for each case, because exactly one is expected per refusal. Position 1
  // falls inside the 2-byte signature, and 5000 is far beyond the 651 bytes of this one-record
  // library.
  for (const auto& c : cases) {
    ui.shown.clear();
    uint32_t position = c.position;
    EXPECT_FALSE(write(c.file, c.kind, "x", &position)) << c.what;
    ASSERT_EQ(ui.shown.size(), 1u) << c.what;
    EXPECT_EQ(ui.shown[0].text, "Cannot write to " + dir.path() + c.file);
    EXPECT_EQ(ui.shown[0].icon, BoxIcon::Stop);
  }
  EXPECT_EQ(readFile(dir.file("lib.rvl")), lib);
  EXPECT_FALSE(std::filesystem::exists(dir.file("none.rvl"))) << "libraries are never created here";

  ui.shown.clear();
  // These kinds are turned down without any message, unlike the failed writes above, and the
  // library must still be byte for byte the same.
  for (SourceKind kind : {SourceKind::Ica, SourceKind::Il, SourceKind::Nil, SourceKind::Icl, SourceKind::Dll,
                          static_cast<SourceKind>(10)}) {
    EXPECT_FALSE(write("lib.rvl", kind, "x", nullptr)) << KindCode(kind);
  }
  EXPECT_TRUE(ui.shown.empty());
  EXPECT_EQ(readFile(dir.file("lib.rvl")), lib);
}

TEST_F(IconWriteIconImageTest, AnIcoIsReplacedWholeKeepingItsModeAndLinkAndAFileThatMayNotBeWrittenIsRefused) {
  const Bytes old = icoFile({icoImage(sampleIcon(1), DefaultColorTable)});
  writeFile(dir.file("kept.ico"), old);
  std::filesystem::permissions(dir.file("kept.ico"), std::filesystem::perms(0640));
  // The target is relative and so is resolved from the link's own folder, which makes it the file
  // next to it.
  std::filesystem::create_symlink("kept.ico", dir.file("link.ico"));
  ASSERT_TRUE(write("link.ico", SourceKind::Ico));
  EXPECT_TRUE(std::filesystem::is_symlink(dir.file("link.ico"))) << "the link stays a link";
  EXPECT_EQ(std::filesystem::file_size(dir.file("kept.ico")), 766u) << "the file it names is written";
  EXPECT_EQ(std::filesystem::status(dir.file("kept.ico")).permissions(), std::filesystem::perms(0640));

  writeFile(dir.file("locked.ico"), old);
  // The immutable flag stops root too, whereas plain permission bits would not. Where it cannot be
  // set, the rest of the test is skipped.
  if (std::system(("chattr +i '" + dir.file("locked.ico") + "' 2>/dev/null").c_str()) != 0) {
    GTEST_SKIP() << "no immutable files here";
  }
  ui.shown.clear();
  // The result is kept rather than asserted at once: a failing ASSERT would leave the test with
  // the file still immutable and impossible to delete.
  const bool written = write("locked.ico", SourceKind::Ico);
  EXPECT_EQ(std::system(("chattr -i '" + dir.file("locked.ico") + "'").c_str()), 0);  // so the folder can go
  EXPECT_FALSE(written);
  ASSERT_EQ(ui.shown.size(), 1u);
  EXPECT_EQ(ui.shown[0].text, "Cannot write to " + dir.path() + "locked.ico");
  EXPECT_EQ(readFile(dir.file("locked.ico")), old);
  std::vector<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(dir.path())) names.push_back(e.path().filename());
  // Directory iteration has no fixed order, so the names are sorted before being compared.
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"kept.ico", "link.ico", "locked.ico"})) << "no temporary left";
}

TEST_F(IconWriteIconImageTest, ExecutableImageIsOverwrittenInPlaceAfterConfirmation) {
  RawIcon old = sampleIcon(2);
  Bytes exe = NeBuilder().group(1, {{32, 32, 16, 1}}).icon(1, imageBlock(old, DefaultColorTable)).build();
  // The image block is the last resource: find it from the end.
  uint32_t block = static_cast<uint32_t>(exe.size() - 752);
  while (get32(exe, block) != 40) --block;
  writeFile(dir.file("app.exe"), exe);

  ui.answers = {Answer::Cancel};
  EXPECT_FALSE(write("app.exe", SourceKind::Executable, "", &block));
  ASSERT_EQ(ui.shown.size(), 1u);
  EXPECT_EQ(ui.shown[0].text, "Confirm save icon into " + dir.path() + "app.exe ?");
  EXPECT_EQ(ui.shown[0].caption, "Save");
  EXPECT_EQ(ui.shown[0].buttons, Buttons::OkCancel);
  EXPECT_EQ(readFile(dir.file("app.exe")), exe);

  ASSERT_TRUE(write("app.exe", SourceKind::Executable, "", &block));
  Bytes after = readFile(dir.file("app.exe"));
  ASSERT_EQ(after.size(), exe.size());
  // Only the 744 bytes of the block take the new picture; the next line checks that everything
  // before it is as it was.
  EXPECT_EQ(Bytes(after.begin() + block, after.begin() + block + 744), imageBlock(raw, DibColorTable));
  EXPECT_EQ(Bytes(after.begin(), after.begin() + block), Bytes(exe.begin(), exe.begin() + block));

  // A position that holds no 32 x 32 sixteen-colour block is not written.
  for (uint32_t wrong : {0u, 2u, block + 4, static_cast<uint32_t>(exe.size() - 100)}) {
    ui.shown.clear();
    // The question is asked before the position is checked, hence two boxes. At block + 4 the
    // first field read is the width, 32, instead of the header size, 40; 100 bytes before the end
    // there is no room for a 744-byte block.
    EXPECT_FALSE(write("app.exe", SourceKind::Executable, "", &wrong)) << wrong;
    ASSERT_EQ(ui.shown.size(), 2u);
    EXPECT_EQ(ui.shown[1].text, "Cannot write to " + dir.path() + "app.exe");
  }
  EXPECT_EQ(readFile(dir.file("app.exe")), after);
}

}  // namespace
}  // namespace icon
