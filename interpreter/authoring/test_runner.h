#pragma once
// tavix --test: runs script tests (test_cases.h) in parallel, each as its
// own headless tavix process, and reports each case and a last line
// "N passed, M failed".
#include <cstdio>
#include <string>
#include <vector>

#include "interpreter/authoring/test_cases.h"

namespace authoring {

struct TestRunOptions {
  bool update = false;            // write the runs' results as the expectations
  unsigned jobs = 0;              // runs at once; 0: one per processor
  unsigned timeoutSeconds = 300;  // a run that takes longer is stopped; 0: no bound
  std::string outputFolder;       // pictures of differences; empty: a new folder under $TMPDIR
  std::string tavix;              // the interpreter that runs the cases
};

// The report goes to out. 0 when every case passed (or was updated), else 1.
int runTests(const std::vector<TestCase>& cases, const TestRunOptions& options, std::FILE* out);

// The whole tool: its command line (the words after --test), the report on
// standard output; 2 for a command line it cannot take.
int testTool(const std::vector<std::string>& args, const std::string& ownExecutable);

}  // namespace authoring
