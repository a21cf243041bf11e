/*
 * Runs the outside zip and unzip programs for archive windows, one job at a time. A call that
 * starts a job prepares what the archiver needs, launches it and starts a poll timer; PollArchiver
 * then counts the polls, and once the process has ended it clears the shared State and finishes
 * the job according to its PollWork. A write goes through a snapshot of the icons and a work
 * folder next to the target, and finishWrite renames the result into place. Each job waits for the
 * previous one first, because State has room for a single Job.
 */
#include "iconeditor/zip/archive_jobs.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "base/cp1252.h"
#include "iconeditor/model/host_path.h"
#include "iconeditor/model/ico_directory.h"
#include "iconeditor/model/icon_loading.h"
#include "iconeditor/model/library.h"
#include "iconeditor/model/messages.h"
#include "iconeditor/zip/archive_commands.h"
#include "iconeditor/zip/child_process.h"
#include "iconeditor/zip/slot_temp_dir.h"

namespace icon::zip {
namespace fs = std::filesystem;
namespace {

// A write: the archive is put together in a private folder beside the
// target and renamed over it on success.
struct WriteFiles {
  std::string workFolder, newArchive, target;
};

struct Job {
  ArchiveWindow* window = nullptr;
  PollJob polled;
  ChildProcess process;
  WriteFiles files;
};

// zipBusy is 0 when idle, 1 from launch and one more after each poll that finds the archiver
// running. Whoever ends a job resets both zipBusy and job, or WaitForArchiver would go on waiting.
struct State {
  int zipBusy = 0;
  std::optional<Job> job;
  std::function<void()> waiter;
};

State& state() {
  static State s;
  return s;
}

void showStatus(ArchiveWindow& w, std::string_view text, std::string_view argument = {}) {
  w.workspace().ui.showStatus(std::string(text) + std::string(argument));
}

void stop(ArchiveWindow& w, std::string_view text) { w.workspace().ui.message(text, text::kCaptionZip, BoxIcon::Stop); }

// The failure to start an archiver: its message, and no job.
bool startFailed(ArchiveWindow& w, int result, bool unzip, bool extractOrWrite) {
  // The windows take input again before the message asks for it.
  state().zipBusy = 0;
  if (state().job && !state().job->files.workFolder.empty()) {
    std::error_code ec;
    fs::remove_all(state().job->files.workFolder, ec);
  }
  state().job.reset();
  w.setBusyCursor(false);
  if (result == kStartNoMemory) stop(w, unzip ? text::kNoMemoryToUnzip : text::kNoMemoryToZip);
  else if (result == kStartNotFound) stop(w, unzip ? text::kUnzipNotFound : text::kZipNotFound);
  else stop(w, extractOrWrite ? text::kUnzipFailed : text::kZipFailed);
  return false;
}

// Starts the job's archiver; ZipBusy is 1 from here.
int launch(ArchiveWindow& w, WriteFiles files, const ArchiverCommand& command) {
  state().job.emplace();
  state().job->window = &w;
  state().job->files = std::move(files);
  state().zipBusy = 1;
  return state().job->process.start(command.program, command.arguments);
}

void beginPolling(ArchiveWindow& w, const PollJob& polled) {
  state().job->polled = polled;
  w.startPollTimer(polled);
}

// The name an RVZ archive's library has: its base name up to the first "."
// (lower case, as names are kept) plus ".rvl".
std::string libraryNameOf(std::string_view archiveFile) {
  // "Icons.v2.rvz" gives "icons.rvl"; without a dot, find gives npos and the whole name is used.
  return LowerAscii(archiveFile.substr(0, archiveFile.find('.'))) + ".rvl";
}

std::string absoluteHost(std::string_view modelPath) {
  std::string host = HostPath(modelPath);
  if (host.empty()) return host;
  std::error_code ec;
  fs::path p = fs::absolute(host, ec);
  return ec ? host : p.lexically_normal().string();
}

// Compares device and inode, so two spellings or links of one file count as the same; if either
// path does not exist the answer is false.
bool sameFile(const std::string& a, const std::string& b) {
  struct stat x {
  }, y{};
  return ::stat(a.c_str(), &x) == 0 && ::stat(b.c_str(), &y) == 0 && x.st_dev == y.st_dev && x.st_ino == y.st_ino;
}

// Every icon of the slot in memory, in a table of its own: the archive is
// written from it while the folder the window shows is emptied and refilled.
bool snapshotSlot(ArchiveWindow& w, SlotTable& copy) {
  SlotTable& table = w.slotTable();
  int n = w.slotIndex();
  PreviewSlot& from = table[n];
  PreviewSlot& to = copy[0];
  copy.loadedImageCap = static_cast<size_t>(kMaxSlotIcons) + 1;
  to.kind = from.kind;
  to.selected = from.selected;
  to.top = from.top;
  for (int i = 0; i < from.count(); ++i) {
    IconEntry e;
    e.name = from.entries[i].name;
    e.hostPath = from.entries[i].hostPath;
    e.multiFormFlag = from.entries[i].multiFormFlag;
    // A deleted entry is copied without an image rather than left out, so selected and top keep
    // pointing at the same entries.
    if (!from.entries[i].deleted()) {
      // An image may still have to come from the very folder that is about to be emptied, so each
      // is loaded now; one failure gives up the copy.
      if (!EnsureIconLoaded(w.workspace(), table, n, i)) return false;
      e.image = std::make_unique<IconImage>(*from.entries[i].image);
    }
    to.entries.push_back(std::move(e));
  }
  return true;
}

void finishWrite(ArchiveWindow& w, bool rereadAfterWrite, bool succeeded, const WriteFiles& job) {
  std::error_code ec;
  bool ok = succeeded;
  if (ok) {
    struct stat old {};
    // The rename would leave the target with the new file's permissions, so the old mode bits are
    // carried over first. A target that does not exist yet keeps what zip gave it.
    if (::stat(job.target.c_str(), &old) == 0) ::chmod(job.newArchive.c_str(), old.st_mode & 07777);
    ok = std::rename(job.newArchive.c_str(), job.target.c_str()) == 0;
  }
  fs::remove_all(job.workFolder, ec);
  w.setBusyCursor(false);
  if (!ok) {
    // The archive is as it was; what the window holds still needs saving.
    stop(w, text::kZipFailed);
    w.slotTable()[w.slotIndex()].contentsChanged = true;
    w.contentsRead();
    return;
  }
  // After adding to an archive it holds more than the window shows, so it has to be unpacked
  // again; otherwise parameter 0 asks for a plain reread.
  w.postCommand(kRefreshCommand, rereadAfterWrite ? 0 : kRefreshFromArchive);
}

void finishExtraction(ArchiveWindow& w, SourceKind kind) {
  PreviewSlot& s = w.slotTable()[w.slotIndex()];
  std::string folder = SlotTempDir(w.temporaryDirectory(), w.slotIndex());
  KeepOnlyPlainFiles(folder);
  bool read = false;
  if (kind == SourceKind::Zip) {
    read = ReadIcoDirectory(w.workspace(), w.slotTable(), w.slotIndex());
    if (read) s.kind = SourceKind::Zip;
  } else if (kind == SourceKind::Rvz) {
    // The pattern matched without regard to case, so the unpacked library may be spelled
    // differently from displayFile and is renamed to it before reading.
    ClaimFileNamed(folder, s.displayFile);
    read = ReadLibrary(w.workspace(), w.slotTable(), w.slotIndex(), SourceKind::Library);
    if (read) s.kind = SourceKind::Rvz;
  }
  if (read) w.titleFromSource();
  w.contentsRead();
  w.setBusyCursor(false);
}

}  // namespace

int ZipBusy() { return state().zipBusy; }

void SetEventWaiter(std::function<void()> waiter) { state().waiter = std::move(waiter); }

ArchiveWindow* RunningJobWindow(PollJob* polled) {
  if (!state().job) return nullptr;
  if (polled) *polled = state().job->polled;
  return state().job->window;
}

// Returns at once when no waiter is set. The waiter has to let the poll timer fire, since it is
// PollArchiver that normally brings zipBusy back to 0.
void WaitForArchiver() {
  while (state().zipBusy && state().waiter) state().waiter();
}

void AbandonArchiver() {
  if (!state().job) return;
  Job& job = *state().job;
  // Stopped first, so that the archiver no longer writes into the work folder while it is removed.
  job.process.stop();
  if (job.window) job.window->stopPollTimer(job.polled);
  std::error_code ec;
  if (!job.files.workFolder.empty()) fs::remove_all(job.files.workFolder, ec);
  state().job.reset();
  state().zipBusy = 0;
}

bool ExtractArchive(ArchiveWindow& w, std::string_view directory, std::string_view file, SourceKind kind, bool show) {
  WaitForArchiver();
  w.setBusyCursor(true);
  std::string folder = SlotTempDir(w.temporaryDirectory(), w.slotIndex());
  if (!PrepareSlotTempDir(folder)) {
    stop(w, text::kCouldNotCreateTempDir);
    w.setBusyCursor(false);
    return false;
  }
  std::string pattern = kind == SourceKind::Rvz ? libraryNameOf(file) : std::string("*.ico");
  PreviewSlot& s = w.slotTable()[w.slotIndex()];
  if (show) {
    w.clearClient();
    showStatus(w, text::kUnzipping, file);
    ClearSlotIcons(s);
  }
  std::string archive = absoluteHost(std::string(directory) + std::string(file));
  // The library name is made literal, so a "[" or "*" in the archive's own name does not act as a
  // wildcard; "*.ico" has to stay one.
  std::string unzipPattern = kind == SourceKind::Rvz ? LiteralPattern(base::cp1252ToUtf8(pattern)) : pattern;
  int result = launch(w, {}, ExtractCommand(archive, HostPath(folder), unzipPattern));
  if (result != kStarted) return startFailed(w, result, true, true);
  if (show) {
    s.displayDirectory = folder;
    s.displayFile = pattern;
    beginPolling(w, {PollWork::ExtractShown, kind});
  } else {
    w.setBusyCursor(false);
    beginPolling(w, {PollWork::ExtractHidden, kind});
  }
  return true;
}

// zip changes the archive directly here, with no work folder, and nothing is reread: when the
// process ends PollArchiver only restores the cursor.
bool DeleteFromArchive(ArchiveWindow& w, std::string_view member) {
  PreviewSlot& s = w.slotTable()[w.slotIndex()];
  if (s.kind != SourceKind::Zip) return false;
  w.setBusyCursor(true);
  WaitForArchiver();
  std::string archive = absoluteHost(s.sourceDirectory + s.sourceFile);
  int result = launch(w, {}, DeleteCommand(archive, member));
  if (result != kStarted) return startFailed(w, result, false, false);
  beginPolling(w, {PollWork::Delete});
  return true;
}

bool WriteArchive(ArchiveWindow& w, std::string_view directory, std::string_view file, SourceKind kind) {
  int n = w.slotIndex();
  PreviewSlot& s = w.slotTable()[n];
  w.setBusyCursor(true);
  w.clearClient();
  WaitForArchiver();
  auto fail = [&] {
    w.setBusyCursor(false);
    w.contentsRead();
    return false;
  };

  std::string targetModel = std::string(directory) + std::string(file);
  std::string target = absoluteHost(targetModel);
  // The window's own archive is rewritten without asking, even when it is reached by another path.
  bool own = IsArchive(s.kind) &&
             ((directory == s.sourceDirectory && file == s.sourceFile) ||
              sameFile(target, absoluteHost(s.sourceDirectory + s.sourceFile)));
  bool append = false;
  if (!own) {
    std::optional<bool> answer = w.checkArchiveTarget(targetModel);
    if (!answer) return fail();
    append = *answer && fs::exists(target);
  }

  SlotTable copy;
  if (!snapshotSlot(w, copy)) return fail();
  std::string folder = SlotTempDir(w.temporaryDirectory(), n);
  // From here the slot's folder may be emptied: a window that showed files
  // in it keeps its icons from the copy.
  auto failAfterCopy = [&] {
    if (s.displayDirectory == folder) s.entries = std::move(copy[0].entries);
    return fail();
  };
  std::vector<std::string> files;
  std::string shownFile = "*.ico";
  if (kind == SourceKind::Zip) {
    // A Zip window's folder already holds its ICO files, so only other kinds are written out from
    // the copy.
    if (s.kind != SourceKind::Zip) {
      showStatus(w, text::kSavingIcosToZip);
      if (!PrepareSlotTempDir(folder)) {
        w.workspace().ui.message(text::kCouldNotCreateTempDir, text::kCaptionSaveZip, BoxIcon::Stop);
        return failAfterCopy();
      }
      if (!WriteIcoFiles(w.workspace(), copy, 0, folder, "*.ico")) return failAfterCopy();
    }
    files = PlainFilesEndingIn(folder, ".ico");
  } else {
    shownFile = libraryNameOf(file);
    if (append) {
      // The library already in the archive has to be in the folder before WriteLibrary runs, and
      // ExtractArchive only starts the job, hence the wait.
      if (!ExtractArchive(w, directory, file, SourceKind::Rvz, false)) return failAfterCopy();
      WaitForArchiver();
      KeepOnlyPlainFiles(folder);
      ClaimFileNamed(folder, shownFile);
    } else if (!PrepareSlotTempDir(folder)) {
      w.workspace().ui.message(text::kCouldNotCreateTempDir, text::kCaptionSaveZip, BoxIcon::Stop);
      return failAfterCopy();
    }
    showStatus(w, text::kSavingRvlToZip);
    if (!WriteLibrary(w.workspace(), copy, 0, folder, shownFile, true)) return failAfterCopy();
    files.push_back(HostPath(folder + shownFile));
  }

  // The new archive is built in a private folder beside the target.
  fs::path targetPath(target);
  std::string work = (targetPath.parent_path() / ".ravelle-zip-XXXXXX").string();
  if (!::mkdtemp(work.data())) {
    w.workspace().ui.message(text::FillIn(text::kCannotWriteTo, {targetModel}), "", BoxIcon::Stop);
    return failAfterCopy();
  }
  WriteFiles job{work, (fs::path(work) / targetPath.filename()).string(), target};
  std::error_code ec;
  if (append) fs::copy_file(target, job.newArchive, ec);
  if (ec) {
    fs::remove_all(work, ec);
    w.workspace().ui.message(text::FillIn(text::kCannotWriteTo, {targetModel}), "", BoxIcon::Stop);
    return failAfterCopy();
  }
  showStatus(w, text::kZipping, targetModel);
  // Copied before the move, because the order in which launch's arguments are evaluated is not
  // fixed and job.newArchive could already be empty.
  std::string newArchive = job.newArchive;
  int result = launch(w, std::move(job), UpdateCommand(newArchive, files));
  // startFailed returns false, so failAfterCopy runs as well and puts the icons back if they were
  // shown from the folder.
  if (result != kStarted) return startFailed(w, result, false, true) || failAfterCopy();
  // The window now shows what goes into the archive.
  if (s.kind != SourceKind::Zip || kind != SourceKind::Zip) {
    // Unless both are Zip, the files behind the old paths may be gone or hold something else; the
    // entries then live by their images alone.
    for (auto& e : copy[0].entries) e.hostPath.clear();
  }
  s.entries = std::move(copy[0].entries);
  // With no entries this gives -1.
  s.selected = std::min(s.selected, s.count() - 1);
  s.displayDirectory = folder;
  s.displayFile = shownFile;
  s.kind = kind;
  beginPolling(w, {PollWork::Write, kind, !append});
  return true;
}

void PollArchiver(ArchiveWindow& w, PollJob polled) {
  State& st = state();
  // A timer left over from an earlier job may still fire; it is stopped and the running job is
  // left alone.
  if (!st.job || st.job->window != &w || st.job->polled != polled) {
    w.stopPollTimer(polled);
    return;
  }
  Job& job = *st.job;
  if (job.process.running()) {
    int before = st.zipBusy++;
    // zipBusy is 1 at the first poll, so before is 101 at the 101st, the first above kPollLimit:
    // the archiver gets about 101 seconds.
    if (before > kPollLimit) {
      AbandonArchiver();
      w.setBusyCursor(false);
      w.workspace().ui.message(text::kZipMayHaveFailed, text::kCaptionZip, BoxIcon::Stop);
      w.contentsRead();
      return;
    }
    showStatus(w, text::kWaitingForZip, std::to_string(st.zipBusy));
    return;
  }
  w.stopPollTimer(polled);
  st.zipBusy = 0;
  bool succeeded = job.process.succeeded();
  // What the finishing steps need is taken out before reset destroys the job. They run with the
  // state already idle, so a message box that dispatches events cannot meet a job that has ended.
  WriteFiles files = std::move(job.files);
  st.job.reset();
  switch (polled.work) {
    case PollWork::ExtractHidden:
    case PollWork::Delete: w.setBusyCursor(false); break;
    case PollWork::Write: finishWrite(w, polled.rereadAfterWrite, succeeded, files); break;
    case PollWork::ExtractShown: finishExtraction(w, polled.kind); break;
  }
}

}  // namespace icon::zip
