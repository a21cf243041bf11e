// A Preview window's "&File" commands: New Scratch, Open, Save As, Refresh,
// and what closing asks and cleans up.
#include "base/cp1252.h"
#include "iconeditor/dialogs/file_dialog_block.h"
#include "iconeditor/dialogs/open_dialog.h"
#include "iconeditor/dialogs/save_as_dialog.h"
#include "iconeditor/frame/commands.h"
#include "iconeditor/frame/window_set.h"
#include "iconeditor/model/executable.h"
#include "iconeditor/model/host_path.h"
#include "iconeditor/model/ico_directory.h"
#include "iconeditor/model/icon_io.h"
#include "iconeditor/model/library.h"
#include "iconeditor/model/library_record.h"
#include "iconeditor/model/messages.h"
#include "iconeditor/model/temporary_directory.h"
#include "iconeditor/preview/preview_messages.h"
#include "iconeditor/preview/preview_window.h"
#include "iconeditor/zip/slot_temp_dir.h"
#include "iconeditor/zip/zip_messages.h"

namespace icon {
namespace {

bool isArchive(int kind) { return kind == KindZip || kind == KindRvz; }
bool isScratchFile(std::string_view file) { return file.starts_with(kScratchPrefix); }

// An empty library: just its signature.
bool writeEmptyLibrary(const std::string& modelPath) {
  auto file = IconFile::open(hostPath(modelPath), IconFile::Mode::CreateTruncate);
  return file && file->writeExact(kRvlSignature, sizeof kRvlSignature);
}

}  // namespace

void PreviewWindow::newScratch() {
  if (!guardEditLink(true) || !askSaveScratch()) return;
  deleteTemporaryFiles();
  std::string directory = TemporaryDirectory(), name = ScratchName(slot());
  if (!writeEmptyLibrary(directory + name)) {
    ui_.message(text::fillIn(text::kCannotWriteTo, {directory + name}), "", BoxIcon::Stop);
    return;
  }
  PreviewSlot& s = data();
  ClearSlotIcons(s);
  s.kind = KindScratch;
  s.contentsChanged = false;
  s.displayDirectory = directory;
  s.displayFile = name;
  s.sourceDirectory.clear();
  s.sourceFile.clear();
  s.top = 0;
  setShownTitle();
  contentsRead();
}

bool PreviewWindow::readDisplayedSource() {
  PreviewSlot& s = data();
  switch (s.kind) {
    case KindIco:
    case KindZip: return ReadIcoDirectory(workspace_, slotTable(), slot());
    case KindLibrary:
    case KindScratch: return ReadLibrary(workspace_, slotTable(), slot(), KindLibrary);
    case KindRvz: return ReadLibrary(workspace_, slotTable(), slot(), KindLibrary);
    case KindExecutable: return ReadExecutable(workspace_, slotTable(), slot());
    default: return false;
  }
}

void PreviewWindow::open() {
  if (!guardEditLink(true) || !askSaveScratch()) return;
  PreviewSlot& s = data();
  s.contentsChanged = false;
  FileDialogBlock block;
  block.path = s.sourceDirectory;
  block.type = s.kind & 0x0F;
  block.caption = std::string(text::kCaptionOpen);
  if (RunOpenDialog(this, block) != 1) return;
  deleteTemporaryFiles();
  s.displayDirectory = s.sourceDirectory = block.path;
  s.displayFile = s.sourceFile = block.name;
  s.top = 0;
  int type = block.type;
  setBusyCursor(true);
  if (type == KindRvz || type == KindZip) {
    setBusyCursor(false);
    zip::ExtractArchive(*this, block.path, block.name, type, true);
    setShownTitle();
    return;
  }
  if (type == KindIco || type == KindLibrary) {
    s.kind = type;
    readDisplayedSource();
  } else if (type == KindExecutable || type == KindDll) {
    s.kind = KindExecutable;
    readDisplayedSource();
  } else {
    // ICA and the other executables' formats are kept as a scratch library.
    s.kind = type == KindIca ? KindIca : KindExecutable;
    bool read = type == KindIca ? ReadLibrary(workspace_, slotTable(), slot(), KindIca)
                                : ReadExecutable(workspace_, slotTable(), slot());
    if (read && WriteLibrary(workspace_, slotTable(), slot(), TemporaryDirectory(), ScratchName(slot()), true)) {
      s.kind = KindScratch;
    }
  }
  setBusyCursor(false);
  setShownTitle();
  contentsRead();
}

bool PreviewWindow::saveAs(bool fromAskSaveScratch) {
  if (!guardEditLink(true)) return false;
  PreviewSlot& s = data();
  if (isArchive(s.kind) && !fromAskSaveScratch && !askSaveScratch()) return false;
  zip::WaitForArchiver();
  FileDialogBlock block;
  block.path = s.sourceDirectory.empty() ? s.displayDirectory : s.sourceDirectory;
  block.name = s.kind == KindScratch ? std::string() : s.sourceFile;
  block.type = s.kind & 0x0F;
  block.caption = std::string(text::kCaptionSaveAs);
  if (s.count() > 1) block.flags |= DialogMultipleIco;
  if (RunSaveAsDialog(this, block) != 1) return false;

  int oldKind = s.kind;
  std::string oldScratch = isScratchFile(s.displayFile) ? s.displayDirectory + s.displayFile : std::string();
  bool written = false;
  switch (block.type) {
    case KindIco: written = WriteIcoFiles(workspace_, slotTable(), slot(), block.path, block.name); break;
    case KindLibrary: written = WriteLibrary(workspace_, slotTable(), slot(), block.path, block.name, false); break;
    case KindRvz:
    case KindZip: written = zip::WriteArchive(*this, block.path, block.name, block.type); break;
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
  if (isArchive(block.type)) {
    titleFromSource();  // the archiver's end refreshes the window
  } else {
    s.displayDirectory = block.path;
    s.displayFile = block.name;
    if (isArchive(oldKind)) zip::RemoveSlotTempDir(zip::SlotTempDir(TemporaryDirectory(), slot()));
    if (!oldScratch.empty()) std::remove(hostPath(oldScratch).c_str());
    command(frame::CmdRefresh);
  }
  return true;
}

void PreviewWindow::refresh(long param) {
  if (!guardEditLink(true)) return;
  PreviewSlot& s = data();
  if (isArchive(s.kind) && param == zip::kRefreshFromArchive) {
    zip::ExtractArchive(*this, s.sourceDirectory, s.sourceFile, s.kind, true);
    setShownTitle();
    return;
  }
  if (s.displayDirectory.empty()) return;
  readDisplayedSource();
  setShownTitle();
  contentsRead();
}

bool PreviewWindow::askSaveScratch() {
  PreviewSlot& s = data();
  if (!s.contentsChanged) return true;
  if (isArchive(s.kind)) {
    showStatus(text::kSavingArchive);
    // Marked changed again should the archiver fail.
    if (!zip::WriteArchive(*this, s.sourceDirectory, s.sourceFile, s.kind)) return false;
    s.contentsChanged = false;
    return true;
  }
  if (s.count() > 0 && isScratchFile(s.displayFile)) {
    std::string question = text::fillIn(text::kSaveScratch, {std::to_string(slot() + 1)});
    Answer a = ui_.ask(question, text::kCaptionRavelle, Buttons::YesNoCancel, Answer::Yes);
    if (a == Answer::Cancel) return false;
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

void PreviewWindow::deleteTemporaryFiles() {
  zip::WaitForArchiver();
  PreviewSlot& s = data();
  if (isScratchFile(s.displayFile)) std::remove(hostPath(TemporaryDirectory() + ScratchName(slot())).c_str());
  zip::RemoveSlotTempDir(zip::SlotTempDir(TemporaryDirectory(), slot()));
}

}  // namespace icon
