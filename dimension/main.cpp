// dimension: leaves a BMP file's bit count, height and width on the
// clipboard, one number a line, for programs that cannot read BMP headers.
//   dimension PATH
// Failures are lines on the error output. The exit code is 1 whatever
// happened; callers look at the clipboard.
#include <cstdio>

#include "base/command_line.h"
#include "dimension/report.h"

constexpr const char* kUsage =
    "usage: dimension FILE.bmp\n"
    "Leaves the BMP file's colour depth, height and width on the clipboard as\n"
    "three lines of text (8, 480, 640 for a 256-colour picture of 640 x 480).\n"
    "The file must be at least 1078 bytes long (headers and a 256-entry colour\n"
    "table). Failures are lines on standard error; the exit status is always 1.\n";

int main(int argc, char** argv) {
  if (base::answersStandardOption(argc, argv, "dimension", kUsage)) return 0;
  dimension::reportDimensions(argc > 1 ? argv[1] : "", stderr);
  return 1;
}
