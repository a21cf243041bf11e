#include "interpreter/core/command_context.h"

#include "interpreter/core/interpreter.h"

namespace interp {

const char* StringVar::text() const { return vars_->text(index_); }
uint16_t StringVar::length() const { return vars_->length(index_); }
char* StringVar::mutableText() const { return vars_->mutableText(index_); }
bool StringVar::store(std::string_view value) const {
  return vars_->store(index_, value.empty() ? "" : value.data(), value.size());
}

platform::Platform& CommandContext::platform() const { return in_.platform; }
const platform::ScreenCaps& CommandContext::screen() const { return in_.caps; }
CommandState& CommandContext::library() const { return *in_.commands; }
void CommandContext::setMetric(bool metric) const { in_.metric = metric; }
void CommandContext::setWaitMode(uint16_t mode) const { in_.events.waitMode = static_cast<uint8_t>(mode); }
platform::MenuBar& CommandContext::menuBar() const { return in_.menuBar; }
void CommandContext::endProgram(EndReason reason) const { in_.endProgram(reason); }
std::string_view CommandContext::script() const {
  return {reinterpret_cast<const char*>(in_.buffer.data()), in_.buffer.size()};
}

}  // namespace interp
