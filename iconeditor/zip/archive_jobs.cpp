#include "iconeditor/zip/archive_jobs.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>

#include "base/replacement_file.h"
#include "iconeditor/model/commands.h"
#include "iconeditor/model/host_path.h"
#include "iconeditor/model/ico_directory.h"
#include "iconeditor/model/icon_loading.h"
#include "iconeditor/model/library.h"
#include "iconeditor/model/messages.h"
#include "iconeditor/model/temporary_directory.h"
#include "iconeditor/zip/archive_commands.h"
#include "iconeditor/zip/child_process.h"
#include "iconeditor/zip/slot_temp_dir.h"
#include "iconeditor/zip/zip_directory.h"

namespace icon::zip {
namespace fs = std::filesystem;
namespace {

// The folder a write is put together in, beside its target, is this and
// the process id ("-XXXXXX" after it).
constexpr std::string_view kWorkFolderPrefix = ".ravelle-zip-";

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
  uint64_t fileSizeLimit = 0;  // an extraction: what no unpacked file may pass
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
int launch(ArchiveWindow& w, WriteFiles files, const ArchiverCommand& command, uint64_t fileSizeLimit = 0,
           const std::string& workingDirectory = {}) {
  state().job.emplace();
  Job& job = *state().job;
  job.window = &w;
  job.files = std::move(files);
  job.fileSizeLimit = fileSizeLimit;
  state().zipBusy = 1;
  job.process.setFileSizeLimit(fileSizeLimit);
  job.process.setWorkingDirectory(workingDirectory);
  return job.process.start(command.program, command.arguments);
}

// What of an archive is unpacked: the members a window shows, each small
// enough for an icon, the first of each name (folders are not unpacked).
struct Unpacking {
  std::vector<ArchiveMember> members;
  int tooLarge = 0;
  uint64_t total = 0, largest = 0;
};

Unpacking chooseMembers(const std::vector<ArchiveMember>& all, SourceKind kind, std::string_view libraryName) {
  Unpacking out;
  std::set<std::string> names;
  for (const ArchiveMember& m : all) {
    const std::string name = LowerAscii(m.fileName());
    const bool wanted = kind == SourceKind::Rvz ? name == libraryName : name.ends_with(".ico");
    if (m.folder || !wanted || names.count(name)) continue;
    if (m.size > kMaxMemberBytes) {
      ++out.tooLarge;
      continue;
    }
    // One more than a window shows, so that it can say there were more.
    if (out.members.size() > static_cast<size_t>(kMaxSlotIcons)) break;
    names.insert(name);
    out.total += m.size;
    out.largest = std::max(out.largest, m.size);
    out.members.push_back(m);
  }
  return out;
}

// A member's path under which it can be put back: relative, with no "." or
// ".." on the way; none when it has no such path.
std::optional<std::string> safeMemberPath(const std::string& member) {
  if (member.empty() || member.front() == '/') return std::nullopt;
  for (const auto& part : fs::path(member)) {
    if (part.empty() || part == "." || part == "..") return std::nullopt;
  }
  return member;
}

uint64_t bytesIn(const std::string& folder) {
  uint64_t total = 0;
  std::error_code ec;
  for (const auto& e : fs::directory_iterator(HostPath(folder), ec)) total += e.is_regular_file(ec) ? e.file_size(ec) : 0;
  return total;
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
    // A deleted icon's file is gone: its image is the only one left, and the
    // window shows it again should the write fail.
    if (!from.entries[i].deleted() && !EnsureIconLoaded(w.workspace(), table, n, i)) return false;
    if (from.entries[i].image) e.image = std::make_unique<IconImage>(*from.entries[i].image);
    to.entries.push_back(std::move(e));
  }
  return true;
}

// The files to put back into the window's own archive, copied into `stage`
// under the members they came from (a new or renamed icon at the top); the
// paths relative to it.
std::vector<std::string> stageMembers(const PreviewSlot& s, const std::vector<std::string>& files,
                                      const std::string& stage, std::error_code& ec) {
  std::vector<std::string> members;
  for (const std::string& file : files) {
    const std::string name = fs::path(file).filename().string();
    std::string member = name;
    if (auto it = s.archiveMembers.find(LowerAscii(ModelName(name))); it != s.archiveMembers.end())
      member = safeMemberPath(it->second).value_or(name);
    const fs::path to = fs::path(stage) / member;
    fs::create_directories(to.parent_path(), ec);
    if (!ec) fs::copy_file(file, to, fs::copy_options::overwrite_existing, ec);
    if (ec) return {};
    members.push_back(member);
  }
  return members;
}

bool flushed(const std::string& file) {
  const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
  if (fd < 0) return false;
  const bool synced = ::fsync(fd) == 0;
  return ::close(fd) == 0 && synced;
}

void finishWrite(ArchiveWindow& w, bool rereadAfterWrite, bool succeeded, const WriteFiles& job) {
  std::error_code ec;
  bool ok = succeeded;
  if (ok) {
    struct stat old {};
    if (::stat(job.target.c_str(), &old) == 0) ::chmod(job.newArchive.c_str(), base::permissionBits(old.st_mode));
    // zip leaves its output unflushed: on disk before it takes the old one's place.
    ok = flushed(job.newArchive) && std::rename(job.newArchive.c_str(), job.target.c_str()) == 0;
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
  w.postCommand(CmdRefresh, rereadAfterWrite ? 0 : kRefreshFromArchive);
}

// A file that reached the bound was cut there: its member is larger than
// the archive says. It goes, and the user is told.
void dropCutFiles(ArchiveWindow& w, const std::string& folder, uint64_t limit, bool succeeded) {
  if (limit == 0 || succeeded) return;
  bool cut = false;
  std::error_code ec;
  for (const std::string& file : PlainFilesEndingIn(folder, "")) {
    if (fs::file_size(file, ec) >= limit) cut = fs::remove(file, ec) || cut;
  }
  const PreviewSlot& s = w.slotTable()[w.slotIndex()];
  if (cut) stop(w, text::FillIn(text::kArchiveMemberLarger, {s.sourceFile}));
}

void finishExtraction(ArchiveWindow& w, SourceKind kind, uint64_t limit, bool succeeded) {
  PreviewSlot& s = w.slotTable()[w.slotIndex()];
  std::string folder = SlotTempDir(w.temporaryDirectory(), w.slotIndex());
  KeepOnlyPlainFiles(folder);
  dropCutFiles(w, folder, limit, succeeded);
  bool read = false;
  if (kind == SourceKind::Zip) {
    read = ReadIcoDirectory(w.workspace(), w.slotTable(), w.slotIndex());
    if (read) s.kind = SourceKind::Zip;
  } else if (kind == SourceKind::Rvz) {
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
  std::string archive = absoluteHost(std::string(directory) + std::string(file));

  // What the archive says it holds decides what is unpacked, before anything is.
  std::vector<std::string> patterns;
  uint64_t limit = kMaxMemberBytes + 1;
  std::map<std::string, std::string> members;
  if (auto listed = ReadArchiveMembers(archive)) {
    Unpacking chosen = chooseMembers(*listed, kind, pattern);
    if (chosen.tooLarge > 0) {
      w.workspace().ui.message(text::FillIn(text::kArchiveMembersTooLarge, {std::to_string(chosen.tooLarge), file}),
                               text::kCaptionZip, BoxIcon::Information);
    }
    if (chosen.total > kMaxUnpackedBytes) {
      stop(w, text::FillIn(text::kArchiveTooLarge, {file, std::to_string(kMaxUnpackedBytes >> 20)}));
      w.setBusyCursor(false);
      return false;
    }
    for (const ArchiveMember& m : chosen.members) {
      patterns.push_back(MemberPattern(m.name));
      members.emplace(LowerAscii(ModelName(m.fileName())), m.name);
    }
    // No file may grow past what the largest says it holds (a little more
    // for small ones): an archive cannot lie its way past the bounds.
    limit = std::min(kMaxMemberBytes + 1, std::max<uint64_t>(chosen.largest + 1, 64u << 10));
  } else {
    patterns.push_back(kind == SourceKind::Rvz ? LiteralPattern(HostName(pattern)) : pattern);
  }
  if (show) {
    w.clearClient();
    showStatus(w, text::kUnzipping, file);
    ClearSlotIcons(s);
    s.archiveMembers = std::move(members);
    s.displayDirectory = folder;
    s.displayFile = pattern;
  }
  if (patterns.empty()) {
    // Nothing in it to unpack: the window shows that at once.
    w.setBusyCursor(false);
    if (show) finishExtraction(w, kind, 0, true);
    return true;
  }
  int result = launch(w, {}, ExtractCommand(archive, HostPath(folder), patterns), limit);
  if (result != kStarted) return startFailed(w, result, true, true);
  if (show) {
    beginPolling(w, {PollWork::ExtractShown, kind});
  } else {
    w.setBusyCursor(false);
    beginPolling(w, {PollWork::ExtractHidden, kind});
  }
  return true;
}

bool DeleteFromArchive(ArchiveWindow& w, std::string_view name) {
  PreviewSlot& s = w.slotTable()[w.slotIndex()];
  if (s.kind != SourceKind::Zip) return false;
  // The member the file came from, under its folders.
  std::string member(name);
  if (auto it = s.archiveMembers.find(LowerAscii(ModelName(name))); it != s.archiveMembers.end()) {
    member = it->second;
    s.archiveMembers.erase(it);
  }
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

  // The new archive is built in a private folder beside the target; one a
  // killed write left there goes first.
  fs::path targetPath(target);
  const std::string parent = targetPath.parent_path().string();
  RemoveFoldersOfEndedProcesses(parent, kWorkFolderPrefix);
  std::string work = parent + "/" + std::string(kWorkFolderPrefix) + std::to_string(::getpid()) + "-XXXXXX";
  if (!::mkdtemp(work.data())) {
    w.workspace().ui.message(text::FillIn(text::kCannotWriteTo, {targetModel}), "", BoxIcon::Stop);
    return failAfterCopy();
  }
  WriteFiles job{work, (fs::path(work) / targetPath.filename()).string(), target};
  // Back into its own archive, the archive is the ground: what else it holds
  // (other files, folders) stays, and each icon goes back where it came from.
  const bool keepMembers = own && s.kind == kind;
  std::error_code ec;
  if (append || keepMembers) fs::copy_file(target, job.newArchive, ec);
  std::vector<std::string> members;
  const std::string stage = work + "/stage";
  if (!ec && keepMembers) members = stageMembers(s, files, stage, ec);
  if (ec) {
    fs::remove_all(work, ec);
    w.workspace().ui.message(text::FillIn(text::kCannotWriteTo, {targetModel}), "", BoxIcon::Stop);
    return failAfterCopy();
  }
  showStatus(w, text::kZipping, targetModel);
  std::string newArchive = job.newArchive;
  int result = keepMembers ? launch(w, std::move(job), AddMembersCommand(newArchive, members), 0, stage)
                           : launch(w, std::move(job), UpdateCommand(newArchive, files));
  if (result != kStarted) return startFailed(w, result, false, true) || failAfterCopy();
  // The window now shows what goes into the archive.
  if (s.kind != SourceKind::Zip || kind != SourceKind::Zip) {
    for (auto& e : copy[0].entries) e.hostPath.clear();
  }
  s.entries = std::move(copy[0].entries);
  s.selected = std::min(s.selected, s.count() - 1);
  s.displayDirectory = folder;
  s.displayFile = shownFile;
  s.kind = kind;
  beginPolling(w, {PollWork::Write, kind, !append});
  return true;
}

void PollArchiver(ArchiveWindow& w, PollJob polled) {
  State& st = state();
  if (!st.job || st.job->window != &w || st.job->polled != polled) {
    w.stopPollTimer(polled);
    return;
  }
  Job& job = *st.job;
  if (job.process.running()) {
    const std::string folder = SlotTempDir(w.temporaryDirectory(), w.slotIndex());
    if (polled.work != PollWork::Write && polled.work != PollWork::Delete && bytesIn(folder) > kMaxUnpackedBytes) {
      // Whatever the archive said, it is not unpacked further.
      AbandonArchiver();
      PrepareSlotTempDir(folder);
      w.setBusyCursor(false);
      stop(w, text::FillIn(text::kArchiveTooLarge,
                           {w.slotTable()[w.slotIndex()].sourceFile, std::to_string(kMaxUnpackedBytes >> 20)}));
      w.contentsRead();
      return;
    }
    int before = st.zipBusy++;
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
  WriteFiles files = std::move(job.files);
  const uint64_t limit = job.fileSizeLimit;
  st.job.reset();
  switch (polled.work) {
    case PollWork::ExtractHidden:
      dropCutFiles(w, SlotTempDir(w.temporaryDirectory(), w.slotIndex()), limit, succeeded);
      w.setBusyCursor(false);
      break;
    case PollWork::Delete: w.setBusyCursor(false); break;
    case PollWork::Write: finishWrite(w, polled.rereadAfterWrite, succeeded, files); break;
    case PollWork::ExtractShown: finishExtraction(w, polled.kind, limit, succeeded); break;
  }
}

}  // namespace icon::zip
