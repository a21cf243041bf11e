#pragma once
// What only a run without a display is told and asked: transcript lines,
// the moment its virtual clock may jump to, its bound, its output. The
// headless side implements it; a run on the desktop has none.
#include <cstdint>
#include <optional>
#include <string>

namespace platform {

// What ends a run that goes on by itself.
enum class RunBound : uint8_t {
  None,
  Time,        // no input taken for the bound's time
  Transcript,  // the transcript has reached its size
};

class RunObserver {
 public:
  virtual ~RunObserver() = default;
  // A line in the transcript: the interpreter reports its end and other
  // events a user would see.
  virtual void note(const std::string& line) = 0;
  // The next moment a tick matters to the interpreter (a timed wait's end),
  // or none when only input can wake it. The clock jumps to it.
  virtual void setTimerDue(std::optional<uint32_t> due) = 0;
  // A bound of the run has passed (its input is not taken any more and
  // nothing ends the script, or its transcript is full); the interpreter
  // ends it. Asked every few statements.
  virtual RunBound boundPassed() = 0;
  // The transcript or a snapshot could not be written (said on standard
  // error); the program then ends with a failure status.
  virtual bool outputFailed() const = 0;
};

}  // namespace platform
