#pragma once
// The Edit window's pictures, drawn by the program itself: the tool
// buttons raised ("b1BMP".."b11BMP") and pressed ("bdwn1BMP".."bdwn11BMP"),
// the palette strip ("colorBMP") and its selection mark ("haloBMP").
#include <string_view>

#include "gdi/bitmap.h"

namespace icon::edit {

// The picture of that name; an empty bitmap for an unknown name.
gdi::Bitmap LoadEditPicture(std::string_view name);

}  // namespace icon::edit
