// Runs each input (as interpreter_fuzzer reads it) twice, with the
// statement cache and without (every statement read each time), and stops on any difference a user
// or a script could see: the transcript (every box, answer, line and the
// end reason), the exit status, the picture, and the variables' values.
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

#include "fuzz/interpreter/fuzz_run.h"

namespace {

struct Outcome {
  std::string transcript;
  int exitStatus = -1;
  std::vector<uint32_t> pixels;
  std::vector<uint16_t> numbers;
  std::vector<std::string> texts;
};

std::string transcriptPath() {
  static const std::string path = "/tmp/tavix-differential-" + std::to_string(getpid()) + ".txt";
  return path;
}

Outcome runOnce(const fuzz_run::Input& in, bool statementCache) {
  Outcome out;
  std::remove(transcriptPath().c_str());
  std::remove(fuzz_run::clipboardPath().c_str());  // both runs start from an empty clipboard
  fuzz_run::run(in, statementCache, transcriptPath(), [&](interp::Interpreter& i) {
    out.exitStatus = i.exitStatus();
    const gdi::Bitmap& b = i.surface();
    if (!b.empty()) out.pixels.assign(b.data(), b.data() + static_cast<size_t>(b.width()) * b.height());
    const interp::Variables& vars = i.variables();
    for (size_t n = 0; n < vars.numericCount(); ++n) out.numbers.push_back(vars.numericValue(n));
    for (size_t n = 0; n < vars.stringCount(); ++n)
      out.texts.emplace_back(vars.stringAt(n).text(), vars.stringAt(n).length());
  });
  std::ifstream f(transcriptPath(), std::ios::binary);
  std::ostringstream text;
  text << f.rdbuf();
  out.transcript = text.str();
  return out;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz_run::isolate();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz_run::Input in;
  if (!fuzz_run::split(data, size, in)) return 0;
  const Outcome cached = runOnce(in, true), read = runOnce(in, false);
  const char* differs = cached.transcript != read.transcript ? "transcript"
                        : cached.exitStatus != read.exitStatus ? "exit status"
                        : cached.pixels != read.pixels         ? "picture"
                        : cached.numbers != read.numbers       ? "numeric variables"
                        : cached.texts != read.texts           ? "string variables"
                                                               : nullptr;
  if (differs) {
    std::fprintf(stderr, "with and without the statement cache, the %s differs\n--- cached:\n%s\n--- read:\n%s\n",
                 differs, cached.transcript.c_str(), read.transcript.c_str());
    std::abort();
  }
  return 0;
}
