#pragma once
// Drawing on an icon's two planes. Shapes go through the raster engine, so
// they are pixel for pixel the shapes GDI draws; pens, fills and replace work
// on the pixel pairs directly.
#include <functional>

#include "gdi/device_context.h"
#include "iconeditor/model/icon_image.h"

namespace icon::edit {

// What a drawing colour index puts into each plane.
gdi::ColorRef ColorPlaneValue(int drawIndex);
gdi::ColorRef MaskPlaneValue(int drawIndex);

// The planes as bitmaps, for blitting.
gdi::Bitmap ColorPlaneOf(const IconImage& image);
gdi::Bitmap MaskPlaneOf(const IconImage& image);

// Runs `draw` on the colour plane with a one-pixel pen of the colour (and a
// solid brush of it when `filled`, else none), then on the mask plane the
// same way with the mask colour.
void DrawOnPlanes(IconImage& image, int drawIndex, bool filled, const std::function<void(gdi::DeviceContext&)>& draw);

// The square of side 2 x radius + 1 around (px, py), clipped to the image.
void PaintSquare(IconImage& image, int px, int py, int radius, int drawIndex);

// The 4-connected region of pixels whose pair equals the one at (x, y), or
// (replaceAll) every such pixel, takes the new colour. False, with nothing
// changed, when the pair under the point already is the new one.
bool FillRegion(IconImage& image, int x, int y, int drawIndex, bool replaceAll);

}  // namespace icon::edit
