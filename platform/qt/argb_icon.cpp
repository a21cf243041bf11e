/*
 * Builds the icon through a QImage laid over the caller's vector, whose 0xAARRGGBB words match
 * Format_ARGB32 on either byte order.
 */
#include "platform/qt/argb_icon.h"

#include <QImage>
#include <QPixmap>

namespace platform::qt {

QIcon iconFromArgb(const std::vector<uint32_t>& argb) {
  constexpr int kSide = 32;
  if (argb.size() != kSide * kSide) return {};
  const QImage image(reinterpret_cast<const uchar*>(argb.data()), kSide, kSide, kSide * 4, QImage::Format_ARGB32);
  return QIcon(QPixmap::fromImage(image.copy()));  // the image only borrows the pixels
}

}  // namespace platform::qt
