#include "tests/packaging/runtime_images.h"

#include <unistd.h>

#include <fstream>

namespace tavix_test {

RunResult runWithoutDisplay(const std::string& program, const std::vector<std::string>& args, RunOptions options) {
  // Added to the caller's list, so a caller that replaced the default list still runs without a
  // display.
  options.unset.insert(options.unset.end(), {"DISPLAY", "WAYLAND_DISPLAY"});
  return runProgram(program, args, options);
}

RunResult makeImage(const std::string& script, const std::string& output, const std::string& templatePath,
                    const RunOptions& options) {
  return runWithoutDisplay(builtProgram("TVX_make"),
                           {"--template", templatePath, "--script", script, "--output", output}, options);
}

RunResult runHeadless(const std::string& image, const std::vector<std::string>& args, RunOptions options) {
  options.env.insert_or_assign("TAVIX_TRANSCRIPT", std::string(1, '-'));  // the transcript to stdout
  // Goes in front of the caller's arguments, so they cannot displace it.
  std::vector<std::string> all{"--headless"};
  all.insert(all.end(), args.begin(), args.end());
  return runWithoutDisplay(image, all, options);
}

std::string messageScript(const std::string& text) {
  std::string script = "MessageBox(OK, 1, NOICON, \"";
  script.append(text).append("\", \"image\", R)\r\nEnd\r\n");
  return script;
}

EmbdRun runEmbd(const ScratchDir& dir, const std::vector<std::string>& args, bool keepClipboard) {
  const std::string clipboard = dir / "clipboard";
  if (!keepClipboard) unlink(clipboard.c_str());
  RunOptions options;
  options.env["TAVIX_CLIPBOARD"] = clipboard;
  EmbdRun result;
  result.run = runWithoutDisplay(builtProgram("TVX_embd"), args, options);
  result.clipboard = readFile(clipboard);
  return result;
}

std::string icoHeader() {
  return std::string("\0\0\1\0\1\0"                                      // reserved, icon, one image
                     "\x20\x20\x10\0\1\0\4\0\xE8\2\0\0\x16\0\0\0",  // 32 x 32, 16 colours, 744 bytes at 22
                     22);
}

std::string sixteenColourIcon(char fill) {
  return icoHeader() + std::string("\x28\0\0\0\x20\0\0\0\x40\0\0\0\1\0\4\0", 16)  // 40, 32 x 64, 1 plane, 4 bits
         + std::string(24, '\0') + std::string(704, fill);
}

void patchFile(const std::string& path, uint64_t offset, const std::string& bytes) {
  std::fstream f(path, std::ios::binary | std::ios::in | std::ios::out);
  f.seekp(static_cast<std::streamoff>(offset));
  f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace tavix_test
