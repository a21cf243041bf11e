#pragma once
// The Edit window's three images and its change state. Every change to the
// working image starts at beginChange(), the one place that takes the undo
// snapshot; there is one level of undo.
#include "iconeditor/model/icon_image.h"

namespace icon::edit {

class EditDocument {
 public:
  const IconImage& work() const { return work_; }
  const IconImage& stored() const { return stored_; }
  const IconImage& undoImage() const { return undo_; }

  // Snapshots the working image (enabling Undo) and hands it out for a change.
  IconImage& beginChange();
  // The working image for a change that continues one already begun, such
  // as the rest of a pen stroke.
  IconImage& continueChange() { return work_; }

  bool dirty() const { return dirtyFlag_; }
  void setDirty(bool dirty) { dirtyFlag_ = dirty; }
  bool undoEnabled() const { return undoEnabled_; }
  void disableUndo() { undoEnabled_ = false; }

  // The working image back from the snapshot; Undo grays until the next change.
  void undo();
  // The working image back from the stored copy.
  void revert();
  // After a write: snapshot, then the stored copy becomes the working image.
  void commit();
  // A fresh image from a file or a Preview window: both copies, unchanged.
  void load(const IconImage& image);
  // The stored copy only, as a writer leaves it.
  void setStored(const IconImage& image) { stored_ = image; }

  // Whole-image changes; each begins a change and marks the image changed.
  void clear();
  void flipHorizontal();
  void flipVertical();

 private:
  IconImage work_, stored_, undo_;
  bool dirtyFlag_ = false;
  bool undoEnabled_ = false;
};

}  // namespace icon::edit
