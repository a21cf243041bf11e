#pragma once
// Between the image block on disk (header colour table and IconBits) and an
// IconImage in memory.
#include "iconeditor/model/icon_image.h"
#include "iconeditor/model/icon_workspace.h"

namespace icon {

// Builds the image from the workspace's colour table and bits. The bits are
// always taken as 32 x 32 at 4 bits plus the 1-bit mask: a header read from a
// file never changes how much is read from the 640-byte block.
void BitsToBitmaps(const IconWorkspace& workspace, IconImage& image);

// Resets the header and fills the bits from the image as a 4-bit read of a
// display bitmap does: the colour table becomes DibColorTable and each pixel
// the entry of its colour (the nearest one for colours outside the table).
void BitmapsToBits(IconWorkspace& workspace, const IconImage& image);

}  // namespace icon
