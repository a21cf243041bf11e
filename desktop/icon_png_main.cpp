// tvx-icon-png tavix|ravelle|ICON.ico SIDE FILE.png: a program's own 32 x 32
// icon (or the one an ICO file holds, such as the shell's) as a PNG with its
// transparency, for the desktop's icon theme. Larger sides enlarge it pixel
// by pixel, so the picture keeps its sharp edges instead of a blur.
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
#include "platform/qt/qt_start.h"

namespace {

QImage tavixIcon() {
  // iconToArgb gives 0xAARRGGBB words, which is Format_ARGB32.
  std::vector<uint32_t> pixels = packaging::iconToArgb(packaging::kTavixIcon);
  return QImage(reinterpret_cast<const uchar*>(pixels.data()), 32, 32, QImage::Format_ARGB32).copy();
}

int usage() {
  std::fputs("usage: tvx-icon-png tavix|ravelle|ICON.ico SIDE FILE.png   (SIDE a multiple of 32, at most 512)\n",
             stderr);
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) return usage();
  const int side = std::atoi(argv[2]);
  if (side < 32 || side > 512 || side % 32 != 0) return usage();
  const char* source = argv[1];

  // Drawing a QIcon needs a GUI application, never a display.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  platform::qt::provideRuntimeDir();  // else Qt warns at every icon of the build
  QGuiApplication app(argc, argv);
  QImage icon;
  if (std::strcmp(source, "tavix") == 0) icon = tavixIcon();
  else if (std::strcmp(source, "ravelle") == 0) icon = icon::frame::EditWindowIcon().pixmap(32, 32).toImage();
  else icon.load(QString::fromLocal8Bit(source), "ICO");
  if (icon.size() != QSize(32, 32)) {
    std::fprintf(stderr, "tvx-icon-png: %s holds no 32 x 32 icon\n", source);
    return 1;
  }
  const QImage image =
      icon.convertToFormat(QImage::Format_ARGB32).scaled(side, side, Qt::IgnoreAspectRatio, Qt::FastTransformation);
  if (!image.save(QString::fromLocal8Bit(argv[3]), "PNG")) {
    std::fprintf(stderr, "tvx-icon-png: cannot write %s\n", argv[3]);
    return 1;
  }
  return 0;
}
