// A Preview window's "&File" commands: New Scratch, Open, Save As, Refresh,
// and what closing asks and cleans up.
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "base/cp1252.h"
#include "iconeditor/dialogs/file_dialog_block.h"
#include "iconeditor/model/commands.h"
#include "iconeditor/model/executable.h"
#include "iconeditor/model/host_path.h"
#include "iconeditor/model/ico_directory.h"
#include "iconeditor/model/icon_io.h"
#include "iconeditor/model/library.h"
#include "iconeditor/model/library_record.h"
#include "iconeditor/model/messages.h"
#include "iconeditor/model/temporary_directory.h"
#include "iconeditor/preview/preview_controller.h"
#include "iconeditor/zip/slot_temp_dir.h"

namespace icon::preview {
namespace {

// Goes by the name alone, not by the slot's kind.
bool isScratchFile(std::string_view file) { return file.starts_with(kScratchPrefix); }

// An empty library, just its signature, made anew: created exclusively and
// never through a link, though the folder is the process's own.
bool writeEmptyLibrary(const std::string& modelPath) {
  // A missing old file is no error, but any other unlink failure is. O_EXCL then makes the open
  // fail if something has taken the name in between.
  const std::string host = HostPath(modelPath);
  if (host.empty() || (::unlink(host.c_str()) != 0 && errno != ENOENT)) return false;
  const int fd = ::open(host.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd < 0) return false;
  const bool written = ::write(fd, kRvlSignature, sizeof kRvlSignature) == sizeof kRvlSignature;
  // close stands first in the test so that the descriptor is released even after a short write;
  // its own failure counts too.
  return ::close(fd) == 0 && written;
}

}  // namespace

void PreviewController::newScratch() {
  if (!guardEditLink(true) || !askSaveScratch()) return;
  // Must run while displayFile still names the old scratch library, and before the new file is
  // made: both use this slot's ScratchName, so a later call would delete the new one.
  deleteTemporaryFiles();
  std::string directory = TemporaryDirectory(), name = ScratchName(slot_);
  if (directory.empty()) {
    host_.message(text::kCouldNotCreateTempDir, "", BoxIcon::Stop);
    return;
  }
  if (!writeEmptyLibrary(directory + name)) {
    host_.message(text::FillIn(text::kCannotWriteTo, {directory + name}), "", BoxIcon::Stop);
    return;
  }
  PreviewSlot& s = data();
  ClearSlotIcons(s);
  s.kind = SourceKind::Scratch;
  s.contentsChanged = false;
  s.displayDirectory = directory;
  s.displayFile = name;
  s.sourceDirectory.clear();
  s.sourceFile.clear();
  s.top = 0;
  showTitle();
  contentsRead();
}

// Chooses the reader by the slot's kind, so kind has to be set first. Archives are read as the
// unpacked files they show: Zip like ICO, Rvz like a library. Ica has no case here and gives
// false.
bool PreviewController::readDisplayedSource() {
  PreviewSlot& s = data();
  switch (s.kind) {
    case SourceKind::Ico:
    case SourceKind::Zip: return ReadIcoDirectory(workspace_, slots_, slot_);
    case SourceKind::Library:
    case SourceKind::Scratch: return ReadLibrary(workspace_, slots_, slot_, SourceKind::Library);
    case SourceKind::Rvz: return ReadLibrary(workspace_, slots_, slot_, SourceKind::Library);
    case SourceKind::Executable: return ReadExecutable(workspace_, slots_, slot_);
    default: return false;
  }
}

void PreviewController::open() {
  if (!guardEditLink(true) || !askSaveScratch()) return;
  PreviewSlot& s = data();
  s.contentsChanged = false;
  FileDialogBlock block;
  block.path = s.sourceDirectory;
  block.type = DialogKindOf(s.kind);
  block.caption = std::string(text::kCaptionOpen);
  if (!files_.chooseToOpen(block)) return;
  // Nothing is deleted until the dialog is confirmed. This must precede the new displayFile, since
  // the old name decides whether there is a scratch file to remove.
  deleteTemporaryFiles();
  s.displayDirectory = s.sourceDirectory = block.path;
  s.displayFile = s.sourceFile = block.name;
  s.top = 0;
  s.iconsLeftOut = {};
  // Consumed by the next contentsRead, which for an archive is not called in this function.
  opening_ = true;
  SourceKind type = block.type;
  host_.setBusy(true);
  if (type == SourceKind::Rvz || type == SourceKind::Zip) {
    host_.setBusy(false);
    zip::ExtractArchive(*this, block.path, block.name, type, true);
    showTitle();
    return;
  }
  if (type == SourceKind::Ico || type == SourceKind::Library) {
    s.kind = type;
    readDisplayedSource();
  } else if (type == SourceKind::Executable || type == SourceKind::Dll) {
    s.kind = SourceKind::Executable;
    readDisplayedSource();
  } else {
    // ICA and the other executables' formats are kept as a scratch library.
    s.kind = type == SourceKind::Ica ? SourceKind::Ica : SourceKind::Executable;
    // The kind becomes Scratch only when both the read and the library copy succeed; otherwise it
    // stays Ica or Executable.
    bool read = type == SourceKind::Ica ? ReadLibrary(workspace_, slots_, slot_, SourceKind::Ica)
                                : ReadExecutable(workspace_, slots_, slot_);
    if (read && WriteLibrary(workspace_, slots_, slot_, TemporaryDirectory(), ScratchName(slot_), true)) {
      s.kind = SourceKind::Scratch;
    }
  }
  host_.setBusy(false);
  showTitle();
  contentsRead();
}

bool PreviewController::saveAs(bool fromAskSaveScratch) {
  if (!guardEditLink(true)) return false;
  PreviewSlot& s = data();
  // Chosen from the menu, Save As first has an archive's pending changes written back; a call from
  // askSaveScratch skips this, as it would come back to the same function.
  if (IsArchive(s.kind) && !fromAskSaveScratch && !askSaveScratch()) return false;
  zip::WaitForArchiver();
  FileDialogBlock block;
  block.path = saveFolder();
  block.name = s.kind == SourceKind::Scratch ? std::string() : s.sourceFile;
  block.type = DialogKindOf(s.kind);
  block.caption = std::string(text::kCaptionSaveAs);
  block.multipleIco = s.count() > 1;
  if (!files_.chooseToSave(block)) return false;

  SourceKind oldKind = s.kind;
  // Remembered now because displayFile is overwritten below, after which the old scratch file
  // could not be found.
  std::string oldScratch = isScratchFile(s.displayFile) ? s.displayDirectory + s.displayFile : std::string();
  bool written = false;
  switch (block.type) {
    case SourceKind::Ico: written = WriteIcoFiles(workspace_, slots_, slot_, block.path, block.name); break;
    case SourceKind::Library:
      written = WriteLibrary(workspace_, slots_, slot_, block.path, block.name, false);
      break;
    case SourceKind::Rvz:
    case SourceKind::Zip: written = zip::WriteArchive(*this, block.path, block.name, block.type); break;
    default: break;
  }
  if (!written) {
    // The failure had its message; nothing was saved, so nothing is let go.
    contentsRead();
    return false;
  }
  s.sourceDirectory = block.path;
  s.sourceFile = block.name;
  s.contentsChanged = false;
  if (IsArchive(block.type)) {
    titleFromSource();  // the archiver's end refreshes the window
  } else {
    s.displayDirectory = block.path;
    s.displayFile = block.name;
    // The old temporary files go only after the new file is written and named as the displayed
    // one. An archive target skips this, since displayDirectory still points at them.
    if (IsArchive(oldKind)) zip::RemoveSlotTempDir(zip::SlotTempDir(TemporaryDirectory(), slot_));
    if (!oldScratch.empty()) std::remove(HostPath(oldScratch).c_str());
    refresh(0);
  }
  return true;
}

void PreviewController::refresh(long param) {
  // After a write-back from the Edit window the guard is skipped: it would cut the link the user
  // goes on editing with.
  if (param != kRefreshAfterEditWrite && !guardEditLink(true)) return;
  PreviewSlot& s = data();
  if (IsArchive(s.kind) && param == kRefreshFromArchive) {
    s.iconsLeftOut = {};
    opening_ = true;
    zip::ExtractArchive(*this, s.sourceDirectory, s.sourceFile, s.kind, true);
    showTitle();
    return;
  }
  if (s.displayDirectory.empty()) return;
  // Taken before the read, which may change both. With 4 selected and only 4 entries afterwards,
  // the old values are not put back.
  const int selected = s.selected, top = s.top;
  readDisplayedSource();
  // The icon the Edit window has just written back stays selected where it
  // was shown: the user goes on with it.
  if (param == kRefreshAfterEditWrite && selected < s.count()) {
    s.selected = selected;
    s.top = top;
  }
  showTitle();
  contentsRead();
}

// True lets the caller go on; it does not mean that everything was saved. Unchanged contents, an
// empty scratch library and changes in a file that is neither scratch nor archive pass without a
// question. For an archive it means that writing has started, and the result comes later.
bool PreviewController::askSaveScratch() {
  PreviewSlot& s = data();
  if (!s.contentsChanged) return true;
  if (IsArchive(s.kind)) {
    host_.showStatus(text::kSavingArchive);
    // Marked changed again should the archiver fail.
    if (!zip::WriteArchive(*this, s.sourceDirectory, s.sourceFile, s.kind)) return false;
    s.contentsChanged = false;
    return true;
  }
  if (s.count() > 0 && isScratchFile(s.displayFile)) {
    std::string question = text::FillIn(text::kSaveScratch, {std::to_string(slot_ + 1)});
    Answer a = host_.ask(question, text::kAppName, Buttons::YesNoCancel, Answer::Yes);
    if (a == Answer::Cancel) return false;
    // A save as ICO or library puts the saved name in displayFile, so the icons stay; after No it
    // is still the scratch name and they are cleared.
    if (a == Answer::Yes && !saveAs(true)) return false;
    // What was not saved is let go.
    if (isScratchFile(s.displayFile)) {
      s.displayDirectory.clear();
      ClearSlotIcons(s);
      contentsRead();
    }
  }
  return true;
}

void PreviewController::deleteTemporaryFiles() {
  // The archiver may still be using the files removed below.
  zip::WaitForArchiver();
  PreviewSlot& s = data();
  // The path is built anew because askSaveScratch may have emptied displayDirectory while
  // displayFile still names the scratch library.
  if (isScratchFile(s.displayFile)) std::remove(HostPath(TemporaryDirectory() + ScratchName(slot_)).c_str());
  zip::RemoveSlotTempDir(zip::SlotTempDir(TemporaryDirectory(), slot_));
}

}  // namespace icon::preview
