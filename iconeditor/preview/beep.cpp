/*
 * Counts each refusal before sounding it; the count is never reset.
 */
#include "iconeditor/preview/beep.h"

#include <QApplication>

namespace icon::preview {
namespace {
int beeps = 0;
}

void Beep() {
  ++beeps;
  QApplication::beep();
}

int BeepsSoFar() { return beeps; }

}  // namespace icon::preview
