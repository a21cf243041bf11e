#pragma once
// A Preview window: the icons of one file, library, archive or directory,
// kept in its slot of the window set.
#include "iconeditor/frame/top_window.h"
#include "iconeditor/model/preview_slot.h"

namespace icon {

class PreviewWindow : public frame::TopWindow {
 public:
  // In slot `slot`, at its kept place; `defaults` where the settings have none.
  PreviewWindow(int slot, const frame::WindowPlace& defaults);

  PreviewSlot& data();

 protected:
  void onCommand(int id, long param) override;

 private:
  void newScratch();
};

}  // namespace icon
