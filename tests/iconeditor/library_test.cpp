// RVL and ICA libraries: reading them into a slot, writing a slot as RVL.
#include "iconeditor/model/library.h"

#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <functional>

#include "iconeditor/model/icon_io.h"
#include "iconeditor/model/icon_loading.h"
#include "iconeditor/model/messages.h"
#include "tests/iconeditor/slot_test_support.h"

namespace icon {
namespace {

using namespace fixtures;

using IconReadLibraryTest = SlotTest;

TEST_F(IconReadLibraryTest, RvlRecordsAreNamedSortedAndPlaced) {
  // The number after each name picks the colour table: 0 for the default one, 1 for DibColorTable.
  // The names cover the rules for cutting: "a.b.c" loses only what follows its last dot, and
  // "ab\0.xyz" ends at the zero.
  Bytes lib = rvlFile({{"zebra", 0, sampleIcon(1)},
                       {"abcdefgh", 1, sampleIcon(2)},  // 8 characters: no zero in the file
                       {"dot.ico", 0, sampleIcon(3)},
                       {"a.b.c", 0, sampleIcon(4)},
                       {std::string("ab\0.xyz", 7), 0, sampleIcon(5)},
                       {"~DELETED", 0, sampleIcon(6)}});
  writeFile(dir.file("lib.rvl"), lib);
  show("lib.rvl", SourceKind::Library);
  ASSERT_TRUE(ReadLibrary(ws, table, 0, SourceKind::Library));
  // Reading keeps deleted records as entries; "~" comes after the letters in ASCII, so they sort
  // to the end.
  EXPECT_EQ(names(), (std::vector<std::string>{"a.b", "ab", "abcdefgh", "dot", "zebra", "~DELETED"}));
  EXPECT_EQ(slot().selected, 0);
  EXPECT_EQ(slot().iconsLeftOut.total(), 0);
  EXPECT_EQ(ui.statuses, (std::vector<std::string>{"Reading... ", "Sorting... "}));
  for (const auto& e : slot().entries) {
    ASSERT_TRUE(e.loaded());
    // Sorting moves the entries but not their offsets, which must still point at the start of a
    // record: 2 bytes of signature and a multiple of 649.
    EXPECT_EQ((e.offset - 2) % 649, 0u);
  }
  // Third by name but second in the file, hence the offset 2 + 649 = 651.
  const IconEntry& full = slot().entries[2];
  EXPECT_EQ(full.offset, 2u + 649);
  EXPECT_EQ(*full.image, imageOf(sampleIcon(2), DibColorTable));
}

TEST_F(IconReadLibraryTest, EmptyTruncatedAndOverfullLibraries) {
  // The signature alone is a valid library without icons: reading succeeds and nothing is
  // selected.
  writeFile(dir.file("empty.rvl"), {'Z', 'Z'});
  show("empty.rvl", SourceKind::Library);
  ASSERT_TRUE(ReadLibrary(ws, table, 0, SourceKind::Library));
  EXPECT_EQ(slot().count(), 0);
  EXPECT_EQ(slot().selected, -1);

  Bytes cut = rvlFile({{"one", 0, sampleIcon(1)}, {"two", 0, sampleIcon(2)}});
  // Two records make 2 + 2 * 649 = 1300 bytes. Without the last 10 the second has 639 of its 649
  // and is counted as unreadable, while the first is whole.
  cut.resize(cut.size() - 10);
  writeFile(dir.file("cut.rvl"), cut);
  show("cut.rvl", SourceKind::Library);
  ASSERT_TRUE(ReadLibrary(ws, table, 0, SourceKind::Library));
  EXPECT_EQ(names(), std::vector<std::string>{"one"});
  EXPECT_EQ(slot().iconsLeftOut, IconsLeftOut{.unreadable = 1});
  EXPECT_TRUE(ui.shown.empty()) << "a short library gives what it has, quietly";

  std::vector<RvlRecord> many;
  // The names run from i1000 to i1402. The first 400 are kept, up to i1399, and the other 3 are
  // only counted; unlike a directory of ICO files, a library shows no box for this.
  for (int i = 0; i < 403; ++i) many.push_back({"i" + std::to_string(1000 + i), 0, sampleIcon(i)});
  writeFile(dir.file("many.rvl"), rvlFile(many));
  show("many.rvl", SourceKind::Library);
  ASSERT_TRUE(ReadLibrary(ws, table, 0, SourceKind::Library));
  EXPECT_EQ(slot().count(), 400);
  EXPECT_EQ(slot().entries.back().name, "i1399");
  EXPECT_EQ(slot().iconsLeftOut, IconsLeftOut{.beyondCap = 3});
  EXPECT_TRUE(ui.shown.empty());
}

TEST_F(IconReadLibraryTest, IcaIconsAreNumberedInFileOrderWithTheDefaultTable) {
  writeFile(dir.file("set.ica"), icaFile({sampleIcon(1), sampleIcon(2), sampleIcon(3)}));
  show("set.ica", SourceKind::Ica);
  ASSERT_TRUE(ReadLibrary(ws, table, 0, SourceKind::Ica));
  EXPECT_EQ(names(), (std::vector<std::string>{"1", "2", "3"}));
  // An ICA file has 18 bytes before its first icon and 645 for each, so the second starts at 18 +
  // 645 = 663.
  EXPECT_EQ(slot().entries[1].offset, 18u + 645);
  EXPECT_EQ(*slot().entries[1].image, imageOf(sampleIcon(2), DefaultColorTable));
  // Loaded again on demand from the same place.
  slot().entries[1].image.reset();
  ASSERT_TRUE(EnsureIconLoaded(ws, table, 0, 1));
  EXPECT_EQ(*slot().entries[1].image, imageOf(sampleIcon(2), DefaultColorTable));
}

TEST_F(IconReadLibraryTest, DosPathsResolveThroughTheDosView) {
  writeFile(dir.file("Lib.rvl"), rvlFile({{"one", 0, sampleIcon(1)}}));
  // C: is the host root; DOS names have no case.
  std::string dos = "C:" + dir.path();
  std::replace(dos.begin(), dos.end(), '/', '\\');
  // The parameter is an unsigned char because toupper is undefined for the negative values a plain
  // char can hold.
  std::transform(dos.begin(), dos.end(), dos.begin(), [](unsigned char c) { return std::toupper(c); });
  slot().kind = SourceKind::Library;
  slot().displayDirectory = dos;
  slot().displayFile = "LIB.RVL";
  ASSERT_TRUE(ReadLibrary(ws, table, 0, SourceKind::Library));
  EXPECT_EQ(names(), std::vector<std::string>{"one"});
  // Loading on demand opens the file anew, so it has to resolve the DOS path as well.
  slot().entries[0].image.reset();
  EXPECT_TRUE(EnsureIconLoaded(ws, table, 0, 0));
}

TEST_F(IconReadLibraryTest, WrongSignaturesAreRefused) {
  writeFile(dir.file("x"), {'I', 'C', 0});
  for (SourceKind kind : {SourceKind::Library, SourceKind::Ica}) {
    ui.shown.clear();
    // The ICA reader is given the RVL signature, and the RVL reader two letters that are not its
    // own, so each must refuse by content and with its own message.
    writeFile(dir.file("x"), kind == SourceKind::Ica ? Bytes{'Z', 'Z'} : Bytes{'I', 'C'});
    show("x", kind);
    EXPECT_FALSE(ReadLibrary(ws, table, 0, kind));
    ASSERT_EQ(ui.shown.size(), 1u);
    EXPECT_EQ(ui.shown[0].text, kind == SourceKind::Ica ? text::kNotValidIca : text::kNotValidRvl);
    EXPECT_EQ(ui.shown[0].icon, BoxIcon::Stop);
  }
  ui.shown.clear();
  show("missing.rvl", SourceKind::Library);
  EXPECT_FALSE(ReadLibrary(ws, table, 0, SourceKind::Library));
  EXPECT_TRUE(ui.shown.empty()) << "a file that cannot be opened fails quietly";
}

// showLibrary fills slot 0 from a file, a case changes the slot or the folder and calls
// WriteLibrary, and contents reads the result back through slot 3. Written files are thus judged
// by the same reader the program uses, and othersThan shows whether a temporary was left.
class IconWriteLibraryTest : public SlotTest {
 protected:
  // Slot 0 shows a library of the given records.
  void showLibrary(const std::string& file, const std::vector<RvlRecord>& records) {
    writeFile(dir.file(file), rvlFile(records));
    show(file, SourceKind::Library);
    // A failed ASSERT returns from this helper only, so the case itself goes on after it.
    ASSERT_TRUE(ReadLibrary(ws, table, 0, SourceKind::Library));
  }
  // The names and pictures of a library file, in file order.
  std::vector<std::pair<std::string, IconImage>> contents(const std::string& file) {
    // Slot 3 serves as the probe so that slot 0, whose state the cases check afterwards, is not
    // touched.
    PreviewSlot& probe = table[3];
    probe = PreviewSlot();
    probe.kind = SourceKind::Library;
    probe.displayDirectory = dir.path();
    probe.displayFile = file;
    std::vector<std::pair<std::string, IconImage>> out;
    // A file that cannot be read gives an empty list, which the callers' size checks then report.
    if (!ReadLibrary(ws, table, 3, SourceKind::Library)) return out;
    // Reading sorts by name; the offsets bring back the order of the file.
    std::sort(probe.entries.begin(), probe.entries.end(),
              [](const IconEntry& a, const IconEntry& b) { return a.offset < b.offset; });
    for (auto& e : probe.entries) out.emplace_back(e.name, *e.image);
    // Leaves slot 3 empty again, since later writes are handed the whole table.
    probe = PreviewSlot();
    return out;
  }
  // The names the new version of a file is put together under, in the order
  // they are tried.
  std::string temporaryName(const std::string& file, int attempt) {
    // For lib.rvl, process 4711 and attempt 0 this is ".lib.rvl.new-4711-0". It has to match the
    // names WriteLibrary uses, or the cases that occupy these names would block nothing.
    return dir.file("." + file + ".new-" + std::to_string(::getpid()) + "-" + std::to_string(attempt));
  }
  // Files of the folder other than the given ones: temporaries left behind.
  std::vector<std::string> othersThan(std::vector<std::string> expected) {
    std::vector<std::string> out;
    for (const auto& e : std::filesystem::directory_iterator(dir.path())) {
      std::string name = e.path().filename().string();
      if (std::find(expected.begin(), expected.end(), name) == expected.end()) out.push_back(name);
    }
    return out;
  }
  IconImage pic(int seed, const ColorTable& t = DefaultColorTable) { return imageOf(sampleIcon(seed), t); }
};

TEST_F(IconWriteLibraryTest, AppendKeepsTheRecordsAndOverwriteStartsAfresh) {
  writeFile(dir.file("target.rvl"), rvlFile({{"old", 0, sampleIcon(7)}}));
  showLibrary("src.rvl", {{"new.ico", 0, sampleIcon(1)}});

  // Yes appends to the existing library, No writes it afresh and Cancel leaves it alone.
  ui.answers = {Answer::Yes};
  ASSERT_TRUE(WriteLibrary(ws, table, 0, dir.path(), "target.rvl", false));
  ASSERT_EQ(ui.shown.size(), 1u);
  EXPECT_EQ(ui.shown[0].text, text::kLibraryExists);
  EXPECT_EQ(ui.shown[0].caption, "Save As Library");
  EXPECT_EQ(ui.shown[0].buttons, Buttons::YesNoCancel);
  auto c = contents("target.rvl");
  ASSERT_EQ(c.size(), 2u);
  EXPECT_EQ(c[0].first, "old");
  EXPECT_EQ(c[1].first, "new");
  EXPECT_EQ(c[1].second, pic(1));
  EXPECT_EQ(slot().displayFile, "target.rvl");
  EXPECT_EQ(slot().kind, SourceKind::Library);
  EXPECT_EQ(slot().entries[0].name, "new") << "the slot's name is cut like the record's";
  // The record that was there keeps offset 2, and the new one follows at 651. The slot has moved
  // to the target, so its offsets must be those of the target.
  EXPECT_EQ(slot().entries[0].offset, 2u + 649);

  ui.answers = {Answer::No};
  ASSERT_TRUE(WriteLibrary(ws, table, 0, dir.path(), "other.rvl", false)) << "a new file asks nothing";
  writeFile(dir.file("other.rvl"), rvlFile({{"x", 0, sampleIcon(3)}, {"y", 0, sampleIcon(4)}}));
  // Since the write before, the slot shows other.rvl itself. The file ends up with the slot's one
  // entry, not with the two records put there in between.
  ASSERT_TRUE(WriteLibrary(ws, table, 0, dir.path(), "other.rvl", false));
  c = contents("other.rvl");
  ASSERT_EQ(c.size(), 1u);
  EXPECT_EQ(c[0].first, "new");

  // The slot now shows other.rvl; cancel a write into target.rvl.
  ui.answers = {Answer::Cancel};
  Bytes before = readFile(dir.file("target.rvl"));
  EXPECT_FALSE(WriteLibrary(ws, table, 0, dir.path(), "target.rvl", false));
  EXPECT_EQ(readFile(dir.file("target.rvl")), before);
  // A cancelled write must not move the slot to the file it did not write.
  EXPECT_EQ(slot().displayFile, "other.rvl");
}

TEST_F(IconWriteLibraryTest, AFileThatIsNoLibraryIsReplacedOnlyWhenAllowed) {
  showLibrary("src.rvl", {{"one", 0, sampleIcon(1)}});
  // Any content without the library signature will do. Such a file gets its own question, with
  // Cancel as the preferred answer, because going on destroys it.
  writeFile(dir.file("notes.txt"), {'h', 'e', 'l', 'l', 'o'});
  ui.answers = {Answer::Cancel};
  EXPECT_FALSE(WriteLibrary(ws, table, 0, dir.path(), "notes.txt", false));
  ASSERT_EQ(ui.shown.size(), 1u);
  EXPECT_EQ(ui.shown[0].text, text::kNotALibrary);
  EXPECT_EQ(ui.shown[0].caption, "Warning");
  EXPECT_EQ(ui.shown[0].preferred, Answer::Cancel);
  EXPECT_EQ(readFile(dir.file("notes.txt")).size(), 5u);

  ui.answers = {Answer::Ok};
  ASSERT_TRUE(WriteLibrary(ws, table, 0, dir.path(), "notes.txt", false));
  // 651 bytes are one fresh library with one record, so nothing of the old 5 bytes was kept.
  EXPECT_EQ(readFile(dir.file("notes.txt")).size(), 2u + 649);
}

TEST_F(IconWriteLibraryTest, SavingOverItselfCompactsAwayDeletedRecords) {
  showLibrary("lib.rvl", {{"b", 0, sampleIcon(1)}, {"~DELETED", 0, sampleIcon(2)}, {"a", 1, sampleIcon(3)}});
  // Sorted: a, b, ~DELETED; evict one image so it must be read back from the old file.
  slot().entries[1].image.reset();
  // The picture of b exists only in the old file now, so that file has to stay readable until the
  // new version is complete.
  ASSERT_TRUE(WriteLibrary(ws, table, 0, dir.path(), "lib.rvl", false));
  EXPECT_TRUE(ui.shown.empty()) << "no question when writing over the source";
  EXPECT_EQ(othersThan({"lib.rvl"}), std::vector<std::string>{}) << "no temporary left";
  auto c = contents("lib.rvl");
  ASSERT_EQ(c.size(), 2u);
  EXPECT_EQ(c[0].first, "a");
  EXPECT_EQ(c[0].second, pic(3, DibColorTable));
  EXPECT_EQ(c[1].first, "b");
  EXPECT_EQ(c[1].second, pic(1));
  // The slot drops the deleted entry along with the record; otherwise its entries would no longer
  // match the file.
  EXPECT_EQ(names(), (std::vector<std::string>{"a", "b"}));
  // Before the write b lay at 2, the deleted record at 651 and a at 1300. Records are written in
  // the slot's order, so a is now at 2 and b at 651.
  EXPECT_EQ(slot().entries[0].offset, 2u);
  EXPECT_EQ(slot().entries[1].offset, 2u + 649) << "b moved up";
  ASSERT_TRUE(EnsureIconLoaded(ws, table, 0, 1));
}

TEST_F(IconWriteLibraryTest, AFailedWriteOverItselfLeavesTheOriginal) {
  showLibrary("lib.rvl", {{"a", 0, sampleIcon(1)}, {"b", 0, sampleIcon(2)}});
  Bytes original = readFile(dir.file("lib.rvl"));

  // Every name the new file could take is a directory: the write cannot start.
  for (int i = 0; i < 100; ++i) std::filesystem::create_directory(temporaryName("lib.rvl", i));
  EXPECT_FALSE(WriteLibrary(ws, table, 0, dir.path(), "lib.rvl", false));
  ASSERT_EQ(ui.shown.size(), 1u);
  // "Cannot write to" stands for a file that could not be started, "Error writing to" further down
  // for one that broke off.
  EXPECT_EQ(ui.shown[0].text, "Cannot write to " + dir.path() + "lib.rvl");
  EXPECT_EQ(readFile(dir.file("lib.rvl")), original);
  // The blocked names are freed so that the next write gets as far as its records.
  for (int i = 0; i < 100; ++i) std::filesystem::remove(temporaryName("lib.rvl", i));

  // An icon that can no longer be read stops the write half-way.
  slot().entries[1].image.reset();
  // The library has only 1300 bytes, so nothing can be read at this offset. Entry 0 is still good,
  // and the failure comes at the second icon.
  slot().entries[1].offset = 100000;
  ui.shown.clear();
  EXPECT_FALSE(WriteLibrary(ws, table, 0, dir.path(), "lib.rvl", false));
  ASSERT_EQ(ui.shown.size(), 1u);
  EXPECT_EQ(ui.shown[0].text, "Error writing to " + dir.path() + "lib.rvl");
  EXPECT_EQ(readFile(dir.file("lib.rvl")), original);
  EXPECT_EQ(othersThan({"lib.rvl"}), std::vector<std::string>{}) << "no temporary file left behind";
  EXPECT_EQ(slot().entries[0].offset, 2u) << "the slot still matches the file it shows";
}

// What `check` gives when run in a child process whose files may not grow
// past `limit` bytes (SIGXFSZ ignored, so a write fails as on a full disk).
bool inChildWithFileSizeLimit(uint64_t limit, const std::function<bool()>& check) {
  // A file size limit holds for a whole process and the hard one cannot normally be raised again,
  // so it is set in a child. The child works on copies of the slot and of ui, so what the check
  // does to them does not reach the next case; only the files on disk are shared.
  const pid_t child = ::fork();
  // The child reports through its exit code, since a gtest failure noted there would be lost.
  // Leaving by _exit also keeps the fixture's destructors from running in the child while the
  // parent still uses the folder.
  if (child == 0) {
    ::signal(SIGXFSZ, SIG_IGN);
    const rlimit bound{limit, limit};
    ::setrlimit(RLIMIT_FSIZE, &bound);
    ::_exit(check() ? 0 : 1);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  // A child ended by a signal counts as a failure, not just one whose check gave false.
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

TEST_F(IconWriteLibraryTest, ARecordThatDoesNotFitLeavesTheLibraryAsItWasAndSaysSo) {
  writeFile(dir.file("target.rvl"), rvlFile({{"old", 0, sampleIcon(7)}}));
  const Bytes before = readFile(dir.file("target.rvl"));
  showLibrary("src.rvl", {{"a", 0, sampleIcon(1)}, {"b", 0, sampleIcon(2)}, {"c", 0, sampleIcon(3)}});
  // The target has 651 bytes, which makes the limit 1351. One record more gives 1300, two would
  // give 1949.
  const uint64_t limit = before.size() + 700;  // one record more fits, two do not
  const std::string failure = "Error writing to " + dir.path() + "target.rvl";
  // Each write fails with its message; the child exits 0 when it did.
  struct Case {
    const char* what;
    std::function<bool()> failsSayingSo;
  } cases[] = {
      {"records appended one by one",
       [&] {
         // The first append has to succeed and the second to fail, and the failing one must leave
         // the offset it was given at 0.
         uint32_t first = 0, second = 0;
         return WriteIconImage(ws, pic(3), dir.path(), "target.rvl", SourceKind::Library, "c", &first) &&
                !WriteIconImage(ws, pic(4), dir.path(), "target.rvl", SourceKind::Library, "d", &second) &&
                second == 0 && ui.shown.back().text == failure;
       }},
      {"a library appended to",
       [&] {
         // Appending three records would need 651 + 3 * 649 = 2598 bytes. The first would fit, but
         // the library must not keep a part of the append.
         ui.answers = {Answer::Yes};
         return !WriteLibrary(ws, table, 0, dir.path(), "target.rvl", false) && ui.shown.back().text == failure;
       }},
      {"a library written anew",
       [&] {
         // Written anew, the three records take 2 + 3 * 649 = 1949 bytes, also past the limit, and
         // the old library must survive the attempt.
         ui.answers = {Answer::No};
         return !WriteLibrary(ws, table, 0, dir.path(), "target.rvl", false) && ui.shown.back().text == failure;
       }},
  };
  for (const Case& c : cases) {
    // Every case starts from the same file, as the first one leaves a record behind.
    writeFile(dir.file("target.rvl"), before);
    EXPECT_TRUE(inChildWithFileSizeLimit(limit, c.failsSayingSo)) << c.what;
    // After the appends one by one the file has 1300 bytes; cutting off the last 649 brings it to
    // 651, to be compared with the original.
    Bytes after = readFile(dir.file("target.rvl"));
    // One by one, the record that fitted stays and the one that did not is gone.
    if (std::string(c.what) == "records appended one by one") after.resize(after.size() - 649);
    EXPECT_EQ(after, before) << c.what;
    EXPECT_EQ(othersThan({"target.rvl", "src.rvl"}), std::vector<std::string>{}) << c.what << ": no temporary left";
  }
}

TEST_F(IconWriteLibraryTest, TheSameFileByAnotherNameIsStillWrittenThroughTheTemporaryFile) {
  showLibrary("lib.rvl", {{"a", 0, sampleIcon(1)}});
  // The two names differ but lead to one file, so comparing names is not enough to notice that
  // source and target are the same.
  std::filesystem::create_symlink(dir.file("lib.rvl"), dir.file("alias.rvl"));
  ui.answers = {Answer::No};  // "overwrite" would empty the file the icons come from
  ASSERT_TRUE(WriteLibrary(ws, table, 0, dir.path(), "alias.rvl", false));
  auto c = contents("alias.rvl");
  ASSERT_EQ(c.size(), 1u);
  EXPECT_EQ(c[0].second, pic(1));
}

TEST_F(IconWriteLibraryTest, FreshWriteOfNoIconsIsJustTheSignature) {
  show("'Scratch.1'", SourceKind::Scratch);
  // The slot has no entries, so what remains is the two-byte signature, which reads back as an
  // empty library. The quotes are part of the file's name.
  ASSERT_TRUE(WriteLibrary(ws, table, 0, dir.path(), "'Scratch.1'", true));
  EXPECT_EQ(readFile(dir.file("'Scratch.1'")), (Bytes{'Z', 'Z'}));
}

TEST_F(IconWriteLibraryTest, ARewrittenLibraryKeepsItsModeButNoSetuidBit) {
  struct Case {
    const char* what;
    std::string file;
    bool overItself;
  } cases[] = {{"written over itself", "lib.rvl", true}, {"overwritten from another library", "other.rvl", false}};
  for (const Case& c : cases) {
    showLibrary("lib.rvl", {{"a", 0, sampleIcon(1)}, {"b", 0, sampleIcon(2)}});
    if (!c.overItself) writeFile(dir.file(c.file), rvlFile({{"old", 0, sampleIcon(3)}}));
    // 04751 is the setuid bit on top of 0751. Replacing a file by a new one would normally give it
    // a default mode, so the old permissions have to be carried over.
    ASSERT_EQ(::chmod(dir.file(c.file).c_str(), 04751), 0);
    // Needed only in the second round; writing over the source asks nothing.
    ui.answers = {Answer::No};  // overwrite, not append
    ASSERT_TRUE(WriteLibrary(ws, table, 0, dir.path(), c.file, false)) << c.what;
    struct stat st {};
    ASSERT_EQ(::stat(dir.file(c.file).c_str(), &st), 0);
    // The mask 07777 also takes in the setuid, setgid and sticky bits, so a setuid bit carried
    // over would show as 04751.
    EXPECT_EQ(st.st_mode & 07777, 0751u) << c.what;
    EXPECT_EQ(contents(c.file).size(), 2u) << c.what;
    // Each round starts with a file of its own, not with the mode the last one left.
    std::filesystem::remove(dir.file(c.file));
  }
}

TEST_F(IconWriteLibraryTest, ALinkPlantedUnderTheTemporaryNameIsNotWrittenThrough) {
  showLibrary("lib.rvl", {{"a", 0, sampleIcon(1)}});
  Bytes secret = {'k', 'e', 'e', 'p'};
  writeFile(dir.file("victim"), secret);
  // The first three names the writer tries are links to another file. Opening one of them the
  // ordinary way would follow the link and overwrite "keep".
  for (int i = 0; i < 3; ++i) std::filesystem::create_symlink(dir.file("victim"), temporaryName("lib.rvl", i));
  // The write still succeeds because attempt 3 and later names are free.
  ASSERT_TRUE(WriteLibrary(ws, table, 0, dir.path(), "lib.rvl", false));
  EXPECT_EQ(readFile(dir.file("victim")), secret);
  EXPECT_EQ(contents("lib.rvl").size(), 1u);
  // The links are still in place, so the writer passed over the taken names and did not delete
  // them to get its own.
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(std::filesystem::is_symlink(temporaryName("lib.rvl", i))) << i;
}

}  // namespace
}  // namespace icon
