#pragma once
// Small bitmaps as text, one character a pixel, so a test can show the
// picture it expects: '.' white, '#' black, 'r' red, 'g' green, 'b' blue,
// 'y' yellow, 'c' cyan, 'm' magenta, '?' anything else; rows end in '\n'.
#include <string>

#include "gdi/bitmap.h"

namespace gdi::test {

constexpr ColorRef kWhite = rgb(255, 255, 255);
constexpr ColorRef kBlack = rgb(0, 0, 0);
constexpr ColorRef kRed = rgb(255, 0, 0);
constexpr ColorRef kGreen = rgb(0, 255, 0);
constexpr ColorRef kBlue = rgb(0, 0, 255);
constexpr ColorRef kYellow = rgb(255, 255, 0);
constexpr ColorRef kCyan = rgb(0, 255, 255);
constexpr ColorRef kMagenta = rgb(255, 0, 255);

char symbolOf(ColorRef c);
std::string picture(const Bitmap& bitmap);
std::string picture(const Bitmap& bitmap, int x, int y, int w, int h);
// The bitmap drawn by a picture (the inverse of picture()).
Bitmap fromPicture(const std::string& text);

// How many pixels of the bitmap have the colour.
int countOf(const Bitmap& bitmap, ColorRef c);

}  // namespace gdi::test
