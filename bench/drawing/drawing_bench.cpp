// 10,000 shapes of each kind and 10,000 texts drawn by a script (headless),
// by the raster engine directly (what the interpreter adds on top), and by
// QPainter on a QImage with antialiasing off, in the same run.
#include <QtGui/QFont>
#include <QtGui/QGuiApplication>
#include <QtGui/QImage>
#include <QtGui/QPainter>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>

#include "gdi/device_context.h"
#include "gdi/font.h"
#include "interpreter/core/interpreter.h"
#include "platform/headless/headless_platform.h"

namespace {

// Has to equal the 10000 written into the script of runScript(), or the columns would time
// different amounts of work.
constexpr int kCount = 10000;
constexpr int kW = 1024, kH = 768;

// One run on the monotonic clock, so a change of the system time cannot distort the figure.
double seconds(const std::function<void()>& work) {
  auto t0 = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

// One shape in three notations: the script statement, the engine call and the QPainter call that
// should cover the same pixels.
struct Case {
  const char* name;
  const char* statement;  // one drawing statement of the script
  std::function<void(gdi::DeviceContext&)> engine;
  std::function<void(QPainter&)> qpainter;
};

double runScript(const std::string& statement) {
  std::string script = "UseCoordinates(PIXEL)\nUsePen(SOLID, 1, 0, 0, 0)\nUseBrush(SOLID, 40, 120, 200)\n"
                       "UseFont(\"Arial\", 0, 16, NOBOLD, NOITALIC, NOUNDERLINE, 0, 0, 0)\n"
                       "Set I = 0\nLoop: Set I = I + 1\n" + statement + "\nIf I < 10000 Then Goto Loop\n";
  platform::headless::Options options;
  options.caps.horzRes = kW;
  options.caps.vertRes = kH;
  platform::headless::HeadlessPlatform platform(options);
  interp::Interpreter interpreter(platform);
  interp::StartOptions start;
  start.scriptText = script;
  // Platform and interpreter are built before the clock starts; the figure holds start() and the
  // run of the script.
  return seconds([&] {
    if (interpreter.start(start)) platform.run();
  });
}

}  // namespace

int main(int argc, char** argv) {
  // An empty settings file leaves the defaults, so the user's own settings cannot change the
  // figures. It must be set before the first processSettings() call, which keeps what it read.
  setenv("TAVIX_INI", "/dev/null", 1);
  // QGuiApplication picks its platform in the constructor, so this has to come first.
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QGuiApplication app(argc, argv);
  const QColor fill(40, 120, 200);
  gdi::LogFont lf;
  lf.height = 16;
  lf.faceName = "Arial";
  auto font = gdi::Font::create(lf);
  QFont qfont("Arial");
  qfont.setPixelSize(16);
  // The painter's Antialiasing hint covers shapes only; text smoothing is switched off through the
  // font.
  qfont.setStyleStrategy(QFont::NoAntialias);

  // GDI boxes leave out the right and bottom edge: 100,100 to 300,250 is 200 x 150 pixels.
  // QPainter's one-pixel outline adds a pixel to each side length, hence 199 x 149. Round corners
  // are diameters in GDI (30) and radii in Qt (15). GDI bounds a pie by two points, here right and
  // top; Qt takes a start angle and a span in sixteenths of a degree, 90 * 16. Qt places text by
  // its baseline, so y is 116 rather than 100.
  const Case cases[] = {
      {"rectangle", "DrawRectangle(100, 100, 300, 250)", [](gdi::DeviceContext& d) { d.rectangle(100, 100, 300, 250); },
       [](QPainter& p) { p.drawRect(100, 100, 199, 149); }},
      {"ellipse", "DrawEllipse(100, 100, 300, 250)", [](gdi::DeviceContext& d) { d.ellipse(100, 100, 300, 250); },
       [](QPainter& p) { p.drawEllipse(100, 100, 199, 149); }},
      {"round rectangle", "DrawRoundRectangle(100, 100, 300, 250, 30, 30)",
       [](gdi::DeviceContext& d) { d.roundRect(100, 100, 300, 250, 30, 30); },
       [](QPainter& p) { p.drawRoundedRect(100, 100, 199, 149, 15, 15); }},
      {"pie", "DrawPie(100, 100, 300, 250, 300, 175, 200, 100)",
       [](gdi::DeviceContext& d) { d.pie(100, 100, 300, 250, 300, 175, 200, 100); },
       [](QPainter& p) { p.drawPie(100, 100, 199, 149, 0, 90 * 16); }},
      {"chord", "DrawChord(100, 100, 300, 250, 300, 175, 100, 175)",
       [](gdi::DeviceContext& d) { d.chord(100, 100, 300, 250, 300, 175, 100, 175); },
       [](QPainter& p) { p.drawChord(100, 100, 199, 149, 0, 180 * 16); }},
      {"arc", "DrawArc(100, 100, 300, 250, 300, 175, 100, 175)",
       [](gdi::DeviceContext& d) { d.arc(100, 100, 300, 250, 300, 175, 100, 175); },
       [](QPainter& p) { p.drawArc(100, 100, 199, 149, 0, 180 * 16); }},
      {"line", "DrawLine(10, 20, 900, 700)",
       [](gdi::DeviceContext& d) {
         d.moveTo(10, 20);
         d.lineTo(900, 700);
       },
       [](QPainter& p) { p.drawLine(10, 20, 900, 700); }},
      {"text", "DrawText(100, 100, \"The quick brown fox jumps\")",
       [](gdi::DeviceContext& d) { d.textOut(100, 100, "The quick brown fox jumps"); },
       [](QPainter& p) { p.drawText(100, 116, "The quick brown fox jumps"); }},
  };

  std::printf("%-16s %12s %12s %12s %12s %12s\n", "10000 x", "script ms", "engine ms", "QPainter ms",
              "script/eng", "eng vs Qt");
  for (const Case& c : cases) {
    double script = runScript(c.statement);
    // A new bitmap and context for each case, so no pen position or pixels carry over from the one
    // before.
    gdi::Bitmap bitmap(kW, kH);
    gdi::DeviceContext dc(bitmap);
    dc.setBrush(gdi::Brush::solid(gdi::rgb(40, 120, 200)));
    dc.setFont(font);
    double engine = seconds([&] {
      for (int i = 0; i < kCount; ++i) c.engine(dc);
    });
    QImage image(kW, kH, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setBrush(fill);
    painter.setPen(Qt::black);
    painter.setFont(qfont);
    double qt = seconds([&] {
      for (int i = 0; i < kCount; ++i) c.qpainter(painter);
    });
    painter.end();
    // With script 50 ms, engine 20 ms and QPainter 30 ms the row ends in 2.50x and 1.50x: the
    // interpreter costs two and a half times the bare engine, and the engine beats Qt.
    std::printf("%-16s %12.1f %12.1f %12.1f %11.2fx %11.2fx\n", c.name, script * 1e3, engine * 1e3, qt * 1e3,
                script / engine, qt / engine);
  }
  std::printf("(script/eng: the interpreter's time over the engine's; eng vs Qt > 1: the engine is faster)\n");
  return 0;
}
