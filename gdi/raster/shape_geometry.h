#pragma once
// What a closed shape or arc covers: its box, the ends of its arc, the
// straight lines that close a chord or pie, and the brush's part row by row.
#include <cstdint>

#include "gdi/raster/round_box.h"
#include "gdi/raster/sector.h"

namespace gdi::raster {

enum class ShapeKind { Rectangle, RoundRect, Ellipse, Arc, Chord, Pie };

struct ShapeParams {
  ShapeKind kind = ShapeKind::Rectangle;
  int64_t left = 0, top = 0, right = 0, bottom = 0;  // right > left, bottom > top
  int64_t cornerW = 0, cornerH = 0;                  // RoundRect
  int64_t startX = 0, startY = 0, endX = 0, endY = 0;  // radial points of Arc, Chord and Pie
};

inline bool isCurved(ShapeKind k) { return k == ShapeKind::Arc || k == ShapeKind::Chord || k == ShapeKind::Pie; }

// The corner ellipse of a shape on a box of the given size: a rounded
// rectangle's own, as large as the box for ellipses and arcs, none for a
// rectangle.
struct Corners {
  int64_t w, h;
};
Corners cornersOf(const ShapeParams& s, int64_t boxW, int64_t boxH);

struct Pixel {
  int64_t x = 0, y = 0;
};

// One box's geometry: the pixels it covers and its arc's ends.
struct BoxGeometry {
  int64_t left, top, right, bottom;
  RoundBox cover;
  Vec centre;      // doubled
  Vec start, end;  // radial directions, doubled
  Pixel startPixel, endPixel, centrePixel;

  BoxGeometry(const ShapeParams& s, int64_t l, int64_t t, int64_t r, int64_t b);
  Sector sector() const { return Sector(centre, start, end); }
  // Where the ray from the centre along d meets the path through the
  // outermost pixels.
  Pixel arcEnd(Vec d) const;
};

// The straight parts of a chord or pie outline, after the arc, as a path of
// points; returns how many (none for other shapes).
int closingLines(const ShapeParams& s, const BoxGeometry& g, Pixel (&points)[3]);

// The brush's part of a shape row by row: the pixels its box covers, on the
// arc's side of a chord's line, inside a pie's sector.
class InteriorRows {
 public:
  // On a bitmap `width` pixels wide.
  InteriorRows(const ShapeParams& s, const BoxGeometry& region, int64_t width);
  // A pie's sector (the whole plane for other shapes). Its runs on a row go
  // to row(); a pie's outline on the same box can step it for both.
  Sector& sector() { return sector_; }
  // The runs of row y on the bitmap, left to right, given the sector's runs
  // there; returns how many (<= 2). The box's row is looked up only when the
  // cuts leave some of its columns. Rows are cheapest asked for in turn.
  int row(int64_t y, const ColumnRange* sectorRuns, int sectorCount, RoundBoxRows& box, ColumnRange out[2]);
  // Narrows [first, last] to rows that can hold some of the interior.
  void limitRows(int64_t& first, int64_t& last) const {
    sector_.limitRows(columns_, first, last);
    side_.limitRows(columns_, first, last);
  }

 private:
  ColumnRange columns_, visible_;  // the box's, and those of them on the bitmap
  Sector sector_;
  bool chord_ = false;
  HalfPlaneRows side_;
};

}  // namespace gdi::raster
