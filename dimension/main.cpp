// dimension: leaves a BMP file's bit count, height and width on the
// clipboard, one number a line, for programs that cannot read BMP headers.
//   dimension PATH
// Failures are lines on the error output. The exit code is 1 whatever
// happened; callers look at the clipboard.
#include <cstdio>

#include "dimension/report.h"

int main(int argc, char** argv) {
  dimension::reportDimensions(argc > 1 ? argv[1] : "", stderr);
  return 1;
}
