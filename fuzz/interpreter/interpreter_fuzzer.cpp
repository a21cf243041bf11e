// Runs any bytes as a script on the headless platform. The input is the
// script, then a zero byte, then an input script (clicks, keys, answers).
#include "fuzz/interpreter/fuzz_run.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz_run::isolate();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz_run::Input in;
  if (fuzz_run::split(data, size, in)) fuzz_run::run(in, true, "", [](interp::Interpreter&) {});
  return 0;
}
