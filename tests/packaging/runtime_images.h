#pragma once
// Making runtime images with this build's TVX_make and running them
// headless, for the tests of the image, the maker and the stamping tool.
#include <cstdint>
#include <string>
#include <vector>

#include "tests/support/program_run.h"
#include "tests/support/scratch_dir.h"

namespace tavix_test {

// A program run as every packaging test runs one: without a display, so
// that a box shows as a line and the clipboard is a file.
RunResult runWithoutDisplay(const std::string& program, const std::vector<std::string>& args,
                            RunOptions options = {});

// TVX_make --template T --script S --output O.
RunResult makeImage(const std::string& script, const std::string& output,
                    const std::string& templatePath = builtProgram("tavix"), const RunOptions& options = {});

// The image run with --headless; its transcript is the standard output.
RunResult runHeadless(const std::string& image, const std::vector<std::string>& args = {}, RunOptions options = {});

// A script that shows one message box with text and ends.
std::string messageScript(const std::string& text);

// TVX_embd with its clipboard in a file of the scratch directory; the
// clipboard's text after the run ("" when nothing was left).
struct EmbdRun {
  RunResult run;
  std::string clipboard;
};
// The clipboard file starts empty unless keepClipboard, when it holds what
// the run before left.
EmbdRun runEmbd(const ScratchDir& dir, const std::vector<std::string>& args, bool keepClipboard = false);

// The 22 bytes an ICO file of one 32 x 32 sixteen-colour image starts with,
// its 744-byte image following.
std::string icoHeader();
// A whole such file: header, BITMAPINFOHEADER, and every other byte `fill`.
std::string sixteenColourIcon(char fill);

// Overwrites bytes in place at offset.
void patchFile(const std::string& path, uint64_t offset, const std::string& bytes);

}  // namespace tavix_test
