/*
 * Gives command handlers their narrow way into a run: each call is passed on to the interpreter or
 * to the variable store, which keep the state themselves. The bodies stand here because the header
 * only declares those classes.
 */
#include "interpreter/core/command_context.h"

#include "interpreter/core/interpreter.h"

namespace interp {

const char* StringVar::text() const { return var_->text(); }
uint16_t StringVar::length() const { return var_->length(); }
char* StringVar::mutableText() const { return var_->mutableText(); }
bool StringVar::store(std::string_view value) const {
  // An empty view may carry a null pointer, so the store gets a real address with length 0.
  return vars_->store(*var_, value.empty() ? "" : value.data(), value.size());
}

platform::Platform& CommandContext::platform() const { return in_.platform_; }
const platform::ScreenCaps& CommandContext::screen() const { return in_.caps_; }
CommandState& CommandContext::library() const { return *in_.commands_; }
void CommandContext::setMetric(bool metric) const { in_.metric_ = metric; }
void CommandContext::setWaitMode(uint16_t mode) const { in_.events_.waitMode = static_cast<uint8_t>(mode); }
platform::MenuBar& CommandContext::menuBar() const { return in_.menuBar_; }
void CommandContext::endProgram(EndReason reason) const { in_.endProgram(reason); }
std::string_view CommandContext::script() const {
  return {reinterpret_cast<const char*>(in_.script_.bytes()), in_.script_.size()};
}

}  // namespace interp
