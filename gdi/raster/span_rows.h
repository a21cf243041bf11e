#pragma once
// The pixels of an outline gathered row by row before painting, so that a
// pixel two pieces of the outline share is painted once (R2_NOT inverts it
// once) and the brush can leave the outline's pixels alone.
#include <cstdint>
#include <span>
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

// Appends `from` minus the sorted, disjoint `cut` spans to `out`.
void subtractSpans(Span from, std::span<const Span> cut, std::vector<Span>& out);
// a minus b, both sorted and disjoint.
void subtractSpans(std::span<const Span> a, std::span<const Span> b, std::vector<Span>& out);

}  // namespace gdi::raster
