/*
 * Collects spans per row, clipped to the bitmap, and reduces each row to sorted, disjoint spans.
 * The order is reset, add, finish, then row; the subtract functions rely on that sorted form in
 * what they cut away.
 */
#include "gdi/raster/span_rows.h"

#include <algorithm>

namespace gdi::raster {

void SpanRows::reset(int32_t width, int32_t height) {
  // Clears just the rows in use, and keeps their storage for the next shape.
  for (int32_t y : touched_) rows_[y].clear();
  touched_.clear();
  width_ = width;
  height_ = height;
  if (static_cast<int32_t>(rows_.size()) < height) rows_.resize(height);
}

void SpanRows::add(int64_t y, int64_t x0, int64_t x1) {
  if (y < 0 || y >= height_) return;
  x0 = std::max<int64_t>(x0, 0);
  x1 = std::min<int64_t>(x1, width_);
  if (x0 >= x1) return;
  std::vector<Span>& row = rows_[y];
  // Checked before the push, so a row is listed once however many spans it gets.
  if (row.empty()) touched_.push_back(static_cast<int32_t>(y));
  row.push_back({static_cast<int32_t>(x0), static_cast<int32_t>(x1)});
}

void SpanRows::finish() {
  for (int32_t y : touched_) {
    std::vector<Span>& row = rows_[y];
    row.resize(mergeSpans(row));
  }
}

size_t mergeManySpans(std::span<Span> spans) {
  if (spans.size() < 2) return spans.size();
  auto before = [](Span a, Span b) { return a.x0 < b.x0; };
  if (spans.size() <= 8) {
    // A row of a shape holds a handful: sorted in place without std::sort's set-up.
    for (size_t i = 1; i < spans.size(); ++i) {
      const Span s = spans[i];
      size_t j = i;
      for (; j > 0 && before(s, spans[j - 1]); --j) spans[j] = spans[j - 1];
      spans[j] = s;
    }
  } else {
    std::sort(spans.begin(), spans.end(), before);
  }
  size_t out = 0;
  for (size_t i = 1; i < spans.size(); ++i) {
    // Touching counts as overlapping: [0, 3) and [3, 5) become [0, 5). The max below keeps the
    // longer end when a span lies inside another, as [2, 4) in [0, 9).
    if (spans[i].x0 <= spans[out].x1) {
      spans[out].x1 = std::max(spans[out].x1, spans[i].x1);
    } else {
      spans[++out] = spans[i];
    }
  }
  return out + 1;
}

std::span<const Span> SpanRows::row(int32_t y) const {
  if (y < 0 || y >= height_ || y >= static_cast<int32_t>(rows_.size())) return {};
  return rows_[y];
}

void subtractSpans(Span from, std::span<const Span> cut, std::vector<Span>& out) {
  forEachOutside(from, cut, [&](Span s) { out.push_back(s); });
}

void subtractSpans(std::span<const Span> a, std::span<const Span> b, std::vector<Span>& out) {
  // The output must be a different vector from either input, as it can grow during the loop.
  for (const Span& s : a) subtractSpans(s, b, out);
}

}  // namespace gdi::raster
