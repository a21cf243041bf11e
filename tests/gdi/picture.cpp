/*
 * Turns bitmaps into text and back, so tests can compare whole pictures as strings. Both
 * directions share one legend: picture() looks up the symbol for each colour, fromPicture() the
 * colour for each symbol. Colours outside the legend become '?', which cannot be turned back.
 */
#include "tests/gdi/picture.h"

#include <sstream>
#include <vector>

namespace gdi::test {

namespace {

struct Entry {
  char symbol;
  ColorRef color;
};
constexpr Entry kLegend[] = {{'.', kWhite}, {'#', kBlack},  {'r', kRed},  {'g', kGreen},
                             {'b', kBlue},  {'y', kYellow}, {'c', kCyan}, {'m', kMagenta}};

}  // namespace

char symbolOf(ColorRef c) {
  for (const Entry& e : kLegend) {
    if (e.color == c) return e.symbol;
  }
  return '?';
}

std::string picture(const Bitmap& bitmap, int x, int y, int w, int h) {
  std::string out;
  for (int row = y; row < y + h; ++row) {
    for (int col = x; col < x + w; ++col) out += symbolOf(bitmap.pixel(col, row));
    out += '\n';
  }
  return out;
}

std::string picture(const Bitmap& bitmap) { return picture(bitmap, 0, 0, bitmap.width(), bitmap.height()); }

Bitmap fromPicture(const std::string& text) {
  std::vector<std::string> rows;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    if (!line.empty()) rows.push_back(line);
  }
  // The first non-empty row sets the width, so later rows must be at least as long, or rows[y][x]
  // reads past their end. A symbol outside the legend leaves its pixel as the constructor set it.
  Bitmap b(rows.empty() ? 0 : static_cast<int>(rows[0].size()), static_cast<int>(rows.size()));
  for (int y = 0; y < b.height(); ++y) {
    for (int x = 0; x < b.width(); ++x) {
      for (const Entry& e : kLegend) {
        if (e.symbol == rows[y][x]) b.setPixel(x, y, e.color);
      }
    }
  }
  return b;
}

int countOf(const Bitmap& bitmap, ColorRef c) {
  int n = 0;
  for (int y = 0; y < bitmap.height(); ++y) {
    for (int x = 0; x < bitmap.width(); ++x) n += bitmap.pixel(x, y) == c;
  }
  return n;
}

}  // namespace gdi::test
