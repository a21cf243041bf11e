/*
 * Builds the options for one kit program run: a working directory at or below the scratch folder,
 * variables to unset, two file settings pointed into that folder, and a limit of thirty seconds.
 */
#include "tests/interpreter_system/scratch_run.h"

#include <chrono>

namespace tavix_test {

RunOptions scratchRun(const ScratchDir& scratch, const std::string& workingDirectory) {
  RunOptions options;
  options.workingDirectory = workingDirectory.empty() ? scratch.path() : scratch.path(workingDirectory);
  options.unset = {"DISPLAY",          "WAYLAND_DISPLAY", "QT_QPA_PLATFORM",      "TAVIX_PLATFORM",
                   "TAVIX_INPUT",      "TAVIX_SNAPSHOT",  "TAVIX_TRANSCRIPT",     "TAVIX_HEADLESS_LIMIT",
                   "TAVIX_TRANSCRIPT_LIMIT"};
  // Only the paths are set; a test that needs either file writes it itself.
  options.env["TAVIX_INI"] = scratch.path("tavix.ini");
  options.env["TAVIX_CLIPBOARD"] = scratch.path("clipboard");
  options.timeout = std::chrono::seconds(30);
  return options;
}

}  // namespace tavix_test
