#include "iconeditor/model/palettes.h"

namespace icon {

using gdi::rgb;

const std::array<gdi::ColorRef, 16> DrawPalette = {
    rgb(255, 255, 255), rgb(0, 0, 255), rgb(0, 255, 0),   rgb(0, 255, 255),
    rgb(255, 0, 0),     rgb(255, 0, 255), rgb(255, 255, 0), rgb(192, 192, 192),
    rgb(0, 0, 0),       rgb(0, 0, 128), rgb(0, 128, 0),   rgb(0, 128, 128),
    rgb(128, 0, 0),     rgb(128, 0, 128), rgb(128, 128, 0), rgb(128, 128, 128),
};

const ColorTable DefaultColorTable = {
    quadOf(rgb(0, 0, 0)),       quadOf(rgb(128, 0, 0)),   quadOf(rgb(0, 128, 0)),   quadOf(rgb(128, 128, 0)),
    quadOf(rgb(0, 0, 128)),     quadOf(rgb(128, 0, 128)), quadOf(rgb(0, 128, 128)), quadOf(rgb(128, 128, 128)),
    quadOf(rgb(192, 192, 192)), quadOf(rgb(255, 0, 0)),   quadOf(rgb(0, 255, 0)),   quadOf(rgb(255, 255, 0)),
    quadOf(rgb(0, 0, 255)),     quadOf(rgb(255, 0, 255)), quadOf(rgb(0, 255, 255)), quadOf(rgb(255, 255, 255)),
};

const ColorTable DibColorTable = {
    quadOf(rgb(0, 0, 0)),       quadOf(rgb(128, 0, 0)),   quadOf(rgb(0, 128, 0)),   quadOf(rgb(128, 128, 0)),
    quadOf(rgb(0, 0, 128)),     quadOf(rgb(128, 0, 128)), quadOf(rgb(0, 128, 128)), quadOf(rgb(192, 192, 192)),
    quadOf(rgb(128, 128, 128)), quadOf(rgb(255, 0, 0)),   quadOf(rgb(0, 255, 0)),   quadOf(rgb(255, 255, 0)),
    quadOf(rgb(0, 0, 255)),     quadOf(rgb(255, 0, 255)), quadOf(rgb(0, 255, 255)), quadOf(rgb(255, 255, 255)),
};

}  // namespace icon
