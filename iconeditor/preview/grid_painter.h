#pragma once
// Painting a Preview window's client area: the background, each shown icon
// at true size (mask ANDed onto the background, colour XORed over it, as
// the icon is meant to be shown), its name below in the small font, and the
// selection's outline, inverted.
#include <QColor>
#include <QFont>
#include <QImage>

#include <functional>

#include "iconeditor/model/preview_slot.h"
#include "iconeditor/preview/grid_geometry.h"

namespace icon::preview {

struct GridPicture {
  const PreviewSlot& slot;
  const Grid& grid;
  QColor background;
  const QFont& font;
  // Loads an entry's image; a failure ends the painting there.
  std::function<bool(int index)> load;
};

void PaintGrid(QImage& target, const GridPicture& picture);

// Draws one icon at (x, y) of the target.
void BlitIcon(QImage& target, const IconImage& image, int x, int y);

// White names on dark backgrounds (red, green and blue all at most 128).
bool WantsWhiteText(const QColor& background);

}  // namespace icon::preview
