// Runs any bytes as a script on the headless platform. The input is the
// script, then a zero byte, then an input script (clicks, keys, answers).
// A statement budget ends endless loops; virtual time never waits.
//
// Scripts that would change files or start programs are passed over: the
// fuzzer runs on a developer's machine, and those commands share their
// argument programs with harmless ones, so their parsing is still covered.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "interpreter/core/interpreter.h"
#include "platform/headless/headless_platform.h"

namespace {

bool touchesTheSystem(std::string_view script, std::string_view input) {
  static constexpr const char* kBarred[] = {"FILEDELETE", "FILECOPY", "FILEMOVE", "FILERENAME", "DIRMAKE",
                                            "DIRREMOVE", "DIRCHANGE", "DISKCHANGE", "RUN", "EXITWINDOWS"};
  std::string upper(script);
  for (char& c : upper)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
  for (const char* word : kBarred)
    if (upper.find(word) != std::string::npos) return true;
  return input.find("snapshot") != std::string_view::npos;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // Settings and the clipboard file go to a private place.
  setenv("TAVIX_INI", "/dev/null", 1);
  setenv("TAVIX_CLIPBOARD", "/tmp/tavix-fuzz-clipboard", 1);
  unsetenv("TAVIX_INPUT");
  unsetenv("TAVIX_TRANSCRIPT");
  unsetenv("TAVIX_SNAPSHOT");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view all(reinterpret_cast<const char*>(data), size);
  size_t split = all.find('\0');
  std::string_view script = all.substr(0, split);
  std::string_view input = split == std::string_view::npos ? std::string_view() : all.substr(split + 1);
  if (script.size() > 65533 || touchesTheSystem(script, input)) return 0;

  platform::headless::Options options;
  options.inputText = std::string(input);
  options.caps.horzRes = 320;  // a small surface keeps each run quick
  options.caps.vertRes = 240;
  platform::headless::HeadlessPlatform platform(options);
  std::string error;
  if (!platform.ready(error)) return 0;

  interp::Interpreter interpreter(platform);
  interpreter.setStatementBudget(20000);
  interp::StartOptions start;
  start.scriptText = std::string(script);
  if (interpreter.start(start)) platform.run();
  return 0;
}
