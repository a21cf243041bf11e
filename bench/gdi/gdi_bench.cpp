// Times each primitive of the raster engine against QPainter (antialiasing
// off, a Format_RGB32 QImage) doing the same work, and the full-surface
// flood fill against a memset of the surface. Prints each figure and the
// ratio; a ratio above 1 means the engine is slower.
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <functional>
#include <random>
#include <vector>

#include "gdi/bmp.h"
#include "gdi/device_context.h"

namespace {

// Size of both the engine's surface and the QImage; boxes() and segments() keep their coordinates
// inside it.
constexpr int kWidth = 1024, kHeight = 768;

// The best of several runs, in seconds.
double timeIt(const std::function<void()>& work, int runs = 5) {
  // The minimum is kept because other load on the machine can only make a run longer. The start
  // value is far above a real run, so the first one replaces it.
  double best = 1e9;
  for (int i = 0; i < runs; ++i) {
    const auto start = std::chrono::steady_clock::now();
    work();
    best = std::min(best, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
  return best;
}

// Holds a box as corner and size, or, when it comes from segments(), a line with its end point in
// w and h.
struct Box {
  int x, y, w, h;
};

std::vector<Box> boxes(int n, int w, int h) {
  // The fixed seed gives the same boxes on each run of the program, and both engines draw the same
  // list. The remainder keeps a box inside the surface: with w = 100, x is 0..923 and the right
  // edge at most 1023. w and h must be smaller than the surface.
  std::mt19937 rng(42);
  std::vector<Box> out;
  for (int i = 0; i < n; ++i)
    out.push_back({static_cast<int>(rng() % (kWidth - w)), static_cast<int>(rng() % (kHeight - h)), w, h});
  return out;
}

// Start point in x and y, end point in w and h; the end is not relative to the start.
std::vector<Box> segments(int n) {
  std::mt19937 rng(7);
  std::vector<Box> out;
  for (int i = 0; i < n; ++i)
    out.push_back({static_cast<int>(rng() % kWidth), static_cast<int>(rng() % kHeight), static_cast<int>(rng() % kWidth),
                   static_cast<int>(rng() % kHeight)});
  return out;
}

// Counts the figures over their limit. It only chooses the closing line of main(); the exit status
// stays 0.
int failures = 0;

void report(const char* name, double ours, double peer, const char* peerName = "QPainter", double limit = 1.0) {
  // Ours over the peer's: 12 ms against 10 ms gives 1.20, over the default limit of 1.0, and the
  // row is marked.
  const double ratio = ours / peer;
  const bool ok = ratio <= limit;
  failures += !ok;
  std::printf("%-34s engine %9.3f ms   %-8s %9.3f ms   ratio %5.2f %s\n", name, ours * 1e3, peerName, peer * 1e3, ratio,
              ok ? "" : "  <-- over target");
}

// An 8-bit 640 x 480 BMP with a 256-colour table.
std::vector<uint8_t> sampleBmp() {
  gdi::Bitmap picture(640, 480);
  for (int y = 0; y < 480; ++y) {
    for (int x = 0; x < 640; ++x) picture.setPixel(x, y, gdi::rgb((x / 40) * 16, (y / 30) * 16, ((x + y) / 70) * 32));
  }
  std::vector<uint8_t> file = gdi::encodeBmp24(picture);
  // Re-encode as 8 bits: a palette of the 256 first colours met.
  std::vector<uint32_t> palette;
  std::vector<uint8_t> indices(640 * 480);
  for (int y = 0; y < 480; ++y) {
    for (int x = 0; x < 640; ++x) {
      // The mask drops the top byte, so pixels are matched by their 24-bit colour alone.
      const uint32_t c = picture.row(y)[x] & 0xFFFFFF;
      auto it = std::find(palette.begin(), palette.end(), c);
      if (it == palette.end()) {
        if (palette.size() < 256) palette.push_back(c);
        // Points at the colour just added or, once 256 are taken, at the last entry, which then
        // stands for further new colours. It also replaces an iterator that push_back() may have
        // invalidated. The index therefore stays within 0..255 and fits a byte.
        it = palette.end() - 1;
      }
      indices[y * 640 + x] = static_cast<uint8_t>(it - palette.begin());
    }
  }
  // Filled up with black, so the colour table takes 1024 bytes however few colours were met.
  palette.resize(256, 0);
  // File header 14, info header 40, colour table 256 * 4, then one byte per pixel. The pixels
  // begin at 1078 and the whole is 308,278 bytes.
  std::vector<uint8_t> out(14 + 40 + 1024 + 640 * 480);
  // BMP numbers are little-endian: 1078, or 0x436, is stored as 36 04 00 00.
  auto put32 = [&](size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) out[at + i] = (v >> (8 * i)) & 0xFF;
  };
  out[0] = 'B', out[1] = 'M';
  put32(2, static_cast<uint32_t>(out.size()));
  put32(10, 14 + 40 + 1024);
  put32(14, 40);
  put32(18, 640);
  // A positive height declares the rows as stored bottom-up, which the copy loop below follows.
  put32(22, 480);
  // One plane and 8 bits per pixel. The fields not written stay zero, which means no compression
  // and a full 256-colour table.
  out[26] = 1, out[28] = 8;
  for (int i = 0; i < 256; ++i) put32(54 + 4 * i, palette[i]);
  // Row 0 of the picture goes last, at 1078 + 479 * 640 = 307,638. Rows are padded to a multiple
  // of four bytes in a BMP, and 640 already is one.
  for (int y = 0; y < 480; ++y) std::memcpy(&out[1078 + (479 - y) * 640], &indices[y * 640], 640);
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  // A platform already chosen in the environment is kept. This must run before QGuiApplication is
  // constructed, which reads it.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);

  gdi::Bitmap surface(kWidth, kHeight);
  // dc and qp live through the sections below, so a pen, brush or background mode stays until
  // another section sets it. The ellipses, for example, use the pen and brush of the rectangles;
  // moving a section can change what it measures.
  gdi::DeviceContext dc(surface);
  QImage image(kWidth, kHeight, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter qp(&image);
  qp.setRenderHint(QPainter::Antialiasing, false);
  qp.setRenderHint(QPainter::TextAntialiasing, false);

  const std::vector<Box> rects = boxes(2000, 100, 80);
  {
    dc.setPen({gdi::PenStyle::Solid, 1, gdi::rgb(0, 0, 0)});
    dc.setBrush(gdi::Brush::solid(gdi::rgb(200, 30, 30)));
    // Width 0 is Qt's cosmetic pen, one pixel wide whatever the transform.
    qp.setPen(QPen(Qt::black, 0));
    qp.setBrush(QColor(200, 30, 30));
    const double ours = timeIt([&] {
      for (const Box& b : rects) dc.rectangle(b.x, b.y, b.x + b.w, b.y + b.h);
    });
    const double qt = timeIt([&] {
      // The outline adds a pixel to each side length, so 99 x 79 here covers the 100 x 80 pixels
      // of the GDI box.
      for (const Box& b : rects) qp.drawRect(b.x, b.y, b.w - 1, b.h - 1);
    });
    report("filled rectangles 100x80 x2000", ours, qt);
  }
  {
    const double ours = timeIt([&] {
      for (const Box& b : rects) dc.ellipse(b.x, b.y, b.x + b.w, b.y + b.h);
    });
    const double qt = timeIt([&] {
      for (const Box& b : rects) qp.drawEllipse(b.x, b.y, b.w - 1, b.h - 1);
    });
    report("filled ellipses 100x80 x2000", ours, qt);
  }
  {
    // Arcs, chords and pies of a 200 x 150 box: a quarter pie, a half chord
    // and a half arc from the right-hand point counter-clockwise, with a
    // one-pixel pen and a solid brush.
    const std::vector<Box> curves = boxes(2000, 200, 150);
    dc.setPen({gdi::PenStyle::Solid, 1, gdi::rgb(0, 0, 0)});
    dc.setBrush(gdi::Brush::solid(gdi::rgb(40, 120, 200)));
    qp.setPen(Qt::black);
    qp.setBrush(QColor(40, 120, 200));
    struct Curve {
      const char* name;
      std::function<void(const Box&)> ours, qt;
    };
    // GDI takes two points whose rays from the centre bound the curve. For a box at 0,0 the pie's
    // are (200, 75) and (100, 0), right and top; Qt says the same as start 0 and span 90 * 16, in
    // sixteenths of a degree.
    const Curve kinds[] = {
        {"pies 200x150 x2000",
         [&](const Box& b) { dc.pie(b.x, b.y, b.x + b.w, b.y + b.h, b.x + b.w, b.y + b.h / 2, b.x + b.w / 2, b.y); },
         [&](const Box& b) { qp.drawPie(b.x, b.y, b.w - 1, b.h - 1, 0, 90 * 16); }},
        {"chords 200x150 x2000",
         [&](const Box& b) { dc.chord(b.x, b.y, b.x + b.w, b.y + b.h, b.x + b.w, b.y + b.h / 2, b.x, b.y + b.h / 2); },
         [&](const Box& b) { qp.drawChord(b.x, b.y, b.w - 1, b.h - 1, 0, 180 * 16); }},
        {"arcs 200x150 x2000",
         [&](const Box& b) { dc.arc(b.x, b.y, b.x + b.w, b.y + b.h, b.x + b.w, b.y + b.h / 2, b.x, b.y + b.h / 2); },
         [&](const Box& b) { qp.drawArc(b.x, b.y, b.w - 1, b.h - 1, 0, 180 * 16); }},
    };
    for (const Curve& k : kinds) {
      const double ours = timeIt([&] {
        for (const Box& b : curves) k.ours(b);
      });
      const double qt = timeIt([&] {
        for (const Box& b : curves) k.qt(b);
      });
      report(k.name, ours, qt);
    }
  }
  const std::vector<Box> lines = segments(2000);
  {
    dc.setPen({gdi::PenStyle::Dash, 1, gdi::rgb(0, 0, 160)});
    // Opaque mode paints the gaps between the dashes as well, and the painter is set to do the
    // same, so both sides touch the same pixels.
    dc.setBkMode(gdi::BkMode::Opaque);
    QPen dash(QColor(0, 0, 160), 0, Qt::DashLine);
    qp.setPen(dash);
    qp.setBackgroundMode(Qt::OpaqueMode);
    qp.setBackground(Qt::white);
    const double ours = timeIt([&] {
      for (const Box& l : lines) {
        dc.moveTo(l.x, l.y);
        dc.lineTo(l.w, l.h);
      }
    });
    const double qt = timeIt([&] {
      for (const Box& l : lines) qp.drawLine(l.x, l.y, l.w, l.h);
    });
    report("dashed lines x2000", ours, qt);
    // Only the painter is put back; dc stays opaque, and the hatched fills below rely on that to
    // paint between the hatch lines.
    qp.setBackgroundMode(Qt::TransparentMode);
  }
  const std::vector<Box> fills = boxes(500, 200, 150);
  {
    dc.setPen({gdi::PenStyle::Null, 0, 0});
    dc.setBrush(gdi::Brush::hatched(gdi::HatchStyle::DiagCross, gdi::rgb(0, 120, 0)));
    qp.setPen(Qt::NoPen);
    qp.setBrush(QBrush(QColor(0, 120, 0), Qt::DiagCrossPattern));
    qp.setBackgroundMode(Qt::OpaqueMode);
    const double ours = timeIt([&] {
      // With a null pen a GDI rectangle loses a further pixel at right and bottom, so one is added
      // to fill 200 x 150. QPainter without a pen fills exactly the size given.
      for (const Box& b : fills) dc.rectangle(b.x, b.y, b.x + b.w + 1, b.y + b.h + 1);
    });
    const double qt = timeIt([&] {
      for (const Box& b : fills) qp.drawRect(b.x, b.y, b.w, b.h);
    });
    report("hatched fills 200x150 x500", ours, qt);
    qp.setBackgroundMode(Qt::TransparentMode);
  }
  {
    gdi::LogFont lf;
    lf.faceName = "Arial";
    lf.height = 16;
    auto font = gdi::Font::create(lf);
    dc.setFont(font);
    dc.setBkMode(gdi::BkMode::Transparent);
    QFont qf(QString::fromStdString(font->faceName()));
    // A positive LogFont height is the cell height, which includes the internal leading; Qt's
    // pixel size leaves it out. Subtracting it gives both sides letters of the same size.
    qf.setPixelSize(font->metrics().height - font->metrics().internalLeading);
    qf.setStyleStrategy(QFont::NoAntialias);
    qp.setFont(qf);
    qp.setPen(Qt::black);
    const char* text = "The quick brown fox jumps over";
    const QString qtext = QString::fromLatin1(text);
    const double ours = timeIt([&] {
      for (const Box& b : rects) dc.textOut(b.x, b.y, text);
    });
    const double qt = timeIt([&] {
      // textOut() gets the top of the text, drawText() the baseline, which the 13 pixels allow
      // for.
      for (const Box& b : rects) qp.drawText(b.x, b.y + 13, qtext);
    });
    report("text, 30 characters x2000", ours, qt);
  }
  {
    const std::vector<uint8_t> file = sampleBmp();
    gdi::Dib dib;
    if (!gdi::decodeBmp(file, dib).ok()) return 2;
    // Decoded once, outside the clock, so the next two figures hold drawing alone.
    QImage qimg = QImage::fromData(file.data(), static_cast<int>(file.size()), "BMP");
    // Another format would mean Qt draws without the palette lookup, so the note tells the reader
    // that the two sides do different work.
    if (qimg.format() != QImage::Format_Indexed8) std::printf("(Qt reads the BMP as format %d)\n", qimg.format());
    const double ours = timeIt([&] {
      for (int i = 0; i < 20; ++i) dc.stretchDIBits(0, 0, 640, 480, dib);
    });
    const double qt = timeIt([&] {
      for (int i = 0; i < 20; ++i) qp.drawImage(QPoint(0, 0), qimg);
    });
    report("StretchDIBits 640x480 8-bit x20", ours, qt);
    const double oursBig = timeIt([&] {
      // Both directions grow by the same factor: 1024 / 640 and 768 / 480 are 1.6.
      for (int i = 0; i < 20; ++i) dc.stretchDIBits(0, 0, kWidth, kHeight, dib);
    });
    const double qtBig = timeIt([&] {
      for (int i = 0; i < 20; ++i) qp.drawImage(QRect(0, 0, kWidth, kHeight), qimg);
    });
    report("  stretched to 1024x768 x20", oursBig, qtBig);
    const double oursDecode = timeIt([&] {
      for (int i = 0; i < 20; ++i) {
        // A new Dib each round, so the decoding is paid for all 20 times, as it is on the Qt side.
        gdi::Dib d;
        gdi::decodeBmp(file, d);
        dc.stretchDIBits(0, 0, 640, 480, d);
      }
    });
    const double qtDecode = timeIt([&] {
      for (int i = 0; i < 20; ++i) qp.drawImage(QPoint(0, 0), QImage::fromData(file.data(), static_cast<int>(file.size()), "BMP"));
    });
    report("  decoding each time x20", oursDecode, qtDecode);
  }
  qp.end();
  {
    dc.setBrush(gdi::Brush::solid(gdi::rgb(255, 0, 0)));
    surface.fill(gdi::rgb(255, 255, 255));
    bool red = false;
    const double ours = timeIt([&] {
      for (int i = 0; i < 20; ++i) {
        // The colour changes each round so that the fill has the whole surface to repaint. Twenty
        // flips end on white again, the state the next timed run starts from.
        red = !red;
        dc.setBrush(gdi::Brush::solid(red ? gdi::rgb(255, 0, 0) : gdi::rgb(255, 255, 255)));
        // Black is the border colour and none is on the surface, so the fill spreads from the
        // middle to all four edges.
        dc.floodFill(kWidth / 2, kHeight / 2, gdi::rgb(0, 0, 0));
      }
    });
    uint32_t value = 0xFF000000u;
    const double memset = timeIt([&] {
      for (int i = 0; i < 20; ++i) {
        // Flips between white and black, so each pass writes a new value. The fill takes the
        // surface as one block of 1024 * 768 pixels, which needs rows without gaps between them.
        value ^= 0x00FFFFFFu;
        std::fill(surface.data(), surface.data() + kWidth * kHeight, value);
      }
    });
    // The limit is 3.0 here: 2 ms against 1 ms gives ratio 2.00 and still passes.
    report("flood fill 1024x768 x20", ours, memset, "memset", 3.0);
  }
  std::printf("%s\n", failures ? "some primitives are over their target" : "every primitive within its target");
  return 0;
}
