#include "tests/packaging/runtime_images.h"

#include <unistd.h>

namespace tavix_test {

RunResult makeImage(const std::string& script, const std::string& output, const std::string& templatePath,
                    const RunOptions& options) {
  return runProgram(builtProgram("TVX_make"), {"--template", templatePath, "--script", script, "--output", output},
                    options);
}

RunResult runHeadless(const std::string& image, const std::vector<std::string>& args, RunOptions options) {
  options.env.insert_or_assign("TAVIX_TRANSCRIPT", std::string(1, '-'));  // the transcript to stdout
  std::vector<std::string> all{"--headless"};
  all.insert(all.end(), args.begin(), args.end());
  return runProgram(image, all, options);
}

std::string messageScript(const std::string& text) {
  std::string script = "MessageBox(OK, 1, NOICON, \"";
  script.append(text).append("\", \"image\", R)\r\nEnd\r\n");
  return script;
}

EmbdRun runEmbd(const ScratchDir& dir, const std::vector<std::string>& args) {
  const std::string clipboard = dir / "clipboard";
  unlink(clipboard.c_str());
  RunOptions options;
  options.env["TAVIX_CLIPBOARD"] = clipboard;
  EmbdRun result;
  result.run = runProgram(builtProgram("TVX_embd"), args, options);
  result.clipboard = readFile(clipboard);
  return result;
}

}  // namespace tavix_test
