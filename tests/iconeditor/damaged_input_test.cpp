// Every reader on cut and corrupted files: no crash, no read out of bounds
// (under the sanitizers), no hang, and only the program's own messages.
#include <chrono>
#include <set>

#include "iconeditor/model/executable.h"
#include "iconeditor/model/file_kind.h"
#include "iconeditor/model/icon_io.h"
#include "iconeditor/model/library.h"
#include "iconeditor/model/messages.h"
#include "tests/iconeditor/slot_test_support.h"

namespace icon {
namespace {

using namespace fixtures;

// Feeds cut and altered files to the icon readers and checks that they show only known messages
// and take at most 400 icons. sweep derives damaged variants from a good file and passes each to
// readEveryWay, which runs the kind check and the ICO, library and executable readers on it,
// whatever format it began as. Messages gather in ui, are compared with the allowed set and then
// cleared, so a stray one is reported with the variant that caused it. A new message in a reader
// has to be added to that set.
class IconDamagedInputTest : public SlotTest {
 protected:
  void readEveryWay(const Bytes& bytes) {
    writeFile(dir.file("f"), bytes);
    {
      auto file = IconFile::open(dir.file("f"), IconFile::Mode::Read);
      ASSERT_TRUE(file);
      CheckFileKind(ui, *file, true);
      IconImage image;
      ReadIconImage(ws, *file, image, true, SourceKind::Ico);
    }
    for (SourceKind kind : {SourceKind::Library, SourceKind::Ica}) {
      show("f", kind);
      // The result is ignored, because a damaged library may fail or still yield some icons; only
      // the limit has to hold.
      ReadLibrary(ws, table, 0, kind);
      EXPECT_LE(slot().count(), 400);
    }
    show("f", SourceKind::Executable);
    ReadExecutable(ws, table, 0);
    for (const auto& s : ui.shown) EXPECT_TRUE(allowed.count(s.text)) << s.text;
    ui.shown.clear();
  }

  // Cuts the file at every length, and spoils each of its first bytes.
  void sweep(const Bytes& good, size_t spoilBytes) {
    // Tries each length up to 200, where headers and tables lie, then every 37th (237, 274 and so
    // on) to keep the run short.
    for (size_t n = 0; n <= good.size(); n += (n < 200 ? 1 : 37)) readEveryWay(Bytes(good.begin(), good.begin() + n));
    for (size_t at = 0; at < std::min(spoilBytes, good.size()); ++at) {
      // The edge values of a byte, signed and unsigned; in a high byte, 0x80 and 0xFF turn a
      // signed field negative.
      for (uint8_t value : {0x00, 0x7F, 0x80, 0xFF}) {
        Bytes b = good;
        b[at] = value;
        readEveryWay(b);
      }
    }
  }

  std::set<std::string> allowed = {
      std::string(text::kFileReadFailure),     std::string(text::kIllegalFileType),
      std::string(text::kNotValidWindowsFile), std::string(text::kDamagedWindowsFile),
      std::string(text::kNotValidIconFile),    std::string(text::kNot32x32ColorIcon),
      std::string(text::kMoreThanOneForm),     std::string(text::kNotValidRvl),
      std::string(text::kNotValidIca),         std::string(text::kNoValidIcons),
      "More than 400 icons in file!",
  };
};

TEST_F(IconDamagedInputTest, IcoFiles) {
  // The 80 spoiled bytes cover the 6-byte header and two 16-byte directory entries, 38 in all, and
  // reach into the image data.
  sweep(icoFile({{16, 16, 16, 0, 1, 4, Bytes(40, 1)}, icoImage(sampleIcon(1), DefaultColorTable)}), 80);
}

TEST_F(IconDamagedInputTest, Libraries) {
  sweep(rvlFile({{"a", 0, sampleIcon(1)}, {"b", 1, sampleIcon(2)}}), 20);
  sweep(icaFile({sampleIcon(1), sampleIcon(2)}), 30);
}

TEST_F(IconDamagedInputTest, Executables) {
  Bytes exe = NeBuilder()
                  .group(1, {{16, 16, 16, 2}, {32, 32, 16, 1}})
                  .namedGroup("named", {{32, 32, 16, 1}})
                  .icon(1, imageBlock(sampleIcon(1), DefaultColorTable))
                  .groupNameInTable(1, "one")
                  .build();
  // Spoils the whole file, since offsets and counts are spread over several tables.
  sweep(exe, exe.size());
}

TEST_F(IconDamagedInputTest, SelfRepeatingNeTablesEndQuickly) {
  // Thousands of group resources all naming one group of 65535 images, none
  // of them 32 x 32: read naively, that is hundreds of millions of entries.
  NeBuilder ne(4);
  // At 14 bytes an entry this group takes about 917 KB, which a 16-bit length can state only in
  // larger units, such as the 16 bytes of shift 4.
  ne.group(1, std::vector<NeBuilder::GroupImage>(65535, {16, 16, 16, 1}));
  for (uint16_t id = 2; id <= 4000; ++id) ne.group(id, {{16, 16, 16, 1}});
  Bytes exe = ne.build();
  // The resource table follows the 64-byte header; its shift count takes 2 bytes and the type
  // header 8, so the first entry is 10 bytes in.
  size_t entries = kNeHeaderOffset + 64 + 10;
  for (size_t k = 1; k < 4000; ++k) {
    // Entries are 12 bytes long and begin with the data offset. Copying that word from the first
    // entry points them all at the huge group.
    exe[entries + 12 * k] = exe[entries];
    exe[entries + 12 * k + 1] = exe[entries + 1];
  }
  auto start = std::chrono::steady_clock::now();
  readEveryWay(exe);
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(20));
  EXPECT_EQ(slot().count(), 0);
}

}  // namespace
}  // namespace icon
