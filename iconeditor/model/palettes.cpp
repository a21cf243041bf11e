/*
 * Defines the three fixed 16-colour tables. The drawing palette holds colour values, while the
 * other two hold disk-order entries made by QuadOf. Their orders differ, so an index into one must
 * not be used in another.
 */
#include "iconeditor/model/palettes.h"

namespace icon {

using gdi::rgb;

// Entry i + 8 is the darker partner of entry i: 1 is full red-free blue or its kin, 9 the same at
// 128, and 7 and 15 are the two greys.
const std::array<gdi::ColorRef, 16> DrawPalette = {
    rgb(255, 255, 255), rgb(0, 0, 255), rgb(0, 255, 0),   rgb(0, 255, 255),
    rgb(255, 0, 0),     rgb(255, 0, 255), rgb(255, 255, 0), rgb(192, 192, 192),
    rgb(0, 0, 0),       rgb(0, 0, 128), rgb(0, 128, 0),   rgb(0, 128, 128),
    rgb(128, 0, 0),     rgb(128, 0, 128), rgb(128, 128, 0), rgb(128, 128, 128),
};

const ColorTable DefaultColorTable = {
    QuadOf(rgb(0, 0, 0)),       QuadOf(rgb(128, 0, 0)),   QuadOf(rgb(0, 128, 0)),   QuadOf(rgb(128, 128, 0)),
    QuadOf(rgb(0, 0, 128)),     QuadOf(rgb(128, 0, 128)), QuadOf(rgb(0, 128, 128)), QuadOf(rgb(128, 128, 128)),
    QuadOf(rgb(192, 192, 192)), QuadOf(rgb(255, 0, 0)),   QuadOf(rgb(0, 255, 0)),   QuadOf(rgb(255, 255, 0)),
    QuadOf(rgb(0, 0, 255)),     QuadOf(rgb(255, 0, 255)), QuadOf(rgb(0, 255, 255)), QuadOf(rgb(255, 255, 255)),
};

// Differs from DefaultColorTable only in entries 7 and 8, which is the difference GreyOrderFlagOf
// detects.
const ColorTable DibColorTable = {
    QuadOf(rgb(0, 0, 0)),       QuadOf(rgb(128, 0, 0)),   QuadOf(rgb(0, 128, 0)),   QuadOf(rgb(128, 128, 0)),
    QuadOf(rgb(0, 0, 128)),     QuadOf(rgb(128, 0, 128)), QuadOf(rgb(0, 128, 128)), QuadOf(rgb(192, 192, 192)),
    QuadOf(rgb(128, 128, 128)), QuadOf(rgb(255, 0, 0)),   QuadOf(rgb(0, 255, 0)),   QuadOf(rgb(255, 255, 0)),
    QuadOf(rgb(0, 0, 255)),     QuadOf(rgb(255, 0, 255)), QuadOf(rgb(0, 255, 255)), QuadOf(rgb(255, 255, 255)),
};

}  // namespace icon
