// Any bytes through the BMP reader, then the decoded picture through
// StretchDIBits: nothing may read out of bounds, hang or crash.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "gdi/bmp.h"
#include "gdi/device_context.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::span<const uint8_t> file(data, size);
  gdi::BmpInfo info;
  const gdi::BmpResult header = gdi::readBmpInfo(file, info);
  gdi::Dib dib;
  // A smaller limit than the default keeps each run quick.
  const gdi::BmpResult result = gdi::decodeBmp(file, dib, gdi::BmpLimits{4096, int64_t{1} << 22});
  if (result.ok() != (result.error.empty())) std::abort();
  if (!result.ok()) return 0;
  if (!header.ok() || dib.width() != info.width || dib.height() != info.height) std::abort();
  gdi::Bitmap surface(37, 23);
  gdi::DeviceContext dc(surface);
  const int32_t w = static_cast<int32_t>(size % 97) - 48, h = static_cast<int32_t>(size % 61) - 30;
  dc.stretchDIBits(-3, -2, w == 0 ? 5 : w, h == 0 ? 5 : h, dib);
  dc.stretchDIBits(0, 0, dib.width(), dib.height(), dib);
  return 0;
}
