/*
 * Joins the editor canvas, the file operations and the menus into one window. Commands arrive in
 * onCommand, which hands them to files_ or to the canvas's editor and then refreshes the Undo
 * item. files_ calls back through the private EditFileHost overrides for the file dialogs, the
 * title, installing and the wait cursor. Preview windows are reached only through previews_, which
 * supplies the slot table for loading an icon and passes on refreshes.
 */
#include "iconeditor/edit/edit_window.h"

#include <QApplication>
#include <QEvent>

#include "iconeditor/edit/edit_dialogs.h"
#include "iconeditor/frame/app_icons.h"
#include "iconeditor/install/install_entry.h"
#include "iconeditor/model/commands.h"

namespace icon {

using namespace frame;

// Members are built in the order the header declares them: files_ takes the canvas's editor and
// workspace_, so both must stay declared before it. The window owns the canvas once it is the
// central widget. The untitled icon comes last, after the canvas callbacks and the background are
// in place.
EditWindow::EditWindow(const WindowPlace& defaults, WindowSetHost& windows, edit::PreviewSide& previews)
    : TopWindow(WindowKind::Edit, -1, MenuE(), SettingKeys::edit(), defaults, windows),
      previews_(previews),
      ui_(this),
      workspace_(ui_),
      canvas_(new edit::EditCanvas),
      files_(canvas_->editor(), workspace_, *this) {
  setWindowIcon(EditWindowIcon());
  setCentralWidget(canvas_);
  canvas_->setFocus();
  canvas_->saveQuestion = [this] { return files_.askSaveChanges(); };
  canvas_->untitledMaker = [this] { files_.makeUntitled(); };
  canvas_->onCommand = [this](int id) { command(id); };
  canvas_->onStateChanged = [this] { showUndoState(); };
  canvas_->editor().setBackgroundIndex(backgroundIndex());
  files_.makeUntitled();
}

EditWindow::~EditWindow() = default;

bool EditWindow::openStartupIcon(const std::string& directory, const std::string& name, IconFile& file) {
  const bool read = files_.openFile(directory, name, file);
  showUndoState();
  return read;
}

void EditWindow::onCommand(int id, long param) {
  edit::EditController& editor = canvas_->editor();
  switch (id) {
    case CmdNew: files_.newIcon(); break;
    case CmdOpen: files_.open(); break;
    case CmdSave: files_.save(); break;
    case CmdSaveAs: files_.saveAs(); break;
    case CmdRevert: editor.revert(); break;
    case CmdCapture:
    case CmdLastTool: editor.startCapture(); break;
    case CmdInstall: files_.install(); break;
    // Undo belongs to the window that has the keyboard.
    case CmdUndo:
      if (isActiveWindow()) editor.runEditCommand(id);
      break;
    case CmdHorizFlip:
    case CmdVertFlip:
    case CmdClear: editor.runEditCommand(id); break;
    case CmdLoadFromPreview: files_.loadFromPreview(previews_.slotTable(), static_cast<int>(param)); break;
    default:
      // CmdLastTool starts a capture in its own case above, hence the strict upper bound; an id
      // outside the range changes nothing.
      if (id >= CmdFirstTool && id < CmdLastTool) editor.selectTool(id);
      break;
  }
  showUndoState();
}

void EditWindow::loadFromPreview(int slot) { command(CmdLoadFromPreview, slot); }

void EditWindow::onInitMenu() {
  setMenuItemEnabled(CmdInstall, files_.installAllowed());
  setMenuItemEnabled(CmdSave, files_.saveAllowed());
  setMenuItemEnabled(CmdRevert, files_.saveAllowed());
  showUndoState();
}

void EditWindow::showUndoState() { setMenuItemEnabled(CmdUndo, canvas_->editor().document().undoEnabled()); }

void EditWindow::onBackgroundChanged() { canvas_->editor().setBackgroundIndex(backgroundIndex()); }

std::optional<edit::ChosenFile> EditWindow::chooseIconToOpen(std::string_view directory) {
  return edit::ChooseIconToOpen(this, directory);
}

std::optional<edit::ChosenFile> EditWindow::chooseIconToSave(std::string_view directory, std::string_view name) {
  return edit::ChooseIconToSave(this, directory, name);
}

void EditWindow::setTitle(std::string_view directory, std::string_view name) { showTitle(directory, name); }

void EditWindow::refreshPreview(int slot) { previews_.refresh(slot); }

void EditWindow::install(const std::string& path, int recordIndex) {
  StartInstall(this, workingImage(), path, recordIndex);
}

void EditWindow::setBusy(bool busy) {
  // Qt stacks override cursors, so each call with true needs one with false, or the wait cursor
  // stays.
  if (busy) QApplication::setOverrideCursor(Qt::WaitCursor);
  else QApplication::restoreOverrideCursor();
}

}  // namespace icon
