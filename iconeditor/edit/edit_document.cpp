/*
 * Keeps a working image, the stored copy it can return to, and a single undo snapshot. Changes
 * copy the working image into the snapshot first and then overwrite it, while the dirty flag is
 * set separately by each operation.
 */
#include "iconeditor/edit/edit_document.h"

#include <utility>

namespace icon::edit {

IconImage& EditDocument::beginChange() {
  undo_ = work_;
  undoEnabled_ = true;
  return work_;
}

void EditDocument::undo() {
  undoEnabled_ = false;
  dirtyFlag_ = true;
  // The snapshot itself stays as it was; only the flag stops a second undo.
  work_ = undo_;
}

void EditDocument::revert() {
  beginChange();
  work_ = stored_;
  dirtyFlag_ = false;
}

// Leaves the dirty flag alone, so callers clear it after a successful write.
void EditDocument::commit() {
  beginChange();
  stored_ = work_;
}

void EditDocument::load(const IconImage& image) {
  work_ = image;
  stored_ = image;
  undoEnabled_ = false;
  dirtyFlag_ = false;
}

void EditDocument::clear() {
  beginChange() = IconImage();
  dirtyFlag_ = true;
}

namespace {
// Mirrors both planes together, so every pixel keeps its kind.
void swapPixels(IconImage& image, int x1, int y1, int x2, int y2) {
  const gdi::ColorRef c = image.color(x1, y1);
  const bool white = image.mask(x1, y1) != 0;
  image.setColor(x1, y1, image.color(x2, y2));
  image.setMaskWhite(x1, y1, image.mask(x2, y2) != 0);
  image.setColor(x2, y2, c);
  image.setMaskWhite(x2, y2, white);
}
}  // namespace

void EditDocument::flipHorizontal() {
  IconImage& image = beginChange();
  for (int y = 0; y < kIconSize; ++y) {
    // Stops at the middle: with 32 columns, 0 swaps with 31 and 15 with 16. Going on would swap
    // them back.
    for (int x = 0; x < kIconSize / 2; ++x) swapPixels(image, x, y, kIconSize - 1 - x, y);
  }
  dirtyFlag_ = true;
}

void EditDocument::flipVertical() {
  IconImage& image = beginChange();
  for (int y = 0; y < kIconSize / 2; ++y) {
    for (int x = 0; x < kIconSize; ++x) swapPixels(image, x, y, x, kIconSize - 1 - y);
  }
  dirtyFlag_ = true;
}

}  // namespace icon::edit
