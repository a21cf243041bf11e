#pragma once
// The pixels of an outline gathered row by row before painting, so that a
// pixel two pieces of the outline share is painted once (R2_NOT inverts it
// once) and the brush can leave the outline's pixels alone.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

namespace gdi::raster {

// Half-open [x0, x1), inside the bitmap.
struct Span {
  int32_t x0, x1;
};

class SpanRows {
 public:
  // Starts empty, for rows [0, height) and columns [0, width).
  void reset(int32_t width, int32_t height);
  // Half-open; whatever lies outside the bitmap is dropped.
  void add(int64_t y, int64_t x0, int64_t x1);
  // Sorts and merges every row; call once after the last add.
  void finish();
  std::span<const Span> row(int32_t y) const;
  bool empty() const { return touched_.empty(); }
  // Rows that hold spans, unsorted.
  const std::vector<int32_t>& touchedRows() const { return touched_; }

 private:
  int32_t width_ = 0, height_ = 0;
  std::vector<std::vector<Span>> rows_;
  std::vector<int32_t> touched_;
};

// Sorts the spans and joins those that overlap or touch; returns how many
// are left, at the front. A shape's row mostly holds one or two: those are
// done inline.
size_t mergeManySpans(std::span<Span> spans);
inline size_t mergeSpans(std::span<Span> spans) {
  if (spans.size() < 2) return spans.size();
  if (spans.size() > 2) return mergeManySpans(spans);
  Span& a = spans[0];
  Span& b = spans[1];
  if (b.x0 < a.x0) std::swap(a, b);
  if (b.x0 > a.x1) return 2;
  a.x1 = std::max(a.x1, b.x1);
  return 1;
}

// Calls emit(Span) for the parts of `from` outside the sorted, disjoint
// `cut` spans, left to right.
template <class Emit>
void forEachOutside(Span from, std::span<const Span> cut, Emit&& emit) {
  int32_t x = from.x0;
  for (const Span& c : cut) {
    if (c.x1 <= x) continue;
    if (c.x0 >= from.x1) break;
    if (c.x0 > x) emit(Span{x, c.x0});
    x = std::max(x, c.x1);
    if (x >= from.x1) return;
  }
  if (x < from.x1) emit(Span{x, from.x1});
}

// Appends `from` minus the sorted, disjoint `cut` spans to `out`.
void subtractSpans(Span from, std::span<const Span> cut, std::vector<Span>& out);
// a minus b, both sorted and disjoint.
void subtractSpans(std::span<const Span> a, std::span<const Span> b, std::vector<Span>& out);

}  // namespace gdi::raster
