/*
 * Changes the process's own environment, which started programs inherit, and undoes it on
 * destruction from the values kept in saved_.
 */
#include "tests/support/env_guard.h"

#include <cstdlib>

namespace tavix_test {

EnvGuard::~EnvGuard() {
  for (const auto& [name, value] : saved_) {
    if (value)
      setenv(name.c_str(), value->c_str(), 1);
    else
      unsetenv(name.c_str());
  }
}

void EnvGuard::remember(const std::string& name) {
  // Only the first value is kept, so a variable set twice returns to its state before both.
  if (saved_.count(name)) return;
  const char* now = std::getenv(name.c_str());
  saved_[name] = now ? std::optional<std::string>(now) : std::nullopt;
}

void EnvGuard::set(const std::string& name, const std::string& value) {
  remember(name);
  setenv(name.c_str(), value.c_str(), 1);
}

void EnvGuard::unset(const std::string& name) {
  remember(name);
  unsetenv(name.c_str());
}

}  // namespace tavix_test
