#pragma once
// Every fsync, fdatasync and rename of the test's process, in order, while
// recording: the test executable's own wrappers around the C library's, so a
// test sees the order in which files reach the disk and take their places.
// Linking this library into a test wraps those calls in all of it; outside
// a recording they only pass through.
#include <string>
#include <vector>

namespace tavix_test {

class FileCalls {
 public:
  FileCalls();   // starts recording, with nothing recorded
  ~FileCalls();  // stops
  FileCalls(const FileCalls&) = delete;
  FileCalls& operator=(const FileCalls&) = delete;

  // "fsync PATH" (fdatasync too) and "rename FROM TO", in the order made.
  std::vector<std::string> calls() const;
};

}  // namespace tavix_test
