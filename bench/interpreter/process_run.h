#pragma once
// Whole processes: one timed from spawn to exit (its output goes to
// /dev/null), or its peak memory as the kernel counts it.
#include <string>
#include <vector>

namespace bench {

struct ProcessRun {
  bool ok = false;  // started and exited with status 0
  double seconds = 0;
};

// extraEnvironment: NAME=VALUE sets a variable, a bare NAME removes one.
ProcessRun runProcess(const std::vector<std::string>& argv, const std::vector<std::string>& extraEnvironment = {});

// Runs a program that prints one number on standard output (seconds it
// timed itself) and answers it; negative when the run or the reading failed.
double reportedSeconds(const std::vector<std::string>& argv);

// The median time of `runs` whole runs; not ok when any run failed.
ProcessRun medianRun(const std::vector<std::string>& argv, int runs,
                     const std::vector<std::string>& extraEnvironment = {});

// The median of `runs` peak memories in KB (wait4's ru_maxrss, taken by the
// small program `helper`); 0 when a run failed.
long medianPeakKb(const std::string& helper, const std::vector<std::string>& argv, int runs,
                  const std::vector<std::string>& extraEnvironment = {});

// Whether a program of that name is on PATH.
bool onPath(const std::string& name);

// Writes the text to a file in a folder made for this run under $TMPDIR
// (else /tmp), removed at exit, and returns its path.
std::string writeTemporary(const std::string& name, const std::string& text);

}  // namespace bench
