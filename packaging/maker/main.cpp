// TVX_make: turns a Tavix script into a runtime image, a standalone program.
// Three step dialogs ask for the interpreter to copy, the script and the
// output; with --template, --script and --output it works without a window.
#include <QApplication>

#include <cstdio>

#include "packaging/maker/command_line_make.h"
#include "packaging/maker/maker_window.h"

int main(int argc, char** argv) {
  packaging::maker::MakeRequest request;
  switch (packaging::maker::readCommandLine(argc, argv, request)) {
    case packaging::maker::CommandLineForm::Make:
      return packaging::maker::makeFromCommandLine(request);
    case packaging::maker::CommandLineForm::Incomplete:
      std::fprintf(stderr, "usage: TVX_make [--template TAVIX --script SCRIPT --output PROGRAM]\n");
      return 1;
    case packaging::maker::CommandLineForm::Window:
      break;
  }
  QApplication app(argc, argv);
  app.setQuitOnLastWindowClosed(false);  // the end is the main window's WM_DESTROY
  packaging::maker::MakerWindow window;
  window.show();
  window.openStep(11);
  app.exec();
  return 0;
}
