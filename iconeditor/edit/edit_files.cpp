/*
 * Carries out the file commands on the one working icon held by the editor's document. New, Open
 * and taking an icon from a Preview window first go through askSaveChanges(), and a false from it
 * stops them. The directory, names, source kind and record fields describe where the icon came
 * from, and save() uses them to choose between writing back there and asking for a new ICO file. A
 * successful write is followed by commit() and then by clearing the dirty flag.
 */
#include "iconeditor/edit/edit_files.h"

#include "iconeditor/model/confirm_replace.h"
#include "iconeditor/model/file_kind.h"
#include "iconeditor/model/host_path.h"
#include "iconeditor/model/icon_io.h"
#include "iconeditor/model/icon_loading.h"
#include "iconeditor/model/messages.h"
#include "iconeditor/model/source_kind.h"

namespace icon::edit {

namespace {
// Cuts at the last dot only: "a.b.ico" gives "a.b", ".ico" gives an empty string, and a name
// without a dot comes back whole.
std::string withoutExtension(std::string_view name) {
  const size_t dot = name.rfind('.');
  return std::string(dot == std::string_view::npos ? name : name.substr(0, dot));
}
}  // namespace

EditFiles::EditFiles(EditController& editor, IconWorkspace& workspace, EditFileHost& host)
    : editor_(editor), workspace_(workspace), host_(host) {}

// Library records and executable icons are written back into their container.
bool EditFiles::writesIntoContainer() const {
  // Also settles which name is the file on disk: libraryFile_ when true, fileName_ when false.
  return IsLibraryLike(sourceKind_) || sourceKind_ == SourceKind::Executable;
}

void EditFiles::showTitle() { host_.setTitle(directory_, fileName_); }

// Leaves the image alone and drops only its origin. The empty directory_ makes writesBack() false,
// so the next Save asks for a name.
void EditFiles::makeUntitled() {
  previewLink_.reset();
  sourceKind_ = SourceKind::Ico;
  directory_.clear();
  fileName_.clear();
  showTitle();
  editor_.document().disableUndo();
  editor_.document().setDirty(false);
}

void EditFiles::newIcon() {
  if (!askSaveChanges()) return;
  makeUntitled();
  editor_.document().load(IconImage());
  editor_.imageChanged();
}

void EditFiles::open() {
  if (!askSaveChanges()) return;
  const auto chosen = host_.chooseIconToOpen(directory_);
  if (chosen) openFile(chosen->directory, chosen->name);
}

bool EditFiles::openFile(const std::string& directory, const std::string& name) {
  int error = 0;
  // The two parts are joined as they stand, so directory must already end in a separator.
  auto file = IconFile::open(HostPath(directory + name), IconFile::Mode::Read, &error);
  if (!file) {
    workspace_.ui.message(icon::text::FillIn(icon::text::kErrorOpening, {std::to_string(error), directory + name}), "",
                          BoxIcon::Stop);
    return false;
  }
  return openFile(directory, name, *file);
}

bool EditFiles::openFile(const std::string& directory, const std::string& name, IconFile& file) {
  Ui& ui = workspace_.ui;
  const FileKind kind = CheckFileKind(ui, file, true);
  if (kind == FileKind::Executable) ui.message(text::kUsePreviewWindow, text::kCaptionOpen, BoxIcon::Information);
  if (kind != FileKind::Ico) return false;
  // Read into a local image, so a failed read leaves the working icon and its origin untouched.
  IconImage image;
  if (!ReadIconImage(workspace_, file, image, true, SourceKind::Ico)) return false;
  // The file becomes current only once it has been read: a Save after a
  // failed open must not write over the file that could not be read.
  // Host names keep their case: on Linux a lower-cased name may be another file.
  directory_ = directory;
  fileName_ = name;
  // An icon of several images is edited as untitled.
  if (workspace_.multiFormFlag) {
    // Without a directory Save turns into Save As, which keeps this single image from being
    // written over the file that holds several.
    directory_.clear();
    fileName_.clear();
  }
  previewLink_.reset();
  sourceKind_ = SourceKind::Ico;
  libraryFile_.clear();
  recordPosition_ = 0;
  recordIndex_ = 0;
  editor_.document().load(image);
  editor_.imageChanged();
  showTitle();
  return true;
}

bool EditFiles::saveToOrigin() {
  // For a container the library is the file written and fileName_ goes along as a separate
  // argument; for an ICO file both are the same name.
  const std::string& file = writesIntoContainer() ? libraryFile_ : fileName_;
  if (!WriteIconImage(workspace_, editor_.document().work(), directory_, file, sourceKind_, fileName_,
                      &recordPosition_)) {
    // Leaving before commit() keeps the icon dirty, so the changes can still be saved.
    return false;
  }
  editor_.document().commit();
  // Clean before the Preview window reads the file again: it finds nothing
  // left to save, and keeps the link.
  editor_.document().setDirty(false);
  if (previewLink_) host_.refreshPreview(previewLink_->slot);
  return true;
}

// ICA libraries are read only: an icon from one is saved as an ICO file.
bool EditFiles::writesBack() const {
  return !directory_.empty() && (IsIcoLike(sourceKind_) || writesIntoContainer());
}

bool EditFiles::save() {
  // Tested before the dirty flag, so even an unchanged untitled icon brings up the Save As dialog.
  if (!writesBack()) return saveAs();
  if (!editor_.document().dirty()) return true;
  return saveToOrigin();
}

bool EditFiles::saveAs() {
  Ui& ui = workspace_.ui;
  const auto chosen = host_.chooseIconToSave(directory_, fileName_);
  // False here also reaches askSaveChanges(), so cancelling the dialog stops the command that
  // asked.
  if (!chosen) return false;
  // One icon is one file: a pattern is no name to write to.
  if (!ConfirmReplace(ui, chosen->directory + chosen->name, false)) return false;
  if (!AskReplaceFile(ui, chosen->directory, chosen->name, text::kCaptionSaveAs)) return false;
  if (!WriteIconImage(workspace_, editor_.document().work(), chosen->directory, chosen->name, SourceKind::Ico, "",
                      nullptr)) {
    return false;
  }
  // The origin moves to the new file only after the write succeeded; until then a cancel or
  // failure keeps the old one. Container fields are reset because the icon is now a plain ICO
  // file.
  directory_ = chosen->directory;
  fileName_ = chosen->name;
  sourceKind_ = SourceKind::Ico;
  libraryFile_.clear();
  recordPosition_ = 0;
  recordIndex_ = 0;
  showTitle();
  EditDocument& document = editor_.document();
  document.commit();
  document.setDirty(false);
  // The icon now belongs to the new file, so later saves no longer refresh the Preview window it
  // came from.
  previewLink_.reset();
  document.disableUndo();
  return true;
}

// True means the caller may replace the icon: nothing was changed, the changes were declined, or
// they were saved. False means Cancel, or a save that failed or was cancelled.
bool EditFiles::askSaveChanges() {
  if (!editor_.document().dirty()) return true;
  const std::string name = fileName_.empty() ? std::string(text::kUntitled) : fileName_;
  const Answer answer = workspace_.ui.ask(icon::text::FillIn(text::kSaveChanges, {name}), text::kAppName,
                                          Buttons::YesNoCancel, Answer::Yes);
  if (answer == Answer::Cancel) return false;
  if (answer != Answer::Yes) return true;
  if (fileName_.empty() || !writesBack()) return saveAs();
  return saveToOrigin();
}

void EditFiles::install() {
  // The host receives only a path and an index, not the image, so unsaved changes would be missing
  // from what gets installed.
  if (installAllowed() && !editor_.document().dirty()) {
    if (writesIntoContainer()) host_.install(directory_ + libraryFile_, recordIndex_);
    else host_.install(directory_ + fileName_, -1);
    return;
  }
  workspace_.ui.message(text::kNotSavedForInstall, text::kCaptionInstall, BoxIcon::Warning);
}

void EditFiles::loadFromPreview(SlotTable& slots, int slot) {
  if (slot < 0 || slot >= kSlotCount || !askSaveChanges()) return;
  PreviewSlot& source = slots[slot];
  // Checked after the question, because answering Yes can save and refresh a Preview window.
  if (source.selected < 0 || source.selected >= source.count()) return;
  previewLink_.reset();
  sourceKind_ = source.kind;
  host_.setBusy(true);
  editor_.document().disableUndo();
  const int index = source.selected;
  const bool loaded = EnsureIconLoaded(workspace_, slots, slot, index);
  host_.setBusy(false);
  if (!loaded) {
    workspace_.ui.message(icon::text::kNotValidIconFile, "", BoxIcon::Warning);
    return;
  }
  // The selection check keeps index in range, and the image is dereferenced only after
  // EnsureIconLoaded() succeeded.
  const IconEntry& entry = source.entries[static_cast<size_t>(index)];
  editor_.document().load(*entry.image);
  if (entry.multiFormFlag) workspace_.ui.message(text::kMultiStyle, text::kCaptionEditSelected, BoxIcon::Information);

  std::string titleDirectory, titleName;
  if (entry.deleted() || entry.multiFormFlag) {
    // Such an icon has no place to be written back to, so it counts as changed and untitled:
    // replacing it brings up the save question, and saving asks for a file.
    editor_.document().setDirty(true);
    directory_.clear();
    fileName_.clear();
  } else {
    previewLink_ = PreviewLink{slot, index};
    editor_.document().setDirty(false);
    directory_ = source.displayDirectory;
    fileName_ = entry.name;
    libraryFile_ = source.displayFile;
    titleDirectory = directory_;
    titleName = fileName_;
    if (writesIntoContainer()) {
      // saveToOrigin() passes the position to the writer, while install() uses the index.
      recordPosition_ = entry.offset;
      recordIndex_ = index;
      titleName = icon::text::FillIn(text::kOriginName, {libraryFile_, fileName_});
    } else if (sourceKind_ == SourceKind::Zip) {
      // Only the title shows the archive and the name without its extension; directory_ and
      // fileName_ keep the displayed ones.
      titleDirectory = source.sourceDirectory;
      titleName = icon::text::FillIn(text::kOriginName, {source.sourceFile, withoutExtension(fileName_)});
    } else {
      recordIndex_ = 0;
    }
  }
  host_.showWindowNormal();
  host_.setTitle(titleDirectory, titleName);
  editor_.imageChanged();
}

}  // namespace icon::edit
