#pragma once
// Where a Preview window's icons go: the cells measured from the small font,
// how many fit, which part of the list is shown, what a click or a key
// reaches. Plain arithmetic, no Qt.
namespace icon::preview {

struct CellMetrics {
  int cellWidth = 1;   // 14 average characters
  int rowHeight = 1;   // two lines and the icon
  int iconLeft = 0;    // the icon's left edge in its cell
  int iconTop = 0;     // half a line below the row's top
  int nameTop = 0;     // the name's top, below the icon
  int nameCentre = 0;  // the name is centred here
};

CellMetrics MeasureCell(int averageCharWidth, int charHeight, int externalLeading);

struct Grid {
  CellMetrics cell;
  int columns = 1, rows = 1;  // cells that fit across and down, at least 1
  int count = 0;              // icons shown
  int top = 0;                // first icon shown, a multiple of columns
};

// Columns and rows for a client area of this size.
void FitGrid(Grid& grid, int clientWidth, int clientHeight);

// The highest first icon: (count / columns - rows + 1) x columns while the
// icons exceed one screen, else 0.
int MaxTop(const Grid& grid);
bool Scrolls(const Grid& grid);

enum class Scroll { LineUp, LineDown, PageUp, PageDown, Thumb, Top, Bottom };

// The first icon after a scroll request, clamped to 0..MaxTop.
int ScrolledTop(const Grid& grid, Scroll request, int thumbPosition = 0);

// The icon under a client point, or -1. The partly shown row below the last
// whole one counts.
int IconAt(const Grid& grid, int x, int y);

struct CellBox {
  int x = 0, y = 0, width = 0, height = 0;
};
// The cell of an icon in client coordinates (above the client area when the
// icon is scrolled off the top).
CellBox CellOf(const Grid& grid, int index);

// The icons painted: from top while index < count and index < top +
// (rows + 1) x columns.
int LastPainted(const Grid& grid);
bool InVisibleRows(const Grid& grid, int index);

enum class Arrow { Left, Right, Up, Down };
// The selection after an arrow key; the same when the move leaves the list.
int MovedSelection(const Grid& grid, int selected, Arrow arrow);

}  // namespace icon::preview
