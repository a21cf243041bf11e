/*
 * Turns font measurements into cell sizes, cell sizes into a grid of columns and rows, and that
 * grid into scroll positions and hit tests. The lower bounds of 1 on cell width and columns keep
 * later divisions from hitting zero. Apart from FitGrid, the functions leave the grid unchanged
 * and return a result for the caller to store.
 */
#include "iconeditor/preview/grid_geometry.h"

#include <algorithm>

namespace icon::preview {

CellMetrics MeasureCell(int averageCharWidth, int charHeight, int externalLeading) {
  CellMetrics m;
  int line = charHeight + externalLeading;
  m.cellWidth = std::max(1, 14 * averageCharWidth);
  m.iconLeft = m.cellWidth / 2 - 16;
  m.rowHeight = 2 * line + 32;
  m.iconTop = line / 2;
  m.nameTop = m.iconTop + 32 + charHeight / 4;
  m.nameCentre = m.iconLeft + 16;
  return m;
}

void FitGrid(Grid& grid, int clientWidth, int clientHeight) {
  grid.columns = std::max(1, clientWidth / grid.cell.cellWidth);
  grid.rows = std::max(1, clientHeight / grid.cell.rowHeight);
}

bool Scrolls(const Grid& grid) { return grid.rows * grid.columns < grid.count; }

int MaxTop(const Grid& grid) {
  if (!Scrolls(grid)) return 0;
  // With 10 icons in 4 columns and 2 rows this gives (2 - 2 + 1) x 4 = 4, which brings icons 8 and
  // 9 into the second row.
  return std::max(0, (grid.count / grid.columns - grid.rows + 1) * grid.columns);
}

int ScrolledTop(const Grid& grid, Scroll request, int thumbPosition) {
  int top = grid.top;
  int row = grid.columns, page = grid.rows * grid.columns;
  switch (request) {
    case Scroll::LineUp: top -= row; break;
    case Scroll::LineDown: top += row; break;
    case Scroll::PageUp: top -= page; break;
    case Scroll::PageDown: top += page; break;
    case Scroll::Thumb: top = thumbPosition / grid.columns * grid.columns; break;
    case Scroll::Top: top = 0; break;
    case Scroll::Bottom: top = grid.count; break;
  }
  return std::clamp(top, 0, MaxTop(grid));
}

int IconAt(const Grid& grid, int x, int y) {
  if (x < 0 || y < 0) return -1;
  int row = y / grid.cell.rowHeight, column = x / grid.cell.cellWidth;
  int index = row * grid.columns + column + grid.top;
  // The column test keeps the strip right of the last column from hitting the next row's icons.
  return index < grid.count && column < grid.columns && row <= grid.rows ? index : -1;
}

CellBox CellOf(const Grid& grid, int index) {
  int offset = index - grid.top;
  // Negative offsets round away from zero: in 4 columns, offset -1 gives row -1 and column 3.
  int row = offset >= 0 ? offset / grid.columns : -((-offset + grid.columns - 1) / grid.columns);
  int column = offset - row * grid.columns;
  return {column * grid.cell.cellWidth, row * grid.cell.rowHeight, grid.cell.cellWidth, grid.cell.rowHeight};
}

int LastPainted(const Grid& grid) { return std::min(grid.count, grid.top + (grid.rows + 1) * grid.columns) - 1; }

bool InVisibleRows(const Grid& grid, int index) {
  return index >= grid.top && index < grid.top + grid.rows * grid.columns;
}

int MovedSelection(const Grid& grid, int selected, Arrow arrow) {
  int step = arrow == Arrow::Left ? -1 : arrow == Arrow::Right ? 1 : arrow == Arrow::Up ? -grid.columns : grid.columns;
  // Down from 7 of 10 icons in 4 columns would reach 11, so the selection stays.
  int to = selected + step;
  return to < 0 || to >= grid.count ? selected : to;
}

}  // namespace icon::preview
