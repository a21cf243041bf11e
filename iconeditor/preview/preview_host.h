#pragma once
// What a Preview window's logic asks of the window it runs in, and of the
// Edit window it does not know. No toolkit: the window answers with boxes,
// dialogs and timers; tests answer from a script.
#include <optional>
#include <string>
#include <string_view>

#include "iconeditor/dialogs/file_dialog_block.h"
#include "iconeditor/model/icon_image.h"
#include "iconeditor/model/ui.h"
#include "iconeditor/zip/archive_jobs.h"

namespace icon::preview {

// The window itself: boxes and the status line (Ui), and what it shows.
class PreviewHost : public Ui {
 public:
  // The refusal of a click or a drop: a beep.
  virtual void beep() = 0;
  // The grid and its scroll bar show the slot again: at once, or with the
  // next paint.
  virtual void repaint(bool now = false) = 0;
  virtual void setTitle(std::string_view directory, std::string_view name) = 0;
  virtual void setBusy(bool busy) = 0;
  // A timer that calls zip::PollArchiver(controller, job) every
  // zip::kPollPeriodMs, and a command run after the current event.
  virtual void startPollTimer(const zip::PollJob& job) = 0;
  virtual void stopPollTimer(const zip::PollJob& job) = 0;
  virtual void queueCommand(int id, long param) = 0;
};

// The window's dialogs and what lies beyond them.
class PreviewFileHost {
 public:
  virtual ~PreviewFileHost() = default;
  // The Open and Save As dialogs on `block`; false on Cancel.
  virtual bool chooseToOpen(FileDialogBlock& block) = 0;
  virtual bool chooseToSave(FileDialogBlock& block) = 0;
  // The Rename dialog on an entry's name; false on Cancel.
  virtual bool chooseNewName(std::string& name) = 0;
  // The check before an archive other than the window's own is written:
  // none on Cancel or when it cannot be written, else whether to add to it.
  virtual std::optional<bool> checkArchiveTarget(std::string_view path) = 0;
  // Installs the icon into a launcher: its ICO file with index -1, or the
  // executable holding it and its index there.
  virtual void install(const IconImage& image, const std::string& path, int index) = 0;
};

// The icon the Edit window took from a Preview window.
struct LinkedIcon {
  int slot = 0;
  int index = 0;
};

// What a Preview window asks of the Edit window, which may not be open.
class EditorLink {
 public:
  virtual ~EditorLink() = default;
  // The Preview icon the Edit window holds and would save back; none when
  // it holds none or is not open.
  virtual std::optional<LinkedIcon> linkedIcon() const = 0;
  // The Edit window's save question; false when the user keeps the edit.
  virtual bool askSaveChanges() = 0;
  // The edited icon no longer belongs to a Preview window.
  virtual void makeUntitled() = 0;
  // Opens the Edit window when there is none, gives it the selected icon of
  // `slot` and brings it to the front.
  virtual void editIcon(int slot) = 0;
};

}  // namespace icon::preview
