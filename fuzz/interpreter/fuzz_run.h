#pragma once
// What both interpreter fuzzers share: the input's layout (the script, a
// zero byte, an input script), the scripts that are passed over, and one
// headless run of a script.
//
// Scripts that would change files or start programs are passed over: the
// fuzzers run on a developer's machine, and those commands share their
// argument programs with harmless ones, so their parsing is still covered.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <unistd.h>

#include "interpreter/core/interpreter.h"
#include "platform/headless/headless_platform.h"

namespace fuzz_run {

struct Input {
  std::string_view script, inputScript;
};

// False for inputs to pass over.
inline bool split(const uint8_t* data, size_t size, Input& in) {
  std::string_view all(reinterpret_cast<const char*>(data), size);
  const size_t zero = all.find('\0');
  in.script = all.substr(0, zero);
  in.inputScript = zero == std::string_view::npos ? std::string_view() : all.substr(zero + 1);
  if (in.script.size() > 65533) return false;
  static constexpr const char* kBarred[] = {"FILEDELETE", "FILECOPY", "FILEMOVE", "FILERENAME", "DIRMAKE",
                                            "DIRREMOVE", "DIRCHANGE", "DISKCHANGE", "RUN", "EXITWINDOWS"};
  std::string upper(in.script);
  for (char& c : upper)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
  for (const char* word : kBarred)
    if (upper.find(word) != std::string::npos) return false;
  return in.inputScript.find("snapshot") == std::string_view::npos;
}

// The clipboard file of this fuzzer's runs: one of its own, so that fuzzers
// running at the same time do not see each other's clipboard.
inline const std::string& clipboardPath() {
  static const std::string path = "/tmp/tavix-fuzz-clipboard-" + std::to_string(getpid());
  return path;
}

// Settings and the clipboard file go to a private place.
inline void isolate() {
  setenv("TAVIX_INI", "/dev/null", 1);
  setenv("TAVIX_CLIPBOARD", clipboardPath().c_str(), 1);
  unsetenv("TAVIX_INPUT");
  unsetenv("TAVIX_TRANSCRIPT");
  unsetenv("TAVIX_SNAPSHOT");
  unsetenv("TAVIX_STATEMENT_CACHE");
}

// A run on a small surface with a statement budget (virtual time never
// waits); `inspect` sees the interpreter once the run is over.
template <typename Inspect>
void run(const Input& in, bool statementCache, const std::string& transcriptPath, Inspect inspect,
         interp::RunTrace* trace = nullptr) {
  platform::headless::Options options;
  options.inputText = std::string(in.inputScript);
  options.transcriptPath = transcriptPath;
  options.caps.horzRes = 320;  // a small surface keeps each run quick
  options.caps.vertRes = 240;
  platform::headless::HeadlessPlatform platform(options);
  std::string error;
  if (!platform.ready(error)) return;
  interp::Interpreter interpreter(platform);
  interpreter.setStatementBudget(20000);
  interp::StartOptions start;
  start.scriptText = std::string(in.script);
  start.statementCache = statementCache;
  start.trace = trace;
  if (interpreter.start(start)) platform.run();
  inspect(interpreter);
}

}  // namespace fuzz_run
