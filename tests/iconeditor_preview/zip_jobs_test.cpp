// ZIP and RVZ archives through the real Info-ZIP programs: the three jobs,
// the poll that ends them, and what a failing or hostile archive cannot do.
#include "iconeditor/zip/archive_jobs.h"

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <set>
#include <sstream>
#include <thread>

#include "base/little_endian.h"

#include "iconeditor/model/commands.h"
#include "iconeditor/model/ico_directory.h"
#include "iconeditor/model/icon_loading.h"
#include "iconeditor/model/library.h"
#include "iconeditor/model/messages.h"
#include "iconeditor/zip/slot_temp_dir.h"
#include "tests/iconeditor/slot_test_support.h"
#include "tests/iconeditor_preview/zip_fixture.h"
#include "tests/support/env_guard.h"
#include "tests/support/file_calls.h"
#include "tests/support/program_run.h"

namespace icon::zip {
namespace {

using namespace fixtures;
namespace fs = std::filesystem;

// A Preview window as the jobs see it: timers and posted commands are
// recorded; the test plays the window's part in a refresh.
class FakeWindow : public ArchiveWindow {
 public:
  FakeWindow(IconWorkspace& ws, SlotTable& table, std::string temp) : ws_(ws), table_(table), temp_(std::move(temp)) {}
  int slotIndex() const override { return 0; }
  IconWorkspace& workspace() override { return ws_; }
  SlotTable& slotTable() override { return table_; }
  std::string temporaryDirectory() const override { return temp_; }
  // No timer ever fires here: the job is recorded, so a test can compare it with what it asked for
  // or hand it to PollArchiver itself.
  void startPollTimer(const PollJob& job) override { timers.push_back(job); }
  void stopPollTimer(const PollJob&) override {}
  // Posted commands are held back, not run. refreshAsPosted() carries them out later, which lets a
  // test look at the parameter first or see that nothing was posted.
  void postCommand(int id, long param) override { posted.emplace_back(id, param); }
  void setBusyCursor(bool) override {}
  void clearClient() override {}
  void contentsRead() override {}
  void titleFromSource() override { ++titles; }
  std::optional<bool> checkArchiveTarget(std::string_view) override { return appendAnswer; }

  std::vector<PollJob> timers;
  std::vector<std::pair<int, long>> posted;
  int titles = 0;
  // What the window answers when asked about the archive to be written. The tests leave it false,
  // to write the archive anew, except the append test, which sets it to true.
  std::optional<bool> appendAnswer = false;

 private:
  IconWorkspace& ws_;
  SlotTable& table_;
  std::string temp_;
};

// Runs jobs against slot 0 and the real programs. A test fills the slot, starts a job through
// open() or save(), lets the waiter poll it to its end, and then plays the posted refresh.
// Archives are written in the scratch directory `dir`, while unpacked files go below the separate
// `temp`.
class ZipJobsTest : public SlotTest {
 protected:
  ZipJobsTest() {
    // This stands in for the poll timer: one wait of 5 ms, then one poll of whatever job is
    // running. RunningJobWindow gives null once the job is over, so late calls do nothing.
    SetEventWaiter([] {
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
      PollJob polled;
      if (ArchiveWindow* w = RunningJobWindow(&polled)) PollArchiver(*w, polled);
    });
  }
  ~ZipJobsTest() override {
    // A test that stopped at a failed assertion may leave a job running. It is given up here, in
    // the destructor's body, because `window` and `temp` are destroyed right after it and the job
    // still refers to them.
    AbandonArchiver();
    SetEventWaiter(nullptr);
  }

  // Writes n ICO files into a folder of the scratch directory and shows them.
  void showIcoFolder(int n, const std::string& folder = "icons") {
    fs::create_directories(dir.file(folder));
    for (int i = 0; i < n; ++i)
      writeFile(dir.file(folder + "/i" + std::to_string(i) + ".ico"), icoFile({icoImage(sampleIcon(i), DefaultColorTable)}));
    // A fresh slot drops the entries and the source of any earlier archive, so a following save
    // starts from a plain ICO folder and not from a slot of kind Zip.
    slot() = PreviewSlot();
    slot().kind = SourceKind::Ico;
    slot().displayDirectory = slot().sourceDirectory = dir.file(folder) + "/";
    slot().displayFile = slot().sourceFile = "*.ico";
    // An ASSERT in a helper returns from the helper alone. The test goes on after a failure here,
    // with the slot as far as it was filled.
    ASSERT_TRUE(ReadIcoDirectory(ws, table, 0));
  }

  // What the Preview window does with the refresh a write posts.
  void refreshAsPosted() {
    // Exactly one refresh is expected, and the list is emptied before it is played. Two writes
    // with no refresh between them would therefore fail here.
    ASSERT_EQ(window.posted.size(), 1u);
    auto [id, param] = window.posted.back();
    window.posted.clear();
    ASSERT_EQ(id, CmdRefresh);
    // The parameter picks the way back: kRefreshFromArchive unpacks the archive again, anything
    // else reads the folder or library the slot already shows. The second way leaves the unpacked
    // files as they are.
    if (param == kRefreshFromArchive) {
      open(slot().sourceFile, slot().kind);
    } else if (slot().kind == SourceKind::Zip) {
      ASSERT_TRUE(ReadIcoDirectory(ws, table, 0));
    } else {
      ASSERT_TRUE(ReadLibrary(ws, table, 0, SourceKind::Library));
    }
  }

  void open(const std::string& archive, SourceKind kind) {
    slot().sourceDirectory = dir.path();
    slot().sourceFile = archive;
    // The slot's entries are not read here: the poll that sees the archiver end does it, so
    // names() is valid only after WaitForArchiver.
    ASSERT_TRUE(ExtractArchive(window, dir.path(), archive, kind, true));
    EXPECT_EQ(window.timers.back(), (PollJob{PollWork::ExtractShown, kind}));
    EXPECT_NE(ZipBusy(), 0);
    WaitForArchiver();
    EXPECT_EQ(ZipBusy(), 0);
  }

  void save(const std::string& archive, SourceKind kind) {
    // The slot takes the new source after the write has started and before it ends. WriteArchive
    // thus still sees where the icons came from, which tells a save to their own archive from one
    // to another, and the later refresh finds the new name.
    ASSERT_TRUE(WriteArchive(window, dir.path(), archive, kind));
    slot().sourceDirectory = dir.path();
    slot().sourceFile = archive;
    WaitForArchiver();
  }

  std::string slotFolder() { return SlotTempDir(temp.path(), 0); }

  TempDir temp;
  // Members are built in the order they are declared, so `temp` has to stand above `window`, which
  // copies its path.
  FakeWindow window{ws, table, temp.path()};
  tavix_test::EnvGuard env;
};

TEST_F(ZipJobsTest, ZipRoundTripOpenDeleteSaveBackReopen) {
  showIcoFolder(3);
  save("set.zip", SourceKind::Zip);
  EXPECT_EQ(slot().kind, SourceKind::Zip);
  EXPECT_EQ(window.posted.back().second, 0) << "a new archive: the folder it was made from is read again";
  refreshAsPosted();

  EXPECT_EQ(names(), (std::vector<std::string>{"i0.ico", "i1.ico", "i2.ico"}));
  EXPECT_EQ(slot().kind, SourceKind::Zip);
  // The slot's source is the archive, but what it displays is the folder of unpacked copies.
  EXPECT_EQ(slot().displayDirectory, slotFolder());

  // Delete as the window does: the member from the archive, the unpacked copy.
  ASSERT_TRUE(DeleteFromArchive(window, "i1.ico"));
  WaitForArchiver();
  // DeleteFromArchive changes the archive alone. With the copy left behind, the save below would
  // put i1.ico back in, since it rebuilds from this folder.
  fs::remove(slotFolder() + "i1.ico");
  save("set.zip", SourceKind::Zip);  // its own archive: rebuilt from the folder
  refreshAsPosted();
  EXPECT_EQ(names(), (std::vector<std::string>{"i0.ico", "i2.ico"}));

  slot() = PreviewSlot();
  open("set.zip", SourceKind::Zip);
  // One title for the whole test: opening an archive sets it, while the two saves and the delete
  // before it did not.
  EXPECT_EQ(window.titles, 1);
  EXPECT_EQ(names(), (std::vector<std::string>{"i0.ico", "i2.ico"}));
  // Entry 1 is now i2.ico, so its picture must be that of seed 2. Matching names alone would not
  // show that the right data came back.
  EXPECT_EQ(*slot().entries[1].image, imageOf(sampleIcon(2), DefaultColorTable));
  EXPECT_TRUE(ui.shown.empty()) << ui.shown[0].text;
}

TEST_F(ZipJobsTest, RvzHoldsOneLibraryOfItsBaseName) {
  writeFile(dir.file("lib.rvl"), rvlFile({{"one", 0, sampleIcon(1)}, {"two", 0, sampleIcon(2)}}));
  show("lib.rvl", SourceKind::Library);
  ASSERT_TRUE(ReadLibrary(ws, table, 0, SourceKind::Library));
  // A copy, because the slot is written, read again and reset before the comparison at the end.
  IconImage one = *slot().entries[0].image;
  // The reserved name marks an entry as deleted while it keeps its place in the list. The write
  // leaves such entries out, so of "one" and "two" just "one" comes back.
  slot().entries[1].name = "~DELETED";
  save("Pack.v2.rvz", SourceKind::Rvz);
  // The library's name is the archive's up to its first dot, in lower case: "Pack.v2.rvz" gives
  // "pack.rvl", not "pack.v2.rvl".
  EXPECT_EQ(slot().displayFile, "pack.rvl");
  refreshAsPosted();
  EXPECT_EQ(names(), std::vector<std::string>{"one"});

  // The archive holds the library and nothing else.
  std::string list = dir.file("list.txt");
  ASSERT_EQ(std::system(("unzip -Z1 '" + dir.file("Pack.v2.rvz") + "' > '" + list + "'").c_str()), 0);
  EXPECT_EQ(tavix_test::readFile(list), "pack.rvl\n");

  slot() = PreviewSlot();
  open("Pack.v2.rvz", SourceKind::Rvz);
  EXPECT_EQ(slot().kind, SourceKind::Rvz);
  EXPECT_EQ(names(), std::vector<std::string>{"one"});
  EXPECT_EQ(*slot().entries[0].image, one);
}

TEST_F(ZipJobsTest, AppendingAddsToTheArchiveThere) {
  showIcoFolder(1, "a");
  save("both.zip", SourceKind::Zip);
  refreshAsPosted();
  showIcoFolder(3, "b");
  for (auto& e : slot().entries) e.name = "b" + e.name;  // other names than the archive's
  fs::rename(dir.file("b/i0.ico"), dir.file("b/bi0.ico"));
  fs::rename(dir.file("b/i1.ico"), dir.file("b/bi1.ico"));
  fs::rename(dir.file("b/i2.ico"), dir.file("b/bi2.ico"));
  // The paths were noted before the renames and would still point to i0.ico and its neighbours,
  // which are gone from folder b.
  for (auto& e : slot().entries) e.hostPath.clear();
  window.appendAnswer = true;
  save("both.zip", SourceKind::Zip);
  ASSERT_EQ(window.posted.back().second, kRefreshFromArchive) << "an archive added to is unpacked again";
  refreshAsPosted();
  // One member from the first save and three from the second, in name order. A replaced archive
  // would show three names, without i0.ico.
  EXPECT_EQ(names(), (std::vector<std::string>{"bi0.ico", "bi1.ico", "bi2.ico", "i0.ico"}));
}

TEST_F(ZipJobsTest, NamesReachTheArchiverAsTheyAre) {
  // A shell would run the $(...), take ";" as a new command and "-" as an option.
  std::string folder = "a b;$(touch pwned)";
  fs::create_directories(dir.file(folder));
  showIcoFolder(2);
  // Called directly, not through save(), because the folder itself is part of the test: it holds a
  // space, a semicolon and a command substitution, and the archive's name begins like an option.
  ASSERT_TRUE(WriteArchive(window, dir.file(folder) + "/", "-o x.zip", SourceKind::Zip));
  WaitForArchiver();
  EXPECT_TRUE(fs::exists(dir.file(folder + "/-o x.zip")));
  // The marker is looked for in both places where a shell could have made it: the current folder
  // and the archive's own.
  EXPECT_FALSE(fs::exists("pwned"));
  EXPECT_FALSE(fs::exists(dir.file(folder + "/pwned")));
  slot().sourceDirectory = dir.file(folder) + "/";
  slot().sourceFile = "-o x.zip";
  ASSERT_TRUE(ExtractArchive(window, slot().sourceDirectory, slot().sourceFile, SourceKind::Zip, true));
  WaitForArchiver();
  EXPECT_EQ(slot().count(), 2);
  ASSERT_TRUE(DeleteFromArchive(window, "*.ico"));  // a name, not a pattern: deletes nothing
  WaitForArchiver();
  // Unpacked again so that the count comes from the archive and not from files left in the slot's
  // folder. Taken as a pattern, "*.ico" would have matched both i0.ico and i1.ico and left none.
  ASSERT_TRUE(ExtractArchive(window, slot().sourceDirectory, slot().sourceFile, SourceKind::Zip, true));
  WaitForArchiver();
  EXPECT_EQ(slot().count(), 2);
}

TEST_F(ZipJobsTest, MembersLandOnlyInTheExtractionFolder) {
  std::string ico;
  for (uint8_t b : icoFile({icoImage(sampleIcon(4), DefaultColorTable)})) ico += static_cast<char>(b);
  std::string outside = dir.file("victim.ico");
  // The link member below points at this file. Its text would change if unpacking wrote through
  // the link.
  writeFile(outside, {'k', 'e', 'e', 'p'});
  tavix_test::writeFile(dir.file("hostile.zip"),
                        zipArchive({{"../../climb.ico", ico},
                                    {"/tmp/absolute-" + std::to_string(::getpid()) + ".ico", ico},
                                    {"sub/dir/deep.ico", ico},
                                    {"link.ico", outside, true},
                                    {"plain.ico", ico}}));
  open("hostile.zip", SourceKind::Zip);
  // Folders are stripped from the names, so four members land side by side under their last part:
  // "../../climb.ico" becomes climb.ico. The link is dropped altogether.
  EXPECT_EQ(names(), (std::vector<std::string>{"absolute-" + std::to_string(::getpid()) + ".ico", "climb.ico",
                                               "deep.ico", "plain.ico"}));
  EXPECT_FALSE(fs::exists(dir.file("climb.ico")));
  // The scratch path ends in a slash, so the first parent_path() only takes that off and the
  // second gives the folder above. That is where two steps up from a slot's folder lead when both
  // temporary folders share a parent.
  EXPECT_FALSE(fs::exists(fs::path(dir.path()).parent_path().parent_path() / "climb.ico"));
  EXPECT_FALSE(fs::exists("/tmp/absolute-" + std::to_string(::getpid()) + ".ico"));
  // The loop below cannot replace this check: is_regular_file() follows links, so a link to
  // victim.ico would pass there as a regular file.
  EXPECT_FALSE(fs::is_symlink(slotFolder() + "link.ico"));
  for (const auto& e : fs::directory_iterator(slotFolder())) EXPECT_TRUE(e.is_regular_file()) << e.path();
  EXPECT_EQ(tavix_test::readFile(outside), "keep");
}

// A stand-in archiver: a script named zip or unzip first on PATH.
std::string fakeArchiver(const TempDir& at, const std::string& name, const std::string& body) {
  // The returned folder goes at the front of PATH. A caller that still needs the other real
  // programs has to add their folders behind it.
  std::string bin = at.file("bin");
  fs::create_directories(bin);
  tavix_test::writeFile(bin + "/" + name, "#!/bin/sh\n" + body + "\n");
  fs::permissions(bin + "/" + name, fs::perms::owner_all);
  return bin;
}

TEST_F(ZipJobsTest, AFailingArchiverLeavesTheArchiveWhole) {
  showIcoFolder(2);
  save("set.zip", SourceKind::Zip);
  refreshAsPosted();
  std::string before = tavix_test::readFile(dir.file("set.zip"));
  // Deleted as the window does: its file goes, its entry stays with its image.
  ASSERT_TRUE(EnsureIconLoaded(ws, table, 0, 0));
  // The image was loaded just before, so it is in memory when its file goes. In the other order,
  // entry 0 would have nothing left to show.
  fs::remove(slotFolder() + "i0.ico");
  slot().entries[0].name = std::string(kDeletedName);
  slot().entries[0].hostPath.clear();
  // Cleared so that the true found after the failure can only have been set by the write or its
  // polls.
  slot().contentsChanged = false;

  // This zip spoils the archive it is given, then fails.
  env.set("PATH", fakeArchiver(temp, "zip", "for a; do case \"$a\" in *set.zip) echo junk > \"$a\";; esac; done; exit 15") +
                      ":/usr/bin:/bin");
  ASSERT_TRUE(WriteArchive(window, dir.path(), "set.zip", SourceKind::Zip));
  WaitForArchiver();
  EXPECT_EQ(ui.texts().back(), text::kZipFailed);
  // The script overwrites any argument that ends in set.zip. The old bytes survive only if the
  // archiver was given another file to work on, not the archive itself.
  EXPECT_EQ(tavix_test::readFile(dir.file("set.zip")), before);
  EXPECT_TRUE(window.posted.empty()) << "no refresh from an archive that was not written";
  EXPECT_TRUE(slot().contentsChanged) << "still to be saved";
  // The failed write must not cost the window its icons. The loop takes in entry 0, whose file is
  // gone and whose image exists in memory alone.
  for (int i = 0; i < slot().count(); ++i) EXPECT_TRUE(EnsureIconLoaded(ws, table, 0, i)) << "the window shows icon " << i;
  for (const auto& e : fs::directory_iterator(dir.path()))
    EXPECT_FALSE(e.path().filename().string().starts_with(".ravelle-zip")) << "work folder left behind";
}

TEST_F(ZipJobsTest, AWrittenArchiveIsOnDiskBeforeItTakesTheOldOnesPlace) {
  showIcoFolder(2);
  save("set.zip", SourceKind::Zip);
  refreshAsPosted();
  fs::remove(slotFolder() + "i0.ico");
  std::vector<std::string> calls;
  {
    // Recording covers the second save alone. The list is copied out inside the block, before the
    // recorder is destroyed.
    tavix_test::FileCalls recorded;
    save("set.zip", SourceKind::Zip);
    calls = recorded.calls();
  }
  refreshAsPosted();
  EXPECT_EQ(names(), std::vector<std::string>{"i1.ico"});
  // The last two: the new archive flushed, then renamed over the old one.
  ASSERT_GE(calls.size(), 2u) << ::testing::PrintToString(calls);
  // The size was asserted just above; with fewer than two calls the unsigned subtraction would
  // wrap round.
  const std::string& flush = calls[calls.size() - 2];
  ASSERT_EQ(flush.rfind("fsync ", 0), 0u) << flush;
  // "fsync " is six characters, so substr(6) is the path that was flushed. The rename must take
  // that same path, since flushing some other file would not protect the new archive.
  EXPECT_EQ(calls.back(), "rename " + flush.substr(6) + " " + dir.file("set.zip"));
}

TEST_F(ZipJobsTest, TheWorkFolderOfAKilledWriteGoesAtTheNextWriteThere) {
  // A child that ends at once supplies a process number that no longer belongs to anyone. It has
  // to be waited for, because an ended child keeps its number until its parent collects it.
  const pid_t gone = ::fork();
  if (gone == 0) ::_exit(0);
  ASSERT_EQ(::waitpid(gone, nullptr, 0), gone);
  // Left beside the archive by a write killed part-way, and by one still at work.
  const std::string killed = dir.file(".ravelle-zip-" + std::to_string(gone) + "-AbCdEf");
  // The parent process is sure to be another one than this test and still running, so its number
  // stands for a write in progress.
  const std::string working = dir.file(".ravelle-zip-" + std::to_string(::getppid()) + "-GhIjKl");
  for (const std::string& folder : {killed, working}) {
    fs::create_directories(folder + "/stage");
    tavix_test::writeFile(folder + "/set.zip", "half an archive");
  }
  showIcoFolder(1);
  save("set.zip", SourceKind::Zip);
  refreshAsPosted();
  EXPECT_EQ(names(), std::vector<std::string>{"i0.ico"});
  // Both folders look alike apart from the process number in their names, so that number decides:
  // an ended process's folder is removed, a living one's is kept.
  EXPECT_FALSE(fs::exists(killed));
  EXPECT_TRUE(fs::exists(working + "/set.zip")) << "another write may still need it";
}

TEST_F(ZipJobsTest, AnArchiverLeftInTheCurrentFolderNeverRunsWhateverPathSays) {
  // A folder someone else filled: a zip and an unzip that would leave a mark.
  TempDir current;
  const std::string mark = current.file("ran");
  for (const char* name : {"zip", "unzip"}) {
    // The script writes the path it was called by, so a failure at the end can show which of the
    // two ran.
    tavix_test::writeFile(current.file(name), "#!/bin/sh\necho \"$0\" >> '" + mark + "'\n");
    fs::permissions(current.file(name), fs::perms::owner_all);
  }
  const fs::path before = fs::current_path();
  // The current folder belongs to the whole process, hence the way back after the loop. It has to
  // be left before `current` is removed and before other tests run.
  fs::current_path(current.path());
  // The three ways PATH can name the current folder: a dot, an empty entry at the front and an
  // empty entry at the end. The real programs come after it in two cases and before it in the
  // last.
  for (const char* path : {".:/usr/bin:/bin", ":/usr/bin:/bin", "/usr/bin:/bin:"}) {
    SCOPED_TRACE(path);
    env.set("PATH", path);
    showIcoFolder(2);
    save("set.zip", SourceKind::Zip);
    refreshAsPosted();
    // Emptied so that the names checked below come from unpacking, which exercises unzip as well
    // as zip.
    slot() = PreviewSlot();
    open("set.zip", SourceKind::Zip);
    EXPECT_EQ(names(), (std::vector<std::string>{"i0.ico", "i1.ico"}));
  }
  fs::current_path(before);
  EXPECT_FALSE(fs::exists(mark)) << tavix_test::readFile(mark);
}

TEST_F(ZipJobsTest, StartFailuresAndTheWaitLimit) {
  TempDir emptyPath;
  // A folder with nothing in it, so neither program is found. The jobs must then fail at their
  // start, with a message, rather than at a later poll.
  env.set("PATH", emptyPath.path());
  showIcoFolder(1);
  EXPECT_FALSE(ExtractArchive(window, dir.path(), "none.zip", SourceKind::Zip, true));
  EXPECT_FALSE(WriteArchive(window, dir.path(), "new.zip", SourceKind::Zip));
  // Set by hand because no archive was ever opened: the delete works on the slot's own archive and
  // needs to be told which.
  slot().kind = SourceKind::Zip;
  slot().sourceDirectory = dir.path();
  slot().sourceFile = "new.zip";
  EXPECT_FALSE(DeleteFromArchive(window, "i0.ico"));
  // In the order of the three calls: extracting needs unzip, while writing and deleting need zip.
  EXPECT_EQ(ui.texts(), (std::vector<std::string>{std::string(text::kUnzipNotFound), std::string(text::kZipNotFound),
                                                  std::string(text::kZipNotFound)}));
  for (const auto& s : ui.shown) EXPECT_EQ(s.caption, text::kCaptionZip);
  EXPECT_EQ(ZipBusy(), 0);
  EXPECT_FALSE(fs::exists(dir.file("new.zip")));

  ui.shown.clear();
  // PATH holds the script's folder alone, so sleep is named in full. With exec it takes the
  // shell's place, and stopping the job leaves no child sleeping on.
  env.set("PATH", fakeArchiver(temp, "unzip", "exec /bin/sleep 60"));
  ASSERT_TRUE(ExtractArchive(window, dir.path(), "none.zip", SourceKind::Zip, true));
  PollJob polled = window.timers.back();
  // Polled directly, without the 5 ms waits, so the limit is reached long before the sleep ends.
  // It counts polls, not time.
  for (int i = 0; i < kPollLimit && ZipBusy(); ++i) PollArchiver(window, polled);
  EXPECT_TRUE(ui.shown.empty()) << "still waiting after 100 polls";
  // The number shown runs one ahead of the polls made: after 100 of them it reads 101, and the job
  // is still alive. The next poll gives up.
  EXPECT_EQ(ui.statuses.back(), std::string(text::kWaitingForZip) + "101");
  PollArchiver(window, polled);
  EXPECT_EQ(ui.texts(), std::vector<std::string>{std::string(text::kZipMayHaveFailed)});
  EXPECT_EQ(ZipBusy(), 0);
  EXPECT_EQ(RunningJobWindow(), nullptr);
}

// The members an archive lists, as unzip names them.
std::set<std::string> membersOf(const std::string& archive) {
  std::istringstream lines(tavix_test::shellOutput("unzip -Z1 '" + archive + "'"));
  // A set, so comparisons do not depend on the order of the members. It also folds a member listed
  // twice into one.
  std::set<std::string> out;
  for (std::string line; std::getline(lines, line);) out.insert(line);
  return out;
}

std::string icoText(int seed) {
  std::string out;
  for (uint8_t b : icoFile({icoImage(sampleIcon(seed), DefaultColorTable)})) out += static_cast<char>(b);
  return out;
}

// The archive with member `index` saying it holds `size` bytes unpacked, in
// its local header and in the directory alike.
std::string withDeclaredSize(std::string archive, int index, uint32_t size) {
  // Looks for the signature at every byte offset, counts the hits and changes the field in hit
  // number `index`, counted from 0. Member data that happened to hold the same four bytes would be
  // counted too, so the members must not contain them.
  auto patch = [&](uint32_t signature, size_t field) {
    int seen = 0;
    for (size_t at = 0; at + 4 <= archive.size(); ++at) {
      if (base::le::get32(reinterpret_cast<const uint8_t*>(archive.data() + at)) != signature) continue;
      if (seen++ == index) base::le::put32(reinterpret_cast<uint8_t*>(archive.data() + at + field), size);
    }
  };
  // In a ZIP local header the unpacked size is 22 bytes from the signature, in a directory entry
  // 24. The packed size beside it stays true, so the archive can still be read member by member.
  patch(0x04034b50, 22);
  patch(0x02014b50, 24);
  return archive;
}

TEST_F(ZipJobsTest, WrittenBackAnArchiveKeepsWhatTheUserDidNotDeleteOrRename) {
  tavix_test::writeFile(dir.file("set.zip"), zipArchive({{"readme.txt", "read me"},
                                                         {"docs/guide.txt", "a guide"},
                                                         {"a.ico", icoText(1)},
                                                         {"sub/b.ico", icoText(2)},
                                                         {"sub/c.ico", icoText(3)}}));
  // An unusual mode, readable by the owner alone. A new file put in the archive's place would lose
  // it unless the write carries it over.
  fs::permissions(dir.file("set.zip"), fs::perms(0600));
  open("set.zip", SourceKind::Zip);
  // The slot shows the icons alone, by their last name part. The text files and the folders stay
  // unknown to the window, so the write has to take them from the old archive.
  EXPECT_EQ(names(), (std::vector<std::string>{"a.ico", "b.ico", "c.ico"}));

  // Deleted as the window does; the member in its folder leaves the archive at once.
  ASSERT_TRUE(DeleteFromArchive(window, "b.ico"));
  WaitForArchiver();
  fs::remove(slotFolder() + "b.ico");
  // Entry 1 is b.ico. Without the mark, the save would find an entry whose file has just been
  // removed.
  slot().entries[1].name = std::string(kDeletedName);
  EXPECT_EQ(membersOf(dir.file("set.zip")),
            (std::set<std::string>{"readme.txt", "docs/guide.txt", "a.ico", "sub/c.ico"}));

  // c.ico edited, then the window is saved back to its archive.
  tavix_test::writeFile(slotFolder() + "c.ico", icoText(9));
  save("set.zip", SourceKind::Zip);
  refreshAsPosted();
  EXPECT_EQ(membersOf(dir.file("set.zip")),
            (std::set<std::string>{"readme.txt", "docs/guide.txt", "a.ico", "sub/c.ico"}))
      << "every member the user did not delete stays, in its folder";
  EXPECT_EQ(tavix_test::shellOutput("unzip -p '" + dir.file("set.zip") + "' readme.txt"), "read me");
  // The window knows this icon as c.ico, yet the edit has to reach sub/c.ico and must not add a
  // second member at the top.
  EXPECT_EQ(tavix_test::shellOutput("unzip -p '" + dir.file("set.zip") + "' sub/c.ico"), icoText(9));
  EXPECT_EQ(fs::status(dir.file("set.zip")).permissions() & fs::perms::all, fs::perms(0600));
  EXPECT_TRUE(ui.shown.empty()) << ui.shown[0].text;
}

TEST_F(ZipJobsTest, ArchivesAreBoundedMemberByMemberAndWhole) {
  // A member too large for an icon is left out, and the user told so.
  tavix_test::writeFile(dir.file("big.zip"),
                        zipArchive({{"small.ico", icoText(1)}, {"huge.ico", std::string(kMaxMemberBytes + 1, 'x')}}));
  // One byte over the limit leaves out that member alone: the job still succeeds and small.ico is
  // shown.
  open("big.zip", SourceKind::Zip);
  EXPECT_EQ(names(), std::vector<std::string>{"small.ico"});
  EXPECT_EQ(ui.texts(), std::vector<std::string>{"1 of the files in big.zip are too large for icons and were "
                                                 "left out."});
  EXPECT_FALSE(fs::exists(slotFolder() + "huge.ico"));

  // Icons that would together pass the bound: nothing is unpacked.
  std::vector<ZipMember> many;
  for (int i = 0; i < 65; ++i) many.push_back({"i" + std::to_string(i) + ".ico", icoText(i)});
  std::string lots = zipArchive(many);
  // Every member claims exactly the largest size allowed for one, so none is left out on its own
  // and the sum decides. The real data is small, which means a refusal can come only from the
  // sizes declared.
  for (int i = 0; i < 65; ++i) lots = withDeclaredSize(lots, i, static_cast<uint32_t>(kMaxMemberBytes));
  tavix_test::writeFile(dir.file("lots.zip"), lots);
  ui.shown.clear();
  slot().sourceDirectory = dir.path();
  slot().sourceFile = "lots.zip";
  // Refused before a job starts, so there is nothing to wait for and open(), which expects a
  // running job, cannot be used.
  EXPECT_FALSE(ExtractArchive(window, dir.path(), "lots.zip", SourceKind::Zip, true));
  EXPECT_EQ(ui.texts(), std::vector<std::string>{"The icons in lots.zip would take more than 64 MB unpacked: the "
                                                 "archive is not opened."});
  EXPECT_EQ(ZipBusy(), 0);
  // small.ico from big.zip was unpacked into this folder earlier, so an empty folder also shows
  // that the old files were cleared.
  EXPECT_TRUE(fs::is_empty(slotFolder()));

  // A member larger than it says is cut off where the bound is, and goes.
  tavix_test::writeFile(dir.file("liar.zip"),
                        withDeclaredSize(zipArchive({{"liar.ico", std::string(300 << 10, 'x')}}), 0, 766));
  ui.shown.clear();
  slot() = PreviewSlot();
  open("liar.zip", SourceKind::Zip);
  EXPECT_EQ(slot().count(), 0);
  EXPECT_TRUE(fs::is_empty(slotFolder()));
  ASSERT_FALSE(ui.shown.empty());
  // Just the first message is compared; others may follow it.
  EXPECT_EQ(ui.texts().front(), "liar.zip holds a file larger than the archive says: unpacking stopped there.");
}

TEST(SlotTempDirTest, AFolderOfSomeoneElseOrALinkIsNeverUsed) {
  TempDir temp;
  // Slots count from 0 and folder names from 1, so index 2 gives rvtemp3. The path ends in a
  // slash, which lets file names be added directly.
  std::string folder = SlotTempDir(temp.path(), 2);
  EXPECT_EQ(folder, temp.path() + "rvtemp3/");
  ASSERT_TRUE(PrepareSlotTempDir(folder));
  tavix_test::writeFile(folder + "old.ico", "x");
  // A second call on a folder that is already there succeeds and empties it, so files of an
  // earlier archive do not mix with the next one's.
  ASSERT_TRUE(PrepareSlotTempDir(folder));
  EXPECT_TRUE(fs::is_empty(folder));
  EXPECT_EQ(fs::status(folder).permissions() & fs::perms::all, fs::perms::owner_all);

  fs::remove(folder);
  TempDir elsewhere;
  // Made without the final slash, since the link itself is to be created under that name. `folder`
  // still carries the slash, and a path ending that way leads through a link to its target, which
  // the refusal below has to cope with.
  fs::create_directory_symlink(elsewhere.path(), temp.path() + "rvtemp3");
  tavix_test::writeFile(elsewhere.file("keep.ico"), "x");
  EXPECT_FALSE(PrepareSlotTempDir(folder));
  // Removing has to stop at the link as well: following it would delete keep.ico in a folder that
  // is not the slot's.
  RemoveSlotTempDir(folder);
  EXPECT_TRUE(fs::exists(elsewhere.file("keep.ico")));
}

}  // namespace
}  // namespace icon::zip
