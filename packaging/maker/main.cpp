// TVX_make: turns a Tavix script into a runtime image, a standalone program.
// Three step dialogs ask for the interpreter to copy, the script and the
// output; with --template, --script and --output it works without a window.
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "base/command_line.h"
#include "base/document_path.h"
#include "interpreter/check/script_check.h"
#include "packaging/maker/command_line_make.h"
#ifdef TAVIX_MAKER_WINDOWS
#include "packaging/windows/maker_app.h"
#endif

namespace {

std::string usage() {
  return "usage: TVX_make                  the three step dialogs (needs a display)\n"
    "       TVX_make [--template TAVIX] [--anyway] --script SCRIPT --output PROGRAM\n"
    "Turns a Tavix script into a program of its own: a copy of the interpreter\n"
    "TAVIX (by default the tavix beside TVX_make) that carries SCRIPT.\n"
    "The command-line form needs no display; it reports on standard error and\n"
    "ends with status 0 when PROGRAM was made, 1 otherwise. SCRIPT is checked\n"
    "first, as tavix --check does: where a statement cannot run it says so\n"
    "(FILE:LINE:COLUMN: error: TEXT) and makes nothing, unless --anyway. Paths in\n"
    "DOS or host form. " +
         base::documentPath("runtime-images.md") + " tells more.\n";
}

// The kit's static check, the one tavix --check runs, on the script's text.
std::vector<packaging::maker::ScriptFinding> checkWithTavixReader(const std::string& hostPath,
                                                                 const std::string& shownName) {
  std::ifstream in(hostPath, std::ios::binary);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::vector<packaging::maker::ScriptFinding> found;
  for (const interp::check::Finding& f : interp::check::checkScript(text))
    found.push_back({f.severity == interp::check::Finding::Severity::Error, f.line, f.text,
                     interp::check::findingLine(shownName, f)});
  return found;
}

}  // namespace

int main(int argc, char** argv) {
  if (base::answersStandardOption(argc, argv, "TVX_make", usage().c_str())) return 0;
  packaging::maker::MakeRequest request;
  request.besideTemplate = packaging::maker::tavixBesideThisProgram();
  request.checkScript = checkWithTavixReader;
  std::string problem;
  switch (packaging::maker::readCommandLine(argc, argv, request, &problem)) {
    case packaging::maker::CommandLineForm::Make:
      return packaging::maker::makeFromCommandLine(request);
    case packaging::maker::CommandLineForm::Incomplete:
      std::fprintf(stderr,
                   "TVX_make: %s\n"
                   "usage: TVX_make [--template TAVIX] [--anyway] --script SCRIPT --output PROGRAM\n"
                   "       TVX_make    (no argument: the three step dialogs; --help tells more)\n",
                   problem.c_str());
      return 1;
    case packaging::maker::CommandLineForm::Window:
      break;
  }
#ifdef TAVIX_MAKER_WINDOWS
  return packaging::windows::runMakerWindows(argc, argv, checkWithTavixReader, request.besideTemplate);
#else
  std::fputs("TVX_make: this build has no windows; use\n"
             "  TVX_make --script SCRIPT --output PROGRAM\n", stderr);
  return 1;
#endif
}
