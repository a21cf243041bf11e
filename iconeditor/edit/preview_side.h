#pragma once
// What the Edit window asks of the Preview windows, which it does not know:
// the slots it takes icons from, and a refresh of the one it wrote into.
#include "iconeditor/model/slot_table.h"

namespace icon::edit {

class PreviewSide {
 public:
  virtual ~PreviewSide() = default;
  virtual SlotTable& slotTable() = 0;
  // The Preview window of `slot`, when open, reads its file again and is
  // marked changed.
  virtual void refresh(int slot) = 0;
};

}  // namespace icon::edit
