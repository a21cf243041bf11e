#pragma once
// The four Preview slots and the budget of icon images loaded in them. The
// original gave images back when Windows ran short of GDI heap; here a cap on
// the number of loaded images does that job, with the same choice of victim.
#include <array>
#include <cstddef>

#include "iconeditor/model/preview_slot.h"

namespace icon {

inline constexpr int kSlotCount = 4;

struct SlotTable {
  std::array<PreviewSlot, kSlotCount> slots;
  size_t loadedImageCap = 1024;  // at about 8 KB an image

  PreviewSlot& operator[](int i) { return slots[static_cast<size_t>(i)]; }
  size_t loadedImages() const;
};

// A slot without a window holds no entries. When the slots hold `loadedImageCap` images or more, one loaded entry
// gives its image back: in the other slots first, in slot order, the
// first loaded entry above the slot's visible area (index < top), else its
// last loaded entry; then the own slot the same way. Deleted entries are
// never chosen: they cannot be read again.
void ReserveResources(SlotTable& table, int ownSlot);

}  // namespace icon
