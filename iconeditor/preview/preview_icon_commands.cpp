// A Preview window's "&Icon" commands: Rename, Copy to, Move to, Delete,
// Edit and Install.
#include <filesystem>

#include "iconeditor/dialogs/file_dialog_block.h"
#include "iconeditor/model/confirm_replace.h"
#include "iconeditor/model/host_path.h"
#include "iconeditor/model/icon_io.h"
#include "iconeditor/model/icon_loading.h"
#include "iconeditor/model/messages.h"
#include "iconeditor/model/temporary_directory.h"
#include "iconeditor/preview/preview_controller.h"

namespace icon::preview {
namespace fs = std::filesystem;
namespace {

bool hasSelection(const PreviewSlot& s) { return s.selected >= 0 && s.selected < s.count(); }

// A library record's name: cut at its first "." or after 8 characters.
std::string recordNameOf(std::string_view name) {
  // Without a dot, find gives npos and min picks 8: "longfilename" becomes "longfile", while
  // "tree.old" becomes "tree".
  return std::string(name.substr(0, std::min(name.find('.'), static_cast<size_t>(8))));
}

std::string withIcoExtension(std::string name) {
  // Any folder part is dropped. An extension already there is kept, so "tree" becomes "tree.ico"
  // but "tree.bmp" stays.
  name = FileNameOf(name);
  if (!HasExtension(name)) name += ".ico";
  return name;
}

// The member an unpacked ICO file came from: its name on disk.
std::string memberName(const IconEntry& e) {
  return e.hostPath.empty() ? HostName(e.name) : fs::path(e.hostPath).filename().string();
}

}  // namespace

// Where the window's icons are saved to by default: where they are. The
// editor's temporary folder goes when it ends, and what was saved there
// with it: an archive's unpacked icons are saved beside the archive, a
// scratch library's where the dialog starts by itself.
std::string PreviewController::saveFolder() const {
  const PreviewSlot& s = data();
  const std::string temporary = TemporaryDirectory();
  auto lasting = [&](const std::string& folder) {
    // The empty test is needed because every string starts with an empty one; without it each
    // folder would be turned down when there is no temporary folder.
    return temporary.empty() || !folder.starts_with(temporary) ? folder : std::string();
  };
  if (IsArchive(s.kind) || s.displayDirectory.empty()) return lasting(s.sourceDirectory);
  const std::string shown = lasting(s.displayDirectory);
  return shown.empty() ? lasting(s.sourceDirectory) : shown;
}

void PreviewController::deleteSelected() {
  PreviewSlot& s = data();
  if (!hasSelection(s) || s.kind == SourceKind::Executable) return;
  const IconEntry& e = s.entries[static_cast<size_t>(s.selected)];
  // A deleted entry stays in the list and can still be selected, so it is passed over without a
  // question.
  if (e.deleted()) return;
  std::string question = text::FillIn(text::kDeleteIcon, {e.name});
  if (host_.ask(question, text::kCaptionDelete, Buttons::YesNo, Answer::Yes) != Answer::Yes) return;
  deleteIcon(s.selected);
}

// False means a bad index or kind, a refused guard, or a failed load, write or removal; an entry
// already deleted counts as success.
bool PreviewController::deleteIcon(int index) {
  PreviewSlot& s = data();
  if (index < 0 || index >= s.count() || !(IsLibraryLike(s.kind) || IsIcoLike(s.kind))) return false;
  int selected = s.selected;
  // guardEditLink compares the link with the slot's selection, so index is put there for the call
  // and the real selection restored whatever the answer.
  s.selected = index;
  bool guarded = guardEditLink(false);
  s.selected = selected;
  if (!guarded) return false;
  IconEntry& e = s.entries[static_cast<size_t>(index)];
  if (e.deleted()) return true;
  if (!ensureIconLoaded(index)) return false;
  // Nothing changes in the window unless it changed in the file.
  if (IsLibraryLike(s.kind)) {
    // The record stays in the file, marked, until the library is saved.
    uint32_t at = e.offset;
    // The call gets a copy of the offset, so the entry's own offset stays as it was.
    if (!WriteIconImage(workspace_, *e.image, s.displayDirectory, s.displayFile, SourceKind::Library, kDeletedName,
                        &at)) {
      return false;
    }
  } else {
    if (std::remove(EntryHostPath(s, e).c_str()) != 0) {
      host_.message(text::kAccessDenied, text::kCaptionDelete, BoxIcon::Stop);
      return false;
    }
    // Must come before hostPath is cleared, because memberName takes the member's name from it.
    if (s.kind == SourceKind::Zip) zip::DeleteFromArchive(*this, memberName(e));
    e.hostPath.clear();
  }
  // The entry is marked rather than erased, so the indices of the others, and a link to one of
  // them, stay valid.
  e.name = std::string(kDeletedName);
  s.contentsChanged = true;
  host_.repaint();
  return true;
}

void PreviewController::rename() {
  PreviewSlot& s = data();
  if (!hasSelection(s) || !(IsLibraryLike(s.kind) || IsIcoLike(s.kind)) || !guardEditLink(false)) return;
  IconEntry& e = s.entries[static_cast<size_t>(s.selected)];
  std::string name = e.name;
  if (!files_.chooseNewName(name) || name == e.name || name.empty()) return;
  bool icoLike = IsIcoLike(s.kind);
  if (icoLike) {
    name = LowerAscii(withIcoExtension(name));
    // Compared after the name is put in its final form: "TREE" typed for "tree.ico" gives the same
    // name, which must not be refused as an existing file.
    if (name != e.name && fs::exists(HostPath(s.displayDirectory + name))) {
      host_.message(text::kRenameExisting, text::kCaptionRename, BoxIcon::Warning);
      return;
    }
  } else {
    name = recordNameOf(name);
  }
  // Both branches need the image: a library record is written from it, and an ICO file falls back
  // to it when the rename on disk fails.
  if (!ensureIconLoaded(s.selected)) return;
  bool written;
  if (IsLibraryLike(s.kind)) {
    uint32_t at = e.offset;
    written = WriteIconImage(workspace_, *e.image, s.displayDirectory, s.displayFile, SourceKind::Library, name, &at);
  } else {
    // Read before hostPath is redirected; afterwards memberName would give the new name, and the
    // wrong member would be deleted from the archive.
    std::string member = memberName(e);
    std::string from = EntryHostPath(s, e), to = HostPath(s.displayDirectory + name);
    written = std::rename(from.c_str(), to.c_str()) == 0 ||
              WriteIconImage(workspace_, *e.image, s.displayDirectory, name, SourceKind::Ico, "", nullptr);
    if (written) {
      e.hostPath = to;
      if (s.kind == SourceKind::Zip) zip::DeleteFromArchive(*this, member);
    }
  }
  if (!written) {
    host_.message(text::kAccessDenied, text::kCaptionRename, BoxIcon::Stop);
    return;
  }
  e.name = name;
  s.contentsChanged = true;
  host_.repaint();
}

// Needs a valid selection, which its callers check. The image is loaded and written only after
// both the dialog and the replace question are accepted, so a cancel here writes no file.
std::optional<std::string> PreviewController::saveIconAsIco(std::string_view caption) {
  PreviewSlot& s = data();
  IconEntry& e = s.entries[static_cast<size_t>(s.selected)];
  FileDialogBlock block;
  block.path = saveFolder();
  block.name = withIcoExtension(e.name);
  block.caption = std::string(caption) + e.name;
  block.type = SourceKind::Ico;
  block.icoOnly = true;
  if (!files_.chooseToSave(block)) return std::nullopt;
  if (!AskReplaceFile(host_, block.path, block.name, text::kCaptionSaveAs)) return std::nullopt;
  if (!ensureIconLoaded(s.selected) ||
      !WriteIconImage(workspace_, *e.image, block.path, block.name, SourceKind::Ico, "", nullptr)) {
    return std::nullopt;
  }
  return block.path + block.name;
}

void PreviewController::copyTo(bool move) {
  PreviewSlot& s = data();
  if (!hasSelection(s) || (move && s.kind == SourceKind::Executable)) return;
  int index = s.selected;
  // The original goes only once the copy is written, and without the Delete command's question,
  // which deleteIcon does not ask.
  if (saveIconAsIco(text::kCopyMoveIcon) && move) deleteIcon(index);
}

void PreviewController::editSelected() {
  // The whole window counts here: an edit of any of its icons must be settled before the Edit
  // window is given another.
  if (!hasSelection(data()) || !guardEditLink(true)) return;
  editor_.editIcon(slot_);
}

void PreviewController::install() {
  PreviewSlot& s = data();
  if (!hasSelection(s)) return;
  const IconEntry& e = s.entries[static_cast<size_t>(s.selected)];
  if (e.deleted()) {
    host_.message(text::kInstallDeleted, text::kCaptionInstall, BoxIcon::Warning);
    return;
  }
  if (!ensureIconLoaded(s.selected)) return;
  std::string path;
  // Stays -1 for an ICO file. For an executable it becomes the position in the grid, so the fourth
  // icon is passed as 3. For the remaining kinds the icon is first saved as an ICO file of its
  // own, and that path is passed with -1.
  int index = -1;
  if (s.kind == SourceKind::Executable) {
    path = s.displayDirectory + s.displayFile;
    index = s.selected;
  } else if (s.kind == SourceKind::Ico) {
    path = s.displayDirectory + e.name;
  } else {
    if (host_.ask(text::kSaveBeforeInstall, text::kCaptionInstall, Buttons::OkCancel, Answer::Ok) != Answer::Ok) return;
    std::optional<std::string> saved = saveIconAsIco(text::kSaveIcon);
    if (!saved) return;
    path = *saved;
  }
  files_.install(*s.entries[static_cast<size_t>(s.selected)].image, path, index);
}

}  // namespace icon::preview
