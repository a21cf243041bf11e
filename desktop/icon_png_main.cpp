// tvx-icon-png tavix|ravelle SIDE FILE.png: a program's own 32 x 32 icon as
// a PNG with its transparency, for the desktop's icon theme. Larger sides
// enlarge it pixel by pixel, so the picture keeps its sharp edges instead
// of a blur.
#include <QGuiApplication>
#include <QIcon>
#include <QImage>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "iconeditor/frame/app_icons.h"
#include "packaging/icon_pixels.h"
#include "packaging/tavix_icon.h"

namespace {

QImage tavixIcon() {
  // iconToArgb gives 0xAARRGGBB words, which is Format_ARGB32.
  std::vector<uint32_t> pixels = packaging::iconToArgb(packaging::kTavixIcon);
  return QImage(reinterpret_cast<const uchar*>(pixels.data()), 32, 32, QImage::Format_ARGB32).copy();
}

int usage() {
  std::fputs("usage: tvx-icon-png tavix|ravelle SIDE FILE.png   (SIDE a multiple of 32, at most 512)\n", stderr);
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) return usage();
  const int side = std::atoi(argv[2]);
  if (side < 32 || side > 512 || side % 32 != 0) return usage();
  const bool tavix = std::strcmp(argv[1], "tavix") == 0;
  if (!tavix && std::strcmp(argv[1], "ravelle") != 0) return usage();

  // Drawing a QIcon needs a GUI application, never a display.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  const QImage icon = tavix ? tavixIcon() : icon::frame::EditWindowIcon().pixmap(32, 32).toImage();
  const QImage image =
      icon.convertToFormat(QImage::Format_ARGB32).scaled(side, side, Qt::IgnoreAspectRatio, Qt::FastTransformation);
  if (!image.save(QString::fromLocal8Bit(argv[3]), "PNG")) {
    std::fprintf(stderr, "tvx-icon-png: cannot write %s\n", argv[3]);
    return 1;
  }
  return 0;
}
