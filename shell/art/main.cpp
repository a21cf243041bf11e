// tvx-shell-art DIR: draws the shell's bitmaps and icon into DIR.
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "gdi/bmp.h"
#include "shell/art/art_canvas.h"
#include "shell/art/banner.h"
#include "shell/art/shell_icon.h"
#include "shell/art/tool_buttons.h"

namespace {

// Replaces a file that is already there. On failure it reports the path and returns false, and
// what was written so far stays on disk.
bool writeFile(const std::string& path, const std::vector<uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  // Closing before the test flushes the buffer, so a disk that fills up at the end is still
  // noticed.
  out.close();
  if (!out) std::fprintf(stderr, "tvx-shell-art: cannot write %s\n", path.c_str());
  return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: tvx-shell-art DIR\n");
    return 2;
  }
  const std::string dir = argv[1];
  // The && chain stops at the first failure, and the images after it are not even drawn.
  bool ok = writeFile(dir + "/bnner016.bmp", gdi::encodeBmp4(shellart::drawBanner(true), shellart::kVgaPalette)) &&
            writeFile(dir + "/bnner256.bmp", gdi::encodeBmp24(shellart::drawBanner(false))) &&
            writeFile(dir + "/ztoolbar.bmp", gdi::encodeBmp24(shellart::drawToolbar())) &&
            writeFile(dir + "/brantis.ico", shellart::shellIconFile());
  for (const shellart::ToolButton& b : shellart::toolButtons()) {
    const std::string stem = dir + "/" + std::string(b.stem);
    // Each tool gets a raised and a pressed picture. Once ok is false, the remaining rounds do
    // nothing.
    ok = ok && writeFile(stem + "_pos.bmp", gdi::encodeBmp24(shellart::drawToolButton(b, false))) &&
         writeFile(stem + "_neg.bmp", gdi::encodeBmp24(shellart::drawToolButton(b, true)));
  }
  // 1 means that a file failed; 2, above, means wrong usage.
  return ok ? 0 : 1;
}
