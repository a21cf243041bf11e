#pragma once
// What a failure says beyond its message, for the terminal and the static
// check (the message box shows the message alone): a syntax error's name
// that is no command, or what was wanted where it stopped; the label a
// jump did not find.
#include <string>

#include "interpreter/core/failure.h"
#include "interpreter/core/script_buffer.h"

namespace interp {

// "unknown command FROBNICATE", "\")\" was expected", "no label NOWHERE";
// empty when the message says all.
std::string failureDetail(const ScriptBuffer& script, const Failure& f);

// The message, then the detail after a colon.
std::string failureText(const ScriptBuffer& script, const Failure& f);

}  // namespace interp
