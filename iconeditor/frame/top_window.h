#pragma once
// What the Edit window and the Preview windows have in common: a top-level
// window with the menu bar of its kind, the "AccelM" keys, a background
// colour from the "&Bkgrnd" menu, its place kept in RAVELLE.INI, and the
// commands both kinds handle the same way (exit, colours, help, about, the
// "&Window" menu), which reach the other windows through the window set.
// Every other command goes to onCommand.
#include <QMainWindow>

#include <memory>
#include <span>
#include <string_view>

#include "iconeditor/frame/menu_bar.h"
#include "iconeditor/frame/menus.h"
#include "iconeditor/frame/settings.h"
#include "iconeditor/frame/window_set_host.h"
#include "iconeditor/frame/window_title.h"

namespace icon::frame {

class TopWindow : public QMainWindow {
 public:
  // slot: the Preview slot, or -1 for the Edit window. The place and the
  // background are read from the settings under `keys`, `defaults` for
  // what is missing. `windows` is the set the window belongs to.
  TopWindow(WindowKind kind, int slot, std::span<const MenuPopup> menu, const SettingKeys& keys,
            const WindowPlace& defaults, WindowSetHost& windows);
  ~TopWindow() override;

  WindowKind kind() const { return kind_; }
  int slot() const { return slot_; }

  // A command as the menus send it (SendMessage); `param` is the lParam.
  void command(int id, long param = 0);
  // The same, after the current event (PostMessage).
  void postCommand(int id, long param = 0);

  // The title for the file the window shows.
  void showTitle(std::string_view directory, std::string_view name);

  int backgroundIndex() const { return background_; }
  QColor backgroundColor() const;

  // Menu items by command number; null when the bar has none.
  QAction* menuItem(int id) const { return menu_->item(id); }
  void setMenuItemEnabled(int id, bool enabled);
  void setMenuItemChecked(int id, bool checked);
  TableMenuBar& menu() { return *menu_; }

  // WM_CLOSE: asked by the window manager's close button, by Exit and by
  // CloseAll's order. Closing the last window ends the program.
  void requestClose();
  // The window's end: help told to quit, the settings written, the window
  // set left; the widget is deleted once control returns to the event loop.
  void destroyWindow();
  bool destroying() const { return destroying_; }

  // The place as it would be written now.
  WindowPlace currentPlace() const;

  // The save or scratch question before the window goes; false on Cancel.
  virtual bool prepareClose() { return true; }

 protected:
  // Commands the frame does not handle.
  virtual void onCommand(int /*id*/, long /*param*/) {}
  // A menu of this window is about to open: set the items' states. The
  // "&Window" list and "&New Preview" are already up to date.
  virtual void onInitMenu() {}
  // The background colour changed; the default repaints the client.
  virtual void onBackgroundChanged();
  // Before anything else of a close (a Preview window's check of the Edit
  // window's link to it); false keeps the window.
  virtual bool mayClose() { return true; }
  // The window's own clean-up as it is destroyed.
  virtual void onDestroy() {}

  void closeEvent(QCloseEvent* event) override;

 private:
  void setBackground(int index);
  void rebuildWindowList();
  void runAccelerator(int id);

  WindowKind kind_;
  int slot_;
  WindowSetHost& windows_;
  SettingKeys keys_;
  WindowPlace read_;
  int background_;
  std::unique_ptr<TableMenuBar> menu_;
  bool destroying_ = false;
};

}  // namespace icon::frame
