// The headless input script reader: any bytes give events or a message.
#include <cstdint>
#include <string>

#include "platform/headless/input_script.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  platform::headless::InputScript script;
  std::string error;
  platform::headless::parseInputScript(std::string(reinterpret_cast<const char*>(data), size), script, error);
  return 0;
}
