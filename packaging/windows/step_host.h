#pragma once
// What a step dialog asks of TVX_make's main window: its guarded boxes, the
// paths of the pass, and the moves from one step to the next.
#include <QWidget>

#include <cstdint>
#include <string>

#include "packaging/maker/maker_checks.h"
#include "packaging/maker/script_findings.h"

namespace packaging::maker {

class StepHost {
 public:
  virtual ~StepHost() = default;
  // A message box owned by owner; all but the system-modal ones are guarded
  // by a flag, so that closing the main window meanwhile is held over.
  virtual int guardedBox(QWidget* owner, const std::string& text, const std::string& caption, uint32_t style) = 0;
  virtual MakerState& state() = 0;
  // The kit's check of a script; none when the program has none to give.
  virtual const ScriptCheck& scriptCheck() const = 0;
  // The host path of the tavix beside TVX_make, which step 1 proposes; empty
  // for none.
  virtual const std::string& besideInterpreter() const = 0;
  // The step's check passed: the next step dialog replaces this one.
  virtual void advance(int fromStep) = 0;
  // "Do you want to create another?" answered Yes: step 1 again.
  virtual void startOver() = 0;
  // Destroys the main window: the program ends.
  virtual void endProgram() = 0;
};

}  // namespace packaging::maker
