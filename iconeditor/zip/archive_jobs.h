#pragma once
// ZIP archives of ICO files (SourceKind::Zip) and ZIP archives holding one RVL
// library (SourceKind::Rvz), read and written by running the outside archivers.
// One job runs at a time; while it runs `ZipBusy` is set and the Preview
// windows only beep. The window that started it polls once a second with a
// timer that carries what the job was; the end of the archiver's
// process is the completion signal.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "iconeditor/model/icon_workspace.h"
#include "iconeditor/model/slot_table.h"
#include "iconeditor/model/source_kind.h"

namespace icon::zip {

// What a poll timer waits for.
enum class PollWork {
  Write,          // an archive written
  ExtractShown,   // an extraction the window shows
  ExtractHidden,  // an extraction nobody reads afterwards
  Delete,         // a member deleted from the archive
};

struct PollJob {
  PollWork work = PollWork::Delete;
  SourceKind kind = SourceKind::Zip;  // an extraction: what is unpacked
  bool rereadAfterWrite = false;      // a write: reread, rather than unpack again
  friend bool operator==(const PollJob&, const PollJob&) = default;
};

// An icon file of the kinds the editor shows is small: a member larger than
// this is left out, and an archive whose icons would together take more than
// the second bound unpacked is not unpacked at all.
inline constexpr uint64_t kMaxMemberBytes = 1u << 20;
inline constexpr uint64_t kMaxUnpackedBytes = 64u << 20;

inline constexpr int kPollPeriodMs = 1000;
inline constexpr int kPollLimit = 100;

// A Preview window, as the jobs see it.
class ArchiveWindow {
 public:
  virtual ~ArchiveWindow() = default;
  virtual int slotIndex() const = 0;
  virtual IconWorkspace& workspace() = 0;
  virtual SlotTable& slotTable() = 0;
  // Model path of the editor's temporary directory, ending in "/".
  virtual std::string temporaryDirectory() const = 0;

  // A timer calling PollArchiver(*this, job) every kPollPeriodMs.
  virtual void startPollTimer(const PollJob& job) = 0;
  virtual void stopPollTimer(const PollJob& job) = 0;
  virtual void postCommand(int id, long param) = 0;
  virtual void setBusyCursor(bool busy) = 0;
  // Fills the client area with the background and nothing else.
  virtual void clearClient() = 0;
  // The slot's contents were read again: scroll bar, repaint.
  virtual void contentsRead() = 0;
  // The title from the slot's source names.
  virtual void titleFromSource() = 0;
  // The check before an archive other than the window's own is written:
  // none on Cancel or when it cannot be written, else whether to add to
  // the archive there (true) or replace it (false).
  virtual std::optional<bool> checkArchiveTarget(std::string_view path) = 0;
};

// Set while an archiver runs: it counts the polls, from 1.
int ZipBusy();

// Dispatches events until something happens; WaitForArchiver calls it while
// a job runs. The GUI dispatches its event loop; tests poll.
void SetEventWaiter(std::function<void()> waiter);
// The window of the running job and what its timer waits for; null when none.
ArchiveWindow* RunningJobWindow(PollJob* polled = nullptr);

// Unpacks the archive directory + file: ICO files (SourceKind::Zip) into the slot's
// folder, the library of the archive's own base name (SourceKind::Rvz) likewise.
// With `show` the window shows it once the archiver has ended.
bool ExtractArchive(ArchiveWindow& window, std::string_view directory, std::string_view file, SourceKind kind, bool show);

// Deletes the member an unpacked file came from (by the file's name on
// disk), folders and all, from a ZIP window's archive.
bool DeleteFromArchive(ArchiveWindow& window, std::string_view name);

// Writes the slot's icons as the archive directory + file of `kind`. The new
// archive is put together beside the old one and replaces it only once the
// archiver has succeeded, so a failure leaves the old archive whole. Written
// back to the window's own archive, every member the user did not delete or
// rename stays (other files, folders), and the icons keep their folders.
bool WriteArchive(ArchiveWindow& window, std::string_view directory, std::string_view file, SourceKind kind);

// The poll timer's handler. The job is a copy: stopping the timer may free
// what the window kept.
void PollArchiver(ArchiveWindow& window, PollJob polled);

// Dispatches events until no job runs.
void WaitForArchiver();

// Ends a running job at once (the program is closing): the archiver is
// stopped and whatever it was building is thrown away.
void AbandonArchiver();

}  // namespace icon::zip
