#pragma once
// How the tests here run a kit program: in the test's scratch folder, with
// no display (not even Qt's offscreen one), the settings and the clipboard
// files in that folder, none of the caller's input, transcript, snapshot or
// bounds, and a time limit, so a hang fails the test.
#include <string>

#include "tests/support/program_run.h"
#include "tests/support/scratch_dir.h"

namespace tavix_test {

// workingDirectory: below the scratch folder; empty for the folder itself.
RunOptions scratchRun(const ScratchDir& scratch, const std::string& workingDirectory = "");

}  // namespace tavix_test
