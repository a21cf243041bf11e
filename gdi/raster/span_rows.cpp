#include "gdi/raster/span_rows.h"

#include <algorithm>

namespace gdi::raster {

void SpanRows::reset(int32_t width, int32_t height) {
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
  if (row.empty()) touched_.push_back(static_cast<int32_t>(y));
  row.push_back({static_cast<int32_t>(x0), static_cast<int32_t>(x1)});
}

void SpanRows::finish() {
  for (int32_t y : touched_) {
    std::vector<Span>& row = rows_[y];
    if (row.size() < 2) continue;
    std::sort(row.begin(), row.end(), [](Span a, Span b) { return a.x0 < b.x0; });
    size_t out = 0;
    for (size_t i = 1; i < row.size(); ++i) {
      if (row[i].x0 <= row[out].x1) {
        row[out].x1 = std::max(row[out].x1, row[i].x1);
      } else {
        row[++out] = row[i];
      }
    }
    row.resize(out + 1);
  }
}

std::span<const Span> SpanRows::row(int32_t y) const {
  if (y < 0 || y >= height_ || y >= static_cast<int32_t>(rows_.size())) return {};
  return rows_[y];
}

void subtractSpans(Span from, std::span<const Span> cut, std::vector<Span>& out) {
  int32_t x = from.x0;
  for (const Span& c : cut) {
    if (c.x1 <= x) continue;
    if (c.x0 >= from.x1) break;
    if (c.x0 > x) out.push_back({x, c.x0});
    x = std::max(x, c.x1);
    if (x >= from.x1) return;
  }
  if (x < from.x1) out.push_back({x, from.x1});
}

void subtractSpans(std::span<const Span> a, std::span<const Span> b, std::vector<Span>& out) {
  for (const Span& s : a) subtractSpans(s, b, out);
}

}  // namespace gdi::raster
