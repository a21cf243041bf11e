// Directories of ICO files: read by pattern, written one file per icon.
#include "iconeditor/model/ico_directory.h"

#include <filesystem>

#include "iconeditor/model/confirm_replace.h"
#include "iconeditor/model/host_path.h"
#include "iconeditor/model/icon_io.h"
#include "iconeditor/model/icon_loading.h"
#include "iconeditor/model/messages.h"
#include "tests/iconeditor/slot_test_support.h"

namespace icon {
namespace {

using namespace fixtures;

// Each case fills the temporary directory, points slot 0 at it and then reads it with
// ReadIcoDirectory or writes it out with WriteIcoFiles. Boxes the model would show are collected
// in ui, so a case checks both the entries and what the user was told.
class IconIcoDirectoryTest : public SlotTest {
 protected:
  // The seed picks the picture, so comparing an entry with sampleIcon(seed) tells which file it
  // was read from.
  void ico(const std::string& name, int seed) {
    writeFile(dir.file(name), icoFile({icoImage(sampleIcon(seed), DefaultColorTable)}));
  }
};

TEST_F(IconIcoDirectoryTest, ReadsMatchingIcoFilesSortedAndSkipsTheRest) {
  ico("Zeta.ICO", 1);
  ico("alpha.ico", 2);
  ico("a very long name.ico", 3);
  // The 16x16 image comes first: 40 bytes of header, 64 of colours, 128 of pixels and 64 of mask
  // make its 296. The file still gives one entry, marked as having more forms.
  writeFile(dir.file("two.ico"),
            icoFile({{16, 16, 16, 0, 1, 4, Bytes(296, 0)}, icoImage(sampleIcon(4), DefaultColorTable)}));
  // An ICO file starts with two zero bytes, so this one counts as unreadable.
  writeFile(dir.file("text.ico"), {'h', 'i', 0, 0, 0, 0, 0});
  // Well formed as a directory, but its only image has 2 colours, so it counts under otherFormat
  // and not as unreadable.
  writeFile(dir.file("mono.ico"), icoFile({{32, 32, 2, 0, 1, 1, Bytes(328, 0)}}));
  // Holds a proper icon, so only its name keeps it out.
  ico("other.txt", 5);
  // A folder whose name matches the pattern is passed over and adds to neither count.
  std::filesystem::create_directory(dir.file("folder.ico"));

  show("*.ico", SourceKind::Ico);
  ASSERT_TRUE(ReadIcoDirectory(ws, table, 0));
  // Names are shown in lower case, and "Zeta.ICO" sorts last as "zeta.ico"; by its bytes on disk
  // the capital would come first.
  EXPECT_EQ(names(), (std::vector<std::string>{"a very long name.ico", "alpha.ico", "two.ico", "zeta.ico"}));
  EXPECT_EQ(slot().iconsLeftOut, (IconsLeftOut{.unreadable = 1, .otherFormat = 1})) << "text.ico, mono.ico";
  EXPECT_TRUE(ui.shown.empty());
  EXPECT_TRUE(slot().entries[2].multiFormFlag);
  // The shown name has lost its capitals, so the path on disk is kept beside it; a file system
  // that tells case apart would not find "zeta.ico".
  EXPECT_EQ(slot().entries[3].hostPath, dir.file("Zeta.ICO"));

  // Loaded again on demand through the name on disk.
  slot().entries[3].image.reset();
  ASSERT_TRUE(EnsureIconLoaded(ws, table, 0, 3));
  EXPECT_EQ(*slot().entries[3].image, imageOf(sampleIcon(1), DefaultColorTable));
}

TEST_F(IconIcoDirectoryTest, NamesAndFoldersWindows1252LacksKeepEveryByte) {
  std::filesystem::create_directory(dir.file("icons \xF0\x9F\x98\x80"));  // an emoji
  ico("icons \xF0\x9F\x98\x80/\xE6\x97\xA5\xE6\x9C\xAC.ico", 1);   // two CJK characters
  slot().kind = SourceKind::Ico;
  // The slot's directory is model text, so the host path goes through ModelName first; the emoji's
  // bytes survive behind a mark.
  slot().displayDirectory = ModelName(dir.file("icons \xF0\x9F\x98\x80/"));
  // The pattern is in capitals and the file's extension is not: matching ignores case.
  slot().displayFile = "*.ICO";
  ASSERT_TRUE(ReadIcoDirectory(ws, table, 0));
  ASSERT_EQ(slot().count(), 1) << ::testing::PrintToString(ui.shown.empty() ? "" : ui.shown[0].text);
  EXPECT_EQ(HostName(slot().entries[0].name), "\xE6\x97\xA5\xE6\x9C\xAC.ico");
  // Dropping the picture forces a second read, which has to find the folder and the file again by
  // their exact bytes.
  slot().entries[0].image.reset();
  ASSERT_TRUE(EnsureIconLoaded(ws, table, 0, 0));
  EXPECT_EQ(*slot().entries[0].image, imageOf(sampleIcon(1), DefaultColorTable));
}

TEST_F(IconIcoDirectoryTest, NoMatchAndMoreThan400) {
  show("*.ico", SourceKind::Ico);
  // Finding nothing is no failure: the call returns true, leaves the slot empty and shows a
  // message.
  ASSERT_TRUE(ReadIcoDirectory(ws, table, 0));
  EXPECT_EQ(slot().count(), 0);
  ASSERT_EQ(ui.shown.size(), 1u);
  EXPECT_EQ(ui.shown[0].text, text::kNoMatchingFiles);
  EXPECT_EQ(ui.shown[0].caption, "Preview");

  // The names run from i1000 to i1401. The 400 kept must end at i1399 whatever order the folder
  // lists them in, so sorting comes before the cap.
  for (int i = 0; i < 402; ++i) ico("i" + std::to_string(1000 + i) + ".ico", i);
  ui.shown.clear();
  ASSERT_TRUE(ReadIcoDirectory(ws, table, 0));
  EXPECT_EQ(slot().count(), 400);
  EXPECT_EQ(slot().entries.back().name, "i1399.ico") << "the 401st file is not read";
  ASSERT_EQ(ui.shown.size(), 1u);
  EXPECT_EQ(ui.shown[0].text, text::kMoreThan400Icons);
  EXPECT_EQ(ui.shown[0].caption, "Warning");
}

TEST_F(IconIcoDirectoryTest, WriteIcoFilesNamesFilesAfterTheEntriesOrTheGivenName) {
  writeFile(dir.file("lib.rvl"), rvlFile({{"one", 0, sampleIcon(1)},
                                          {"two.icn", 0, sampleIcon(2)},
                                          {"~DELETED", 0, sampleIcon(3)},
                                          {"../up", 0, sampleIcon(4)}}));
  show("lib.rvl", SourceKind::Library);
  // Read the records by hand so the names stay as the test sets them.
  for (uint32_t i = 0; i < 4; ++i) slot().entries.push_back({});
  const char* nameOf[] = {"one", "two.icn", "~DELETED", "../up"};
  for (uint32_t i = 0; i < 4; ++i) {
    slot().entries[i].name = nameOf[i];
    // A library is 2 bytes of signature and then records of 649 bytes, so entry 2 lies at 2 + 1298
    // = 1300. The entries get only a name and an offset here, so their pictures have to come from
    // the file.
    slot().entries[i].offset = 2 + 649 * i;
  }
  std::filesystem::create_directory(dir.file("out"));
  writeFile(dir.file("out/one.ico"), {1, 2, 3});
  ui.answers = {Answer::Cancel};  // keep the existing one.ico
  // Refusing one file neither stops the others nor makes the call fail.
  ASSERT_TRUE(WriteIcoFiles(ws, table, 0, dir.file("out/"), "*.ico"));
  EXPECT_EQ(slot().kind, SourceKind::Ico);
  ASSERT_EQ(ui.shown.size(), 1u);
  EXPECT_EQ(ui.shown[0].text, "Replace existing " + dir.file("out/one.ico") + " ?");
  EXPECT_EQ(ui.shown[0].caption, "Write");
  EXPECT_EQ(readFile(dir.file("out/one.ico")).size(), 3u);
  // A name that has an extension keeps it, while "one" gets ".ico". The 766 bytes are 22 of
  // directory, 40 of header, 64 of colours, 512 of pixels and 128 of mask.
  EXPECT_EQ(readFile(dir.file("out/two.icn")).size(), 766u);
  EXPECT_EQ(readFile(dir.file("out/.._up")).size(), 766u) << "a name never leads out of the directory";
  EXPECT_FALSE(std::filesystem::exists(dir.file("up.ico")));
  EXPECT_FALSE(std::filesystem::exists(dir.file("out/~DELETED.ico")));

  // One icon: the given name, unless it has a wildcard or "~".
  slot().entries.resize(1);
  // The write above turned the slot into Ico, but the entry's offset still points into the
  // library, so the kind is set back.
  slot().kind = SourceKind::Library;
  ASSERT_TRUE(WriteIcoFiles(ws, table, 0, dir.file("out/"), "single"));
  EXPECT_TRUE(std::filesystem::exists(dir.file("out/single.ico")));
}

TEST(IconConfirmReplace, EmptyWildcardsAndExistingFiles) {
  TempDir dir;
  ScriptedUi ui;
  EXPECT_FALSE(ConfirmReplace(ui, "", true));
  EXPECT_FALSE(ConfirmReplace(ui, dir.file("*.ico"), true));
  // Two refusals but one box: the empty name is turned down silently.
  ASSERT_EQ(ui.shown.size(), 1u);
  EXPECT_EQ(ui.shown[0].text, "Wildcards not allowed!");
  EXPECT_EQ(ui.shown[0].icon, BoxIcon::Information);
  EXPECT_TRUE(ConfirmReplace(ui, dir.file("new.ico"), true));
  writeFile(dir.file("old.ico"), {1});
  // With false as the last argument an existing file is accepted without a question.
  EXPECT_TRUE(ConfirmReplace(ui, dir.file("old.ico"), false));
  ui.answers = {Answer::Ok};
  EXPECT_TRUE(ConfirmReplace(ui, dir.file("old.ico"), true));
  ui.answers = {Answer::Cancel};
  EXPECT_FALSE(ConfirmReplace(ui, dir.file("old.ico"), true));
}

}  // namespace
}  // namespace icon
