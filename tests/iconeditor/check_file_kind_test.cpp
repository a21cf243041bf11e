// Telling ICO files from NE executables and from everything else.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "iconeditor/model/file_kind.h"
#include "iconeditor/model/messages.h"
#include "tests/iconeditor/fixtures/icon_fixtures.h"
#include "tests/iconeditor/fixtures/scripted_ui.h"

namespace icon {
namespace {

using fixtures::Bytes;

// Writes small made-up files to a temporary directory and checks how CheckFileKind sorts them and
// which message it shows, then how IconFile::open refuses paths that are not regular files. mzWith
// lays out an MZ header with a word at 0x18 and a little-endian offset at 0x3C, and stores the two
// signature bytes only if they fit. Cases run with and without reporting: the kind must be the
// same, but a message box may appear only with it.
Bytes mzWith(uint16_t at18, uint32_t newHeader, const char* signature, size_t total = 0x100) {
  Bytes b(total, 0);
  b[0] = 'M';
  b[1] = 'Z';
  b[0x18] = static_cast<uint8_t>(at18);
  b[0x19] = static_cast<uint8_t>(at18 >> 8);
  for (int i = 0; i < 4; ++i) b[0x3C + i] = static_cast<uint8_t>(newHeader >> (8 * i));
  if (newHeader + 2 <= total) {
    b[newHeader] = static_cast<uint8_t>(signature[0]);
    b[newHeader + 1] = static_cast<uint8_t>(signature[1]);
  }
  return b;
}

TEST(IconCheckFileKind, ClassifiesAndReportsEachFailure) {
  // An offset of 0xF0 still leaves room for "NE" in the 0x100 bytes, but only 16 bytes of header,
  // so that file is unreadable; at 0x80 there are 128 bytes.
  struct Case {
    const char* what;
    Bytes bytes;
    FileKind kind;
    std::string_view message;
  } cases[] = {
      {"ICO words, garbage after", {0, 0, 1, 0, 0xFF, 0xFF, 'x'}, FileKind::Ico, ""},
      {"ICO words only", {0, 0, 1, 0, 0, 0}, FileKind::Ico, ""},
      {"five bytes", {0, 0, 1, 0, 0}, FileKind::Unknown, text::kFileReadFailure},
      {"short of an MZ header", {'M', 'Z', 0, 0, 0, 0, 0, 0}, FileKind::Unknown, text::kFileReadFailure},
      {"not MZ", Bytes(64, 'A'), FileKind::Unknown, text::kIllegalFileType},
      {"0x18 not 0x40", mzWith(0x1E, 0x80, "NE"), FileKind::Unknown, text::kNotValidWindowsFile},
      {"PE executable", mzWith(0x40, 0x80, "PE"), FileKind::Unknown, text::kDamagedWindowsFile},
      {"new header past the end", mzWith(0x40, 0x7FFFFFF0, "NE"), FileKind::Unknown, text::kFileReadFailure},
      {"new header cut short", mzWith(0x40, 0xF0, "NE"), FileKind::Unknown, text::kFileReadFailure},
      {"NE executable", mzWith(0x40, 0x80, "NE"), FileKind::Executable, ""},
  };
  fixtures::TempDir dir;
  for (const auto& c : cases) {
    fixtures::writeFile(dir.file("f"), c.bytes);
    for (bool report : {false, true}) {
      fixtures::ScriptedUi ui;
      // Opened anew for each run, so no read position carries over from the one before.
      auto file = IconFile::open(dir.file("f"), IconFile::Mode::Read);
      ASSERT_TRUE(file);
      EXPECT_EQ(CheckFileKind(ui, *file, report), c.kind) << c.what;
      if (report && !c.message.empty()) {
        ASSERT_EQ(ui.shown.size(), 1u) << c.what;
        EXPECT_EQ(ui.shown[0].text, c.message) << c.what;
        EXPECT_EQ(ui.shown[0].icon, BoxIcon::Stop);
        EXPECT_EQ(ui.shown[0].caption, "");
      } else {
        EXPECT_TRUE(ui.shown.empty()) << c.what;
      }
    }
  }
}

TEST(IconFileOpen, RefusesWhatIsNotARegularFile) {
  fixtures::TempDir dir;
  int error = 0;
  EXPECT_FALSE(IconFile::open(dir.path(), IconFile::Mode::Read, &error));
  // The error numbers let a caller tell a directory, 5, from a missing path, 2.
  EXPECT_EQ(error, 5);
  EXPECT_FALSE(IconFile::open(dir.file("missing"), IconFile::Mode::Read, &error));
  EXPECT_EQ(error, 2);
  // Opening a pipe for reading normally waits for a writer, and none ever comes here.
  ASSERT_EQ(mkfifo(dir.file("pipe").c_str(), 0600), 0);
  EXPECT_FALSE(IconFile::open(dir.file("pipe"), IconFile::Mode::Read, &error)) << "must not block either";
}

}  // namespace
}  // namespace icon
